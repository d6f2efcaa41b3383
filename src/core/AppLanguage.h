#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class PreferencesStore;
class QTranslator;

// The language of the app's own texts, chosen by the user. It is read when the app starts, so a new
// choice shows after a restart; until then the app keeps the language it was launched with.
class AppLanguage {
public:
    // A one-element list of texts under this key names the language; no key follows the system.
    static constexpr const char* preferenceKey = "AppleLanguages";
    // Where the compiled catalogues are, one "quiblo-vazud_<code>.qm" per shipped language, the code with
    // "_" between its parts as Qt looks them up ("pt_BR", "zh_Hant"). English is one of them.
    static constexpr const char* catalogueFolder = ":/i18n";

    struct Choice {
        // BCP 47, as the website's language folders and the stored choice spell it: "pt-BR".
        QString code;
        QString name;

        friend bool operator==(const Choice&, const Choice&) = default;
    };

    explicit AppLanguage(PreferencesStore& preferences,
                         QString catalogues = QString::fromLatin1(catalogueFolder));

    // The chosen code; empty when none is stored or the stored value is not a list of texts.
    QString current() const;
    // `current()` of a store holding `stored` under the key.
    static QString choiceIn(const QVariant& stored);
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

// The catalogues of one run, installed into the application for as long as this lives. The English
// texts lie under everything, so that a text a catalogue lacks reads in English, never as its key.
// Needs the application object.
class InterfaceCatalogues {
public:
    // `choice`: a code of AppLanguage::available(). Empty, or one without a catalogue, follows
    // `system`'s languages (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) with Qt's fallback from a region
    // to its language (pt-BR, then pt), and English when none of them has a catalogue.
    InterfaceCatalogues(const QString& choice, const QLocale& system,
                        const QString& folder = QString::fromLatin1(AppLanguage::catalogueFolder));
    ~InterfaceCatalogues();
    InterfaceCatalogues(const InterfaceCatalogues&) = delete;
    InterfaceCatalogues& operator=(const InterfaceCatalogues&) = delete;

    // The language the interface is shown in, in BCP 47 ("de", "pt-BR", "zh-Hant"): what website links,
    // reviews and the coffee link carry.
    QString language() const { return m_language; }

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    QString m_language;
};
