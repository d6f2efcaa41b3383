#pragma once

#include "Appearance.h"
#include "LoginItem.h"
#include "Microphone.h"
#include "SettingsSection.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class AboutContent;
class AppLanguage;
class GeneralSettings;
class Clock;
class InstallCount;
class InstallCountSettingsSection;
class KeyModel;
class OpenAIClient;
class OpenAISettings;
class Permissions;
class PreferencesStore;
class PrivacySettings;
class QQmlEngine;
class Review;
class TranslateSettings;
struct VoiceSettings;
class QQuickView;
class QWindow;

// The one settings window: created on the first show and kept for the life of the process (closing
// only hides it); remembers the selected section and, between launches, its frame.
class SettingsWindow : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("AboutContent.h")
    Q_MOC_INCLUDE("GeneralSettings.h")
    Q_MOC_INCLUDE("InstallCountSettingsSection.h")
    Q_MOC_INCLUDE("OpenAISettings.h")
    Q_MOC_INCLUDE("PrivacySettings.h")
    Q_MOC_INCLUDE("TranslateSettings.h")
    Q_PROPERTY(SettingsSections::SettingsSection section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString sidebarLabel READ sidebarLabel CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)
    // The sidebar's footer.
    Q_PROPERTY(QString coffeeTitle READ coffeeTitle CONSTANT)
    Q_PROPERTY(QUrl coffeeURL READ coffeeURL CONSTANT)
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(QUrl appIcon READ appIcon CONSTANT)
    // The models of the pages that keep no state of their own between builds.
    Q_PROPERTY(TranslateSettings* translate READ translate CONSTANT)
    Q_PROPERTY(PrivacySettings* privacy READ privacy CONSTANT)
    Q_PROPERTY(InstallCountSettingsSection* installCount READ installCount CONSTANT)
    Q_PROPERTY(AboutContent* about READ about CONSTANT)

public:
    // The preference that holds the frame: "x,y,width,height" of the content in global coordinates.
    static constexpr const char* frameKey = "settingsWindowFrame";
    static constexpr QSize defaultSize{780, 560};
    static constexpr QSize minimumSize{720, 460};
    static constexpr const char* rootSource = "qrc:/qt/qml/Vazud/settings/SettingsRoot.qml";

    // What the pages work on, made once by the start-up code.
    struct Services {
        KeyModel& keyModel;
        OpenAIClient& openAI;
        InstallCount& installCount;
        Review& review;
        Clock& clock;
        QUrl websiteBase;
        // The interface language ("de", "pt_BR"; empty for English) and the user's preferred languages.
        QString language;
        QStringList preferredLanguages;
        std::function<void(const QUrl&)> openURL;
        // Replaces the clipboard's content with plain text.
        std::function<void(const QString&)> copyText;
        std::function<void()> showReview;
        std::function<void()> showAcknowledgements;
        // The General page's collaborators (see GeneralSettings::Services); without permissions the
        // window makes its own.
        Permissions* permissions = nullptr;
        std::function<void(const VoiceSettings&)> applyShortcuts{};
        std::function<bool()> startMonitor{};
        std::function<bool()> keyEventsReadable{};
        std::function<QList<Microphone>()> microphones{};
        // None: this process's own autostart entry.
        std::optional<LoginItem::Setup> loginItem{};
        std::function<void(Appearance)> applyAppearance{};
    };

    // The window's QML shares `engine` with the app's other settings-like windows.
    SettingsWindow(PreferencesStore& preferences, QQmlEngine& engine, Services services,
                   QObject* parent = nullptr);
    ~SettingsWindow() override;

    // The start-up code makes the controller once and hands it over here for the whole run.
    static SettingsWindow& shared();
    static void setShared(SettingsWindow* window);

    SettingsSection section() const { return m_section; }
    void setSection(SettingsSection section);
    QString title() const;
    // One map per section in sidebar order: "section" (the enum value), "title", "symbol".
    QVariantList sections() const;
    QString sidebarLabel() const;
    QString closeText() const;
    static QString coffeeTitle();
    QUrl coffeeURL() const;
    static QString appName();
    static QString versionLine();
    static QUrl appIcon();
    TranslateSettings* translate() const { return m_translate.get(); }
    PrivacySettings* privacy() const { return m_privacy.get(); }
    InstallCountSettingsSection* installCount() const { return m_installCount.get(); }
    AboutContent* about() const { return m_about.get(); }

    // A fresh model for an OpenAI page, owned by `page`, so that what was typed goes away with it.
    Q_INVOKABLE OpenAISettings* makeOpenAISettings(QObject* page);
    // A fresh model for a General page, owned by `page`: its permission clock, microphone list and
    // chosen interface language start afresh with every build.
    Q_INVOKABLE GeneralSettings* makeGeneralSettings(QObject* page);

    // Selects `section` when one is given, creates the window on first use and brings it to the front.
    // `activationToken` is the desktop's startup-notification or activation token of the request that
    // asked for the window (D-Bus activation, a launcher), when there is one.
    void show(std::optional<SettingsSection> section = std::nullopt, const QByteArray& activationToken = {});

    // Absent until the first show.
    QWindow* window() const;

    // Asked before Esc closes the window; empty or true: it closes.
    std::function<bool()> mayCloseOnEscape;
    // Called on every show, as the app comes forward with the window.
    std::function<void()> onShow;

    // Where the window goes when it is made: the saved frame while it still meets a screen (its size
    // at least the minimum), otherwise the default size centred in `pointerScreen`.
    static QRect initialFrame(const QString& saved, const QList<QRect>& screens, const QRect& pointerScreen);

public slots:
    // Closes the window as its title-bar button does.
    void requestClose();

signals:
    void sectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void saveFrame();

    PreferencesStore& m_preferences;
    QQmlEngine& m_engine;
    Services m_services;
    std::unique_ptr<TranslateSettings> m_translate;
    std::unique_ptr<PrivacySettings> m_privacy;
    std::unique_ptr<InstallCountSettingsSection> m_installCount;
    std::unique_ptr<AboutContent> m_about;
    // Lives for the run, so the language the app was launched with is read once.
    std::unique_ptr<AppLanguage> m_appLanguage;
    std::unique_ptr<Permissions> m_ownPermissions;
    SettingsSection m_section = SettingsSection::general;
    std::unique_ptr<QQuickView> m_view;
    // Set while Esc goes through the scene first.
    bool m_deliveringEscape = false;
};
