#pragma once

#include "Appearance.h"
#include "Clock.h"
#include "LoginItem.h"
#include "Microphone.h"
#include "Permissions.h"
#include "Shortcut.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>
#include <memory>

class AppLanguage;
class PreferencesStore;
struct VoiceSettings;

// The General page's own groups: permissions, shortcuts, dictation and appearance. One instance per
// built page, so the permission clock, the microphone list and the chosen interface language start
// afresh each time the page is shown; everything else is read from and written to the preferences at
// once, where every other part of the app sees it.
//
// The permissions as a Linux desktop grants them:
// - Microphone: a sound input exists and can be opened (the audio capture's probe). The probe answers
//   later, so the row shows the last answer and every tick asks again.
// - Accessibility: the app can type into other windows, which takes the X server's XTEST extension.
//   A Wayland session offers nothing the app can type with yet, so there it is never allowed.
// - Input Monitoring: the shortcut keys can be read. The X server delivers them to anyone, so under X11
//   this always holds; elsewhere it takes read access to a keyboard device in /dev/input, which comes
//   with membership of the group "input". The row shows only while neither typing nor reading works.
class GeneralSettings : public QObject {
    Q_OBJECT
    // Permissions.
    Q_PROPERTY(QString permissionsTitle READ permissionsTitle CONSTANT)
    Q_PROPERTY(QString permissionsNote READ permissionsNote CONSTANT)
    Q_PROPERTY(QString allowedTitle READ allowedTitle CONSTANT)
    Q_PROPERTY(QString allowTitle READ allowTitle CONSTANT)
    // Maps of "id" ("microphone", "accessibility", "inputMonitoring"), "title", "sub", "allowed".
    Q_PROPERTY(QVariantList permissions READ permissions NOTIFY permissionsChanged)
    // The page sets this while the window is visible; the permission clock runs only then.
    Q_PROPERTY(bool polling READ polling WRITE setPolling NOTIFY pollingChanged)
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)
    // Shortcuts.
    Q_PROPERTY(QString shortcutsTitle READ shortcutsTitle CONSTANT)
    Q_PROPERTY(QString shortcutsNote READ shortcutsNote CONSTANT)
    Q_PROPERTY(QString modeTitle READ modeTitle CONSTANT)
    Q_PROPERTY(QString modeNote READ modeNote CONSTANT)
    // Maps of "value" and "title".
    Q_PROPERTY(QVariantList modes READ modes CONSTANT)
    Q_PROPERTY(QString mode READ mode WRITE setMode NOTIFY shortcutsChanged)
    Q_PROPERTY(QString dictateTitle READ dictateTitle CONSTANT)
    Q_PROPERTY(QString translateTitle READ translateTitle CONSTANT)
    // Maps of "value" (the stored text form), "title" and "enabled" (false for the other action's keys).
    Q_PROPERTY(QVariantList dictateChoices READ dictateChoices NOTIFY shortcutsChanged)
    Q_PROPERTY(QVariantList translateChoices READ translateChoices NOTIFY shortcutsChanged)
    Q_PROPERTY(QString dictateShortcut READ dictateShortcut WRITE setDictateShortcut NOTIFY shortcutsChanged)
    Q_PROPERTY(
        QString translateShortcut READ translateShortcut WRITE setTranslateShortcut NOTIFY shortcutsChanged)
    // Dictation.
    Q_PROPERTY(QString dictationTitle READ dictationTitle CONSTANT)
    Q_PROPERTY(QString microphoneTitle READ microphoneTitle CONSTANT)
    // Maps of "id" and "name"; the first is the default microphone with an empty id.
    Q_PROPERTY(QVariantList microphones READ microphones NOTIFY microphonesChanged)
    Q_PROPERTY(QString microphone READ microphone WRITE setMicrophone NOTIFY microphoneChanged)
    Q_PROPERTY(QString spokenLanguageTitle READ spokenLanguageTitle CONSTANT)
    Q_PROPERTY(QString spokenLanguageNote READ spokenLanguageNote CONSTANT)
    // Maps of "code" and "name"; the first is "auto".
    Q_PROPERTY(QVariantList spokenLanguages READ spokenLanguages CONSTANT)
    Q_PROPERTY(
        QString spokenLanguage READ spokenLanguage WRITE setSpokenLanguage NOTIFY spokenLanguageChanged)
    Q_PROPERTY(QString showWordsTitle READ showWordsTitle CONSTANT)
    Q_PROPERTY(QString showWordsNote READ showWordsNote CONSTANT)
    Q_PROPERTY(bool showWords READ showWords WRITE setShowWords NOTIFY showWordsChanged)
    Q_PROPERTY(QString languageTitle READ languageTitle CONSTANT)
    // Maps of "code" and "name"; the first is the system default with an empty code.
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(QString restartNote READ restartNote CONSTANT)
    Q_PROPERTY(bool showsRestartNote READ showsRestartNote NOTIFY languageChanged)
    Q_PROPERTY(QString startAtLoginTitle READ startAtLoginTitle CONSTANT)
    Q_PROPERTY(bool startAtLogin READ startAtLogin WRITE setStartAtLogin NOTIFY startAtLoginChanged)
    Q_PROPERTY(QString finalPassNote READ finalPassNote CONSTANT)
    // Appearance.
    Q_PROPERTY(QString appearanceTitle READ appearanceTitle CONSTANT)
    // Maps of "value" and "title": system, light, dark.
    Q_PROPERTY(QVariantList appearances READ appearances CONSTANT)
    Q_PROPERTY(QString appearance READ appearance WRITE setAppearance NOTIFY appearanceChanged)

