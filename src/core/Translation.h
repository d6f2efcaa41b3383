#pragma once

#include <QList>
#include <QString>

#include <optional>

struct TargetLanguage {
    QString code;
    // Used inside the instructions to the model.
    QString englishName;
    // Shown to the user.
    QString nativeName;

    friend bool operator==(const TargetLanguage&, const TargetLanguage&) = default;
};

size_t qHash(const TargetLanguage& language, size_t seed = 0) noexcept;

namespace Translation {
// The eleven target languages in the order the pickers show them.
const QList<TargetLanguage>& languages();
// Greek when the code is absent or unknown.
TargetLanguage target(const std::optional<QString>& code);
QString instructions(const TargetLanguage& target);
} // namespace Translation

namespace SpokenLanguage {
// "auto" or one of the target language codes, letter case included.
bool valid(const QString& code);
// A sample of everyday written speech that steers the transcription towards the language's own
// punctuation and script. English when the code has none.
QString prompt(const QString& code);
} // namespace SpokenLanguage
