#pragma once

#include <QLatin1StringView>
#include <QString>

namespace APIKey {

// How OpenAI's secret API keys begin.
inline constexpr QLatin1StringView prefix{"sk-"};

// A plausibility test only: the key prefix, at least 23 characters and no whitespace once the ends are
// trimmed. Whether OpenAI accepts the key is for the key test to find out.
bool looksValid(const QString& key);

// Whether the key can go into an Authorization header as it is: printable ASCII only, as every
// OpenAI key is. A control character would end the header early or smuggle in another.
bool fitsHeader(const QString& key);

// The key for display. Short keys become all bullets; longer ones keep the first 3 and last 4
// characters around exactly 8 bullets, so the display does not tell the length either.
QString masked(const QString& key);

} // namespace APIKey
