/*
 * Puts an icon in the desktop's tray and fills its menu from callbacks that report the app's
 * state. When the menu is about to open, rebuild() reads that state once, gets the row titles from
 * titles() and pairs them with callbacks by position. The title list, the callback array and the
 * row switch in rebuild() therefore share one order and must be changed together. A chosen row
 * reaches its callback through the event loop, not directly. The icon follows the desktop's colour
 * scheme on a separate path that leaves the menu alone.
 */
#include "MenuBar.h"

#include "AppVariant.h"
#include "DesktopAppearance.h"
#include "Localized.h"

#include <QAction>
#include <QCursor>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

QString startDictating() {
    return localized("Tray_StartDictating", "Start Dictating", "Tray menu: starts a dictation");
}
QString stopDictating() {
    return localized("Tray_StopDictating", "Stop Dictating",
                     "Tray menu: finishes the running dictation and types it");
}
QString startTranslating() {
    return localized("Tray_StartTranslating", "Start Translating",
                     "Tray menu: starts a dictation that is translated before it is typed");
}
QString stopTranslating() {
    return localized("Tray_StopTranslating", "Stop Translating",
                     "Tray menu: finishes the running translation and types it");
}
QString settings() {
    return localized("Tray_Settings", "Settings…", "Tray menu: opens the settings window");
}
QString checkForUpdates() {
    return localized("Tray_CheckForUpdates", "Check for Updates…",
                     "Tray menu: asks the website for a newer version");
}
// Takes the place of checkForUpdates() in the same row once a newer version is known, so the row
// count stays the same.
QString updateAvailable() {
    return localized("Tray_UpdateAvailable", "Update Available…",
                     "Tray menu: a newer version is known; shows what it brings and offers to install it");
}
QString whatsNew() {
    return localized("About_WhatsNew", "What’s New", "Opens the website's page of recent changes");
}
QString writeReview() {
    return localized("Review_Write", "Write a Review…", "Opens the review window");
}
QString reviewSent() {
    return localized("Review_Sent", "Review Sent", "Disabled menu item: a review was already sent");
}
QString suggestFeature() {
    return localized("Idea_Suggest", "Suggest a Feature…", "Opens the website's page for ideas");
}
QString buyCoffee() {
    return localized("Settings_BuyCoffee", "Buy Me a Coffee…", "Opens the page for tipping the maker");
}
QString about() {
    return localized("Tray_About", "About Vazud", "Tray menu: opens the About window");
}
QString quit() {
    return localized("Tray_Quit", "Quit", "Tray menu: ends the app");
}

// The app's name without the maker's, as the panel announces the icon.
QString shortName() {
    // The prefix is seven characters with its space, which is the count removed below; change both
    // together. A name without the prefix is returned whole.
    QString name = AppVariant::name();
    if (name.startsWith(QLatin1String("Quiblo "))) name.remove(0, 7);
    return name;
}

} // namespace

// `appearance` is kept by reference and must outlive this object. The `running`, `updateVersion`
// and `reviewSent` callbacks must already work, because the first rebuild() calls them from here.
MenuBar::MenuBar(Actions actions, DesktopAppearance& appearance, QObject* parent)
    : QObject(parent), m_actions(std::move(actions)), m_appearance(appearance),
      m_menu(std::make_unique<QMenu>()), m_trayIcon(std::make_unique<QSystemTrayIcon>()) {
    m_menu->setAccessibleName(shortName());
    connect(m_menu.get(), &QMenu::aboutToShow, this, &MenuBar::rebuild);
    // Filled once before the icon is shown, so the menu has rows even before its first
    // aboutToShow.
    rebuild();
    applyIcon();
    connect(&m_appearance, &DesktopAppearance::changed, this, &MenuBar::applyIcon);
    m_trayIcon->setToolTip(shortName());
    m_trayIcon->setContextMenu(m_menu.get());
    // Panels that send a plain click as activation (the desktop's tray protocols leave it to the app)
    // get the same menu as a right click, since the icon has nothing else to do.
    connect(m_trayIcon.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The visibility check keeps a click from opening the menu a second time where the
                // panel has already shown it. popup() returns at once, so the signal handler
                // doesn't block while the menu is open.
                if (reason == QSystemTrayIcon::Trigger && !m_menu->isVisible()) m_menu->popup(QCursor::pos());
            });
    m_trayIcon->show();
}

MenuBar::~MenuBar() {
    m_trayIcon->hide();
    // The tray icon doesn't own its menu, so it is detached before either is destroyed. The
    // members then go in reverse order of declaration: the icon first, the menu after it.
    m_trayIcon->setContextMenu(nullptr);
}

QString MenuBar::noTrayHostNote() {
    return localized("Tray_NoTrayHost.linux",
                     "Your desktop shows no tray icons, so Vazud’s menu is hidden. The shortcuts still "
                     "work, and opening Vazud again from the app menu brings back this window. To get the "
                     "menu, turn on tray icons in your desktop (on GNOME, the AppIndicator extension).",
                     "Said once in the settings window when the desktop has no tray for the app's icon");
}

