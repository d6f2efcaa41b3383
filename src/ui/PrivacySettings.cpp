#include "PrivacySettings.h"

// Keeps just the host: scheme, port and path are dropped. A URL without a host leaves an empty
// name in both website texts.
PrivacySettings::PrivacySettings(const QUrl& websiteBase, QObject* parent)
    : QObject(parent), m_host(websiteBase.host()) {}

QString PrivacySettings::sentTitle() {
    //: Settings › Privacy: group title
    //% "What is sent"
    return qtTrId("Privacy_SentTitle");
}

QString PrivacySettings::sentText() {
    //: Settings › Privacy: under What is sent
    //% "Only the audio recorded while a shortcut is active, sent directly to OpenAI with your API key "
    //% "to turn it into text. When you translate, also that text, to translate it."
    return qtTrId("Privacy_Sent");
}

QString PrivacySettings::keptTitle() {
    //: Settings › Privacy: group title
    //% "What is kept"
    return qtTrId("Privacy_KeptTitle");
}

QString PrivacySettings::keptText() {
    //: Settings › Privacy: under What is kept
    //% "Nothing. Vazud keeps no audio and no text after typing it. Your API key stays in your desktop "
    //% "keyring on this computer."
    return qtTrId("Privacy_Kept.linux");
}

QString PrivacySettings::websiteTitle() const {
    //: Settings › Privacy: group title, %1 is the host name of the maker's website
    //% "%1"
    return qtTrId("Privacy_SectionQuiblo").arg(m_host);
}

QString PrivacySettings::websiteText() const {
    //: Settings › Privacy: %1 is the host name of the maker's website
    //% "Your audio, your words and your API key never go to %1."
    return qtTrId("Privacy_Quiblo").arg(m_host);
}
