#include "Permissions.h"

#include "PreferencesStore.h"
#include "VoiceSettings.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

bool launchProgram(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    return !path.isEmpty() && QProcess::startDetached(path, arguments);
}

QString helpPage(const PrivacyPane& pane) {
    QString body;
    for (const QString& paragraph : pane.help.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        body += QStringLiteral("<p>%1</p>\n").arg(paragraph.toHtmlEscaped());
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title></head>\n"
                          "<body style=\"font-family: sans-serif; max-width: 40em; margin: 2em auto\">\n"
                          "<h1>%1</h1>\n%2</body></html>\n")
        .arg(pane.title.toHtmlEscaped(), body);
}

} // namespace

Permissions::Permissions(QObject* parent) : QObject(parent) {
    launch = &launchProgram;
    openUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    desktop = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CURRENT_DESKTOP"));
    helpDirectory = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
                    QStringLiteral("/quiblo-vazud");
}

void Permissions::askAccessibilityOnce(PreferencesStore& store) {
    if (accessibilityTrusted && accessibilityTrusted()) return;
    if (store.isTrue(PreferenceKey::askedAccessibility)) return;
    store.setValue(PreferenceKey::askedAccessibility, true);
    openPrivacyPane(QStringLiteral("Privacy_Accessibility"));
}

void Permissions::askMicrophone(QObject* context, std::function<void(bool)> done) {
    QPointer<QObject> guard(context);
    auto answer = [guard, done = std::move(done)](bool authorised) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, authorised] {
                if (guard) done(authorised);
            },
            Qt::QueuedConnection);
    };
    // No permission system stands in the way; without a probe the recorder finds out on its own.
    if (!microphoneProbe)
        answer(true);
    else
        microphoneProbe(std::move(answer));
}

std::optional<PrivacyPane> Permissions::privacyPane(const QString& anchor, const QString& desktop) {
    const QStringList desktops = desktop.toLower().split(QLatin1Char(':'), Qt::SkipEmptyParts);
    const bool gnome = desktops.contains(QLatin1String("gnome")) || desktops.contains(QLatin1String("unity"));
    const bool kde = desktops.contains(QLatin1String("kde"));

    PrivacyPane pane;
    if (anchor == QLatin1String("Privacy_Microphone")) {
        if (gnome) {
            pane.program = QStringLiteral("gnome-control-center");
            pane.arguments = {QStringLiteral("sound")};
        } else if (kde) {
            pane.program = QStringLiteral("systemsettings");
            pane.arguments = {QStringLiteral("kcm_pulseaudio")};
        } else {
            pane.program = QStringLiteral("pavucontrol");
            pane.arguments = {QStringLiteral("--tab=4")};
        }
        //: Title of the help page about microphone access
        //% "Microphone"
        pane.title = qtTrId("Privacy_HelpMicrophoneTitle.linux");
        //: Help page shown when the desktop has no sound settings to open
        //% "Quiblo Vazud records from the sound input chosen in its settings, or from the default input of "
        //% "your sound server (PulseAudio or PipeWire).\nIf nothing is recorded, check in your desktop's "
        //% "sound settings that a microphone is connected, selected and not muted."
        pane.help = qtTrId("Privacy_HelpMicrophone.linux");
        return pane;
    }
    if (anchor == QLatin1String("Privacy_Accessibility")) {
        //: Title of the help page about typing permission
        //% "Typing into other applications"
        pane.title = qtTrId("Privacy_HelpAccessibilityTitle.linux");
        //: Help page about typing permission; XTEST, wlroots and Xorg are technical names
        //% "Quiblo Vazud types the text through your desktop: with the XTEST extension on X11, the virtual "
        //% "keyboard of sway, Hyprland and other wlroots desktops, and the remote desktop permission on "
        //% "GNOME and KDE. Your session offers none of them now.\nOn GNOME or KDE, start Quiblo Vazud again "
        //% "and allow it to control the keyboard when the desktop asks. Elsewhere, log in to an X11 session "
        //% "(on the login screen, choose a session \"on Xorg\") and start Quiblo Vazud again."
        pane.help = qtTrId("Privacy_HelpAccessibility.linux");
        return pane;
    }
    if (anchor == QLatin1String("Privacy_ListenEvent")) {
        //: Title of the help page about observing the keyboard
        //% "Keyboard shortcuts"
        pane.title = qtTrId("Privacy_HelpListenEventTitle.linux");
        //: Help page about observing the keyboard; keep the commands as they are
        //% "Outside X11, Quiblo Vazud notices its shortcuts by reading the keyboard devices in /dev/input. "
        //% "Only members of the group \"input\" may read them.\nAdd yourself to that group in a terminal "
        //% "with: sudo usermod -aG input $USER\nThen log out and in again.\nWithout that access, let your "
        //% "desktop's own keyboard shortcuts drive Quiblo Vazud: bind a key to the command quiblo-vazud "
        //% "--dictate and its release to quiblo-vazud --finish (also --translate and --cancel). The README "
        //% "shows how on sway and Hyprland."
        pane.help = qtTrId("Privacy_HelpListenEvent.linux");
        return pane;
    }
    return std::nullopt;
}

void Permissions::openPrivacyPane(const QString& anchor) {
    const std::optional<PrivacyPane> pane = privacyPane(anchor, desktop);
    if (!pane) return;
    if (!pane->program.isEmpty() && launch && launch(pane->program, pane->arguments)) return;

    const QString name = anchor.toLower().remove(QStringLiteral("privacy_"));
    if (!QDir().mkpath(helpDirectory)) return;
    QSaveFile file(helpDirectory + QStringLiteral("/privacy-%1.html").arg(name));
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(helpPage(*pane).toUtf8());
    if (!file.commit()) return;
    if (openUrl) openUrl(QUrl::fromLocalFile(file.fileName()));
}
