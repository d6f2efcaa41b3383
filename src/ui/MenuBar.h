#pragma once

#include "Shortcut.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class DesktopAppearance;
class QMenu;
class QSystemTrayIcon;

// The app's one permanent piece of interface: an icon in the desktop's tray with a menu that starts
// and stops dictations and leads to the app's windows. The menu is made afresh each time it opens, so
// it always shows the current dictation, update and review state without watching any of them.
class MenuBar : public QObject {
    Q_OBJECT

public:
    // What the menu reads when it opens and what its items do.
    struct Actions {
        std::function<std::optional<VoiceAction>()> running;
        // The version of the newer build the update check found, if any.
        std::function<std::optional<QString>()> updateVersion;
        std::function<bool()> reviewSent;

        // Starts the action after the menu has closed (the dictation controller waits a moment).
        std::function<void(VoiceAction)> start;
        std::function<void()> finish;
        std::function<void()> showSettings;
        std::function<void()> checkForUpdates;
        // Shows the alert of the update already known.
        std::function<void()> showUpdate;
        std::function<void()> whatsNew;
        std::function<void()> writeReview;
        std::function<void()> suggestFeature;
        std::function<void()> buyCoffee;
        std::function<void()> about;
        std::function<void()> quit;
    };

    // The separator among `titles`.
    static constexpr const char* separator = "-";

    // Shows the tray icon at once. `appearance` is the desktop's: the panel the icon sits on follows
    // it, not the app's own light or dark choice.
    MenuBar(Actions actions, DesktopAppearance& appearance, QObject* parent = nullptr);
    ~MenuBar() override;

    // The menu's item titles in order, `separator` between groups.
    static QStringList titles(std::optional<VoiceAction> running, std::optional<QString> updateVersion,
                              bool canReview);

    // What the app says once when the desktop shows no tray icons: how to reach it without the menu.
    static QString noTrayHostNote();

    QSystemTrayIcon& trayIcon() const { return *m_trayIcon; }
    QMenu& menu() const { return *m_menu; }

    // Makes the menu's items again from the current state.
    void rebuild();

private:
    void applyIcon();

    Actions m_actions;
    DesktopAppearance& m_appearance;
    std::unique_ptr<QMenu> m_menu;
    std::unique_ptr<QSystemTrayIcon> m_trayIcon;
};
