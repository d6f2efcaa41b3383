#pragma once

#include <QObject>
#include <QPointer>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

class PreferencesStore;

// Where a privacy section of the settings points the user: the desktop's own settings page, or when
// the desktop has none for it, a short help text explaining the fix.
struct PrivacyPane {
    QString program;
    QStringList arguments;
    QString title;
    QString help;

    friend bool operator==(const PrivacyPane&, const PrivacyPane&) = default;
};

// The three privileges the application needs, as a plain Linux desktop grants them: typing into other
// applications needs the XTEST extension, observing keys needs a readable keyboard (see the key sources),
// recording needs a sound input that can be opened. Only "askedAccessibility" is stored.
class Permissions : public QObject {
    Q_OBJECT
public:
    // Answers, exactly once and on any thread, whether a sound input can be opened. The audio capture
    // provides it; without one the recorder reports a missing microphone itself.
    using MicrophoneProbe = std::function<void(std::function<void(bool)> answer)>;

    explicit Permissions(QObject* parent = nullptr);

    // Prompts at most once per installation while untrusted; the prompt is the help for Accessibility.
    void askAccessibilityOnce(PreferencesStore& store);
    bool isAccessibilityTrusted() const { return accessibilityTrusted && accessibilityTrusted(); }

    // The answer arrives on the main thread, later, and only while `context` still exists.
    void askMicrophone(QObject* context, std::function<void(bool)> done);

    // "Privacy_Microphone", "Privacy_Accessibility" or "Privacy_ListenEvent"; any other anchor opens
    // nothing.
    void openPrivacyPane(const QString& anchor);

    // `desktop` as in XDG_CURRENT_DESKTOP.
    static std::optional<PrivacyPane> privacyPane(const QString& anchor, const QString& desktop);

    // The system services below; tests replace them. Typing is allowed when the session's window
    // system can type; the owner, which has it, says so (unset: not allowed).
    std::function<bool()> accessibilityTrusted;
    MicrophoneProbe microphoneProbe;
    std::function<bool(const QString& program, const QStringList& arguments)> launch;
    std::function<bool(const QUrl&)> openUrl;
    QString desktop;
    // Where help pages are written.
    QString helpDirectory;
};