public:
    // What the page works on; tests give fakes.
    struct Services {
        PreferencesStore& preferences;
        Permissions& permissions;
        Clock& clock;
        AppLanguage& appLanguage;
        // Hands the current shortcuts to the hotkey monitor.
        std::function<void(const VoiceSettings&)> applyShortcuts;
        // Starts the hotkey monitor when it is not listening yet; whether it listens.
        std::function<bool()> startMonitor;
        // Whether the shortcut keys can be read in this session.
        std::function<bool()> keyEventsReadable;
        std::function<QList<Microphone>()> microphones;
        LoginItem::Setup loginItem;
        std::function<void(Appearance)> applyAppearance;
    };

    static constexpr int pollInterval = 2000;

    explicit GeneralSettings(Services services, QObject* parent = nullptr);

    // A microphone probe for the page's permissions: lists the sound server's sources off the main
    // thread, as the listing may wait for the server, and answers whether there is one.
    static Permissions::MicrophoneProbe sourceProbe(std::function<QList<Microphone>()> microphones);
    ~GeneralSettings() override;

    static QString permissionsTitle();
    static QString permissionsNote();
    static QString allowedTitle();
    static QString allowTitle();
    QVariantList permissions() const;
    Q_INVOKABLE void allow(const QString& id);
    bool polling() const { return m_polling; }
    void setPolling(bool on);
    int tick() const { return m_tick; }

    static QString shortcutsTitle();
    static QString shortcutsNote();
    static QString modeTitle();
    static QString modeNote();
    static QVariantList modes();
    QString mode() const;
    void setMode(const QString& mode);
    static QString dictateTitle();
    static QString translateTitle();
    QVariantList dictateChoices() const;
    QVariantList translateChoices() const;
    QString dictateShortcut() const;
    void setDictateShortcut(const QString& text);
    QString translateShortcut() const;
    void setTranslateShortcut(const QString& text);

    static QString dictationTitle();
    static QString microphoneTitle();
    QVariantList microphones() const;
    QString microphone() const;
    void setMicrophone(const QString& id);
    Q_INVOKABLE void reloadMicrophones();
    static QString spokenLanguageTitle();
    static QString spokenLanguageNote();
    static QVariantList spokenLanguages();
    QString spokenLanguage() const;
    void setSpokenLanguage(const QString& code);
    static QString showWordsTitle();
    static QString showWordsNote();
    bool showWords() const;
    void setShowWords(bool on);
    static QString languageTitle();
    QVariantList languages() const;
    QString language() const { return m_language; }
    void setLanguage(const QString& code);
    static QString restartNote();
    bool showsRestartNote() const;
    static QString startAtLoginTitle();
    bool startAtLogin() const;
    void setStartAtLogin(bool on);
    static QString finalPassNote();

    static QString appearanceTitle();
    static QVariantList appearances();
    QString appearance() const;
    void setAppearance(const QString& value);

signals:
    void permissionsChanged();
    void pollingChanged();
    void tickChanged();
    void shortcutsChanged();
    void microphonesChanged();
    void microphoneChanged();
    void spokenLanguageChanged();
    void showWordsChanged();
    void languageChanged();
    void startAtLoginChanged();
    void appearanceChanged();

private:
    // What the page shows of the stored settings.
    struct Stored {
        ShortcutMode mode;
        Shortcut dictate, translate;
        QString microphone;
        bool showWords;
        QString spokenLanguage;
        QString appearance;
    };

    Stored stored() const;
    void refreshStored();
    void schedule();
    void onTick();
    void probeMicrophone();
    void refreshPermissions();
    bool accessibilityAllowed() const;
    void storeShortcuts(const QString& key, const QString& value);

    Services m_services;
    std::unique_ptr<LoginItem> m_loginItem;
    QList<Microphone> m_microphones;
    QString m_language;
    bool m_polling = false;
    int m_tick = 0;
    // The last answer of the microphone probe.
    bool m_microphoneAllowed = false;
    QVariantList m_shownPermissions;
    Stored m_shownStored;
    std::unique_ptr<Clock::Wait> m_wait;
};
