#pragma once

// OpenAI's account web site, where keys, usage and billing are managed. Problem texts name the
// host as plain text; the settings page links to the keys page.
namespace OpenAI {
inline constexpr char accountHost[] = "platform.openai.com";
inline constexpr char keysPage[] = "https://platform.openai.com/api-keys";
} // namespace OpenAI
