#pragma once

#include "FakeOpenAI.h"

#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// The built application under the test desktop, talking to a fake OpenAI server, driven from outside
// as a user would drive it: keys through XTest, speech into the virtual microphone, and what it shows
// read back through the X server and the accessibility bus.
class DictationApp {
public:
    struct Options {
        FakeOpenAI::Options server;
        // The API key in the keyring when the app starts; absent: no key stored.
        std::optional<QString> key = QStringLiteral("sk-test");
        // Stored preferences, key -> value (for example "shortcutMode" -> "toggle").
        QVariantMap preferences;
        // Changes to the environment the app starts in (another desktop session, say).
        std::function<void(QProcessEnvironment&)> environment;
    };

    // The floating capsule as the X server shows it.
    struct Capsule {
        quint64 window = 0;
        QRect frame;
    };

    DictationApp();
    explicit DictationApp(Options options);
    ~DictationApp();
    DictationApp(const DictationApp&) = delete;
    DictationApp& operator=(const DictationApp&) = delete;

    FakeOpenAI& server() { return *server_; }

    // Starts the app and waits until its event loop runs and it has registered with the accessibility
    // bus, which happens after start-up has set up the shortcuts. False when it did not come up.
    bool start();
    qint64 pid() const { return process_.processId(); }
    // Writes a preference as another process would, while the app runs.
    void setPreference(const QString& key, const QVariant& value);
    bool running() const { return process_.state() == QProcess::Running; }
    // Ended by itself with exit code 0, not by a signal.
    bool exitedNormally() const {
        return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

    // The environment for windows the app types into: accessible, so that text can reach a captured
    // field after the user moved on.
    static QProcessEnvironment targetEnvironment();

    // Keys as another keyboard would send them (X keycodes, see ExternalKeyboard).
    static bool press(int keycode);
    static bool release(int keycode);
    static bool tap(int keycode);

    // Plays the test sentence into the virtual microphone and returns once it has played (about 5 s).
    static bool speak();
    // Starts playing it and returns at once; `waitForSpeech` waits for its end.
    void startSpeaking();
    bool waitForSpeech();

    // The app's override-redirect top-level window that is mapped now, if any.
    std::optional<Capsule> capsule() const;
    bool waitForCapsule(int milliseconds = 5000) const;
    bool waitForCapsuleGone(int milliseconds = 5000) const;
    // Waits for the capsule to be shown as a card (wider than the pill).
    std::optional<Capsule> waitForCard(int milliseconds = 5000) const;

    // The names and texts of every accessible object of the app, the card's message among them.
    QStringList accessibleTexts() const;
    // Waits until one of them contains `part`.
    bool waitForAccessibleText(const QString& part, int milliseconds = 5000) const;

    // POST requests to the file transcription endpoint so far.
    int transcriptionRequests() const;

private:
    Options options_;
    std::unique_ptr<FakeOpenAI> server_;
    QTemporaryDir config_;
    QProcess process_;
    QProcess speech_;
};
