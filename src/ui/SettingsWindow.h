#pragma once

#include "Appearance.h"
#include "LoginItem.h"
#include "Microphone.h"
#include "SettingsSection.h"
#include "UpdateManifest.h"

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
class ReviewSettingsSection;
namespace SettingsKit {
class Engine;
}
class Review;
class SettingsSync;
class SyncSettingsGroup;
class TranslateSettings;
struct VoiceSettings;
class UpdateSettingsSection;
class Updates;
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
    Q_MOC_INCLUDE("SyncSettingsGroup.h")
    Q_MOC_INCLUDE("ReviewSettingsSection.h")
    Q_MOC_INCLUDE("TranslateSettings.h")
    Q_MOC_INCLUDE("UpdateSettingsSection.h")
    Q_PROPERTY(SettingsSections::SettingsSection section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString sidebarLabel READ sidebarLabel CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)
    // A note above the page, empty when there is none.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(QString dismissText READ dismissText CONSTANT)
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
    // Absent when the window was made without a sync engine.
    Q_PROPERTY(SyncSettingsGroup* sync READ sync CONSTANT)
    Q_PROPERTY(ReviewSettingsSection* review READ review CONSTANT)
    // Absent when the app runs without an update checker.
    Q_PROPERTY(UpdateSettingsSection* updates READ updates CONSTANT)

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
        // The settings sync engine; none: the general page shows no sync group.
        SettingsSync* sync = nullptr;
        // The update checker of the updates group, and what installs the build it found.
        Updates* updates = nullptr;
        std::function<void(const UpdateManifest&)> installUpdate = {};
    };

    // The window's QML shares `engine` with the app's other settings-like windows.
    SettingsWindow(PreferencesStore& preferences, SettingsKit::Engine& engine, Services services,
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
    QString notice() const { return m_notice; }
    static QString dismissText();
    static QString coffeeTitle();
    QUrl coffeeURL() const;
    static QString appName();
    static QString versionLine();
    static QUrl appIcon();
    TranslateSettings* translate() const { return m_translate.get(); }
    PrivacySettings* privacy() const { return m_privacy.get(); }
    InstallCountSettingsSection* installCount() const { return m_installCount.get(); }
    AboutContent* about() const { return m_about.get(); }
    SyncSettingsGroup* sync() const { return m_sync.get(); }
    ReviewSettingsSection* review() const { return m_reviewSection.get(); }
    UpdateSettingsSection* updates() const { return m_updates.get(); }

    // A fresh model for an OpenAI page, owned by `page`, so that what was typed goes away with it.
    Q_INVOKABLE OpenAISettings* makeOpenAISettings(QObject* page);
    // A fresh model for a General page, owned by `page`: its permission clock, microphone list and
    // chosen interface language start afresh with every build.
    Q_INVOKABLE GeneralSettings* makeGeneralSettings(QObject* page);

    // Selects `section` when one is given, creates the window on first use and brings it to the front.
    // `activationToken` is the desktop's startup-notification or activation token of the request that
    // asked for the window (D-Bus activation, a launcher), when there is one.
    void show(std::optional<SettingsSection> section = std::nullopt, const QByteArray& activationToken = {});

    // Shows the window with `text` above the page, until the user dismisses it or closes the window:
    // what the app says only once.
    void showNotice(const QString& text);
    Q_INVOKABLE void dismissNotice();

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
    void noticeChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void saveFrame();

    PreferencesStore& m_preferences;
    SettingsKit::Engine& m_engine;
    Services m_services;
    std::unique_ptr<TranslateSettings> m_translate;
    std::unique_ptr<PrivacySettings> m_privacy;
    std::unique_ptr<InstallCountSettingsSection> m_installCount;
    std::unique_ptr<AboutContent> m_about;
    // Lives for the run, so the language the app was launched with is read once.
    std::unique_ptr<AppLanguage> m_appLanguage;
    std::unique_ptr<Permissions> m_ownPermissions;
    std::unique_ptr<SyncSettingsGroup> m_sync;
    std::unique_ptr<ReviewSettingsSection> m_reviewSection;
    std::unique_ptr<UpdateSettingsSection> m_updates;
    SettingsSection m_section = SettingsSection::general;
    QString m_notice;
    std::unique_ptr<QQuickView> m_view;
    // Set while Esc goes through the scene first.
    bool m_deliveringEscape = false;
};