// Depends on its arguments alone, so the rows can be worked out without a menu or a tray. Of
// `updateVersion` just its presence counts; the version itself isn't shown.
QStringList MenuBar::titles(std::optional<VoiceAction> running, std::optional<QString> updateVersion,
                            bool canReview) {
    // An empty `running` equals neither action, so both rows read Start. While a dictation runs,
    // the first reads Stop Dictating and the second still Start Translating.
    return {running == VoiceAction::dictate ? stopDictating() : startDictating(),
            running == VoiceAction::translate ? stopTranslating() : startTranslating(),
            separator,
            settings(),
            updateVersion ? updateAvailable() : checkForUpdates(),
            whatsNew(),
            canReview ? writeReview() : reviewSent(),
            suggestFeature(),
            buyCoffee(),
            separator,
            about(),
            quit()};
}

// Clearing also deletes the actions the menu owns, so a QAction taken from the menu must not be
// kept across a rebuild.
void MenuBar::rebuild() {
    m_menu->clear();
    // The state is read once into locals, so that titles, callbacks and enabled rows all describe
    // the same moment.
    const std::optional<VoiceAction> running = m_actions.running();
    const std::optional<QString> updateVersion = m_actions.updateVersion();
    const bool canReview = !m_actions.reviewSent();
    const QStringList items = titles(running, updateVersion, canReview);

    // Makes the callback for one of the two dictation rows. `running` is copied as it was when the
    // menu was built, so a click does what the row's title said. If something was running the row
    // finishes it, whatever its own action, which is why the other row is disabled below.
    const auto dictationRow = [this, running](VoiceAction action) {
        return [this, running, action] {
            if (running) {
                m_actions.finish();
            } else {
                m_actions.start(action);
            }
        };
    };
    // The same order as `titles`, separators left out.
    const std::function<void()> runs[] = {
        dictationRow(VoiceAction::dictate),
        dictationRow(VoiceAction::translate),
        m_actions.showSettings,
        updateVersion ? m_actions.showUpdate : m_actions.checkForUpdates,
        m_actions.whatsNew,
        m_actions.writeReview,
        m_actions.suggestFeature,
        m_actions.buyCoffee,
        m_actions.about,
        m_actions.quit,
    };
    // Counts rows without separators, to index `runs` and the switch below. The titles hold 12
    // entries, two of them separators, which leaves rows 0 to 9: the review item is entry 6 in
    // `items` but row 5 here.
    int row = 0;
    for (const QString& title : items) {
        // Separators are told apart by their text, so no real title may be a lone "-". The
        // `continue` skips the increment at the end, which keeps `row` in step with `runs`.
        if (title == QLatin1String(separator)) {
            m_menu->addSeparator();
            continue;
        }
        QAction* action = m_menu->addAction(title);
        // Refers into an array that ends with this call; the lambda below captures `run` by value
        // and so keeps its own copy.
        const std::function<void()>& run = runs[row];
        // Each action runs once the menu has closed, so that a dialog or a dictation it starts finds
        // the desktop as the user left it.
        connect(
            action, &QAction::triggered, this,
            [run] {
                // A callback left empty makes its row do nothing. The two dictation rows always
                // hold a wrapper, so this check doesn't cover `start` and `finish`, which must be
                // set.
                if (run) run();
            },
            Qt::QueuedConnection);
        switch (row) {
        case 0:
            // Rows 0 and 1 are both enabled when nothing runs. During a translation row 0 is off
            // and row 1 stays on to stop it; during a dictation it is the reverse.
            action->setEnabled(running != VoiceAction::translate);
            break;
        case 1:
            action->setEnabled(running != VoiceAction::dictate);
            break;
        case 2:
            // Desktops that have a key for preferences show it; most Linux desktops have none.
            action->setShortcuts(QKeySequence::Preferences);
            break;
        case 5:
            // Once a review was sent, the row stays in place as a disabled note, so the rows after
            // it keep their numbers.
            action->setEnabled(canReview);
            break;
        case 9:
            action->setShortcuts(QKeySequence::Quit);
            break;
        default:
            break;
        }
        ++row;
    }
}

void MenuBar::applyIcon() {
    // The glyph is one colour: dark on a light panel, light on a dark one. The panel follows the
    // desktop's colour scheme; without one it is taken to be light.
    const bool darkPanel = m_appearance.colorScheme() == ColorScheme::dark;
    // The suffix names the panel the icon is for, not the colour of the glyph. Any scheme other
    // than dark gets the light panel's icon.
    m_trayIcon->setIcon(QIcon(darkPanel ? QStringLiteral(":/icons/TrayIcon-dark.svg")
                                        : QStringLiteral(":/icons/TrayIcon-light.svg")));
}
