/*
 * Supplies the fixed texts of the privacy page in three groups, the last of which names the
 * website's host. Nothing here changes after construction, so the properties need no signals.
 */
#include "PrivacySettings.h"

#include "Localized.h"

// Keeps just the host: scheme, port and path are dropped. A URL without a host leaves an empty
// name in both website texts.
PrivacySettings::PrivacySettings(const QUrl& websiteBase, QObject* parent)
    : QObject(parent), m_host(websiteBase.host()) {}

QString PrivacySettings::sentTitle() {
    return localized("Privacy_SentTitle", "What is sent", "Settings › Privacy: group title");
}

QString PrivacySettings::sentText() {
    return localized(
        "Privacy_Sent",
        "Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API "
        "key to turn it into text. When you translate, also that text, to translate it.",
        "Settings › Privacy: under What is sent");
}

QString PrivacySettings::keptTitle() {
    return localized("Privacy_KeptTitle", "What is kept", "Settings › Privacy: group title");
}

// This is a promise to the user: code that starts to store audio or text must change it too.
QString PrivacySettings::keptText() {
    return localized("Privacy_Kept.linux",
                     "Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your "
                     "desktop keyring on this computer.",
                     "Settings › Privacy: under What is kept");
}

// The pattern is `%1` alone, so the title is the bare host name unless a translation adds words.
QString PrivacySettings::websiteTitle() const {
    return localized("Privacy_SectionQuiblo", "%1",
                     "Settings › Privacy: group title, %1 is the host name of the maker's website")
        .arg(m_host);
}

QString PrivacySettings::websiteText() const {
    return localized("Privacy_Quiblo", "Your audio, your words and your API key never go to %1.",
                     "Settings › Privacy: %1 is the host name of the maker's website")
        .arg(m_host);
}
