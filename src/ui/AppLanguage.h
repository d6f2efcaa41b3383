#pragma once

#include <QList>
#include <QString>

#include <optional>

class PreferencesStore;

// The language of the app's own texts, chosen by the user. It is read when the app starts, so a new
// choice shows after a restart; until then the app keeps the language it was launched with.
class AppLanguage {
public:
    // A one-element list of texts under this key names the language; no key follows the system.
    static constexpr const char* preferenceKey = "AppleLanguages";
    // Where the compiled catalogues are, one "quiblo-vazud_<code>.qm" per shipped language.
    static constexpr const char* catalogueFolder = ":/i18n";

    struct Choice {
        QString code;
        QString name;

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    explicit AppLanguage(PreferencesStore& preferences,
                         QString catalogues = QString::fromLatin1(catalogueFolder));

    // The chosen code; empty when none is stored or the stored value is not a list of texts.
    QString current() const;
    // Stores [code], or for an empty code removes the choice.
    void set(const QString& code);
    // `current()` as it was the first time this was asked, for the rest of the run.
    QString launched() const;

    // The languages the app has a catalogue for, by native name, sorted by code.
    QList<Choice> available() const;

private:
    PreferencesStore& m_preferences;
    QString m_catalogues;
    mutable std::optional<QString> m_launched;
};
