#pragma once

#include "CapsuleController.h"
#include "Clock.h"
#include "FinalPass.h"
#include "InsertionTarget.h"
#include "OpenAIProblem.h"
#include "RealtimeEvent.h"
#include "SecretKey.h"
#include "Shortcut.h"
#include "TranscriptAssembler.h"
#include "TranscriptJoiner.h"
#include "VoiceActivity.h"
#include "VoiceSettings.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Accessibility;
class AudioRecorder;
class NetworkThread;
class OpenAIClient;
class OpenAIRequest;
class Permissions;
class PreferencesStore;
class RealtimeTranscriber;
class SecretStore;
class ShortcutTracker;
class WindowSystem;

// Drives one dictation at a time, from the shortcut press to the typed text: it captures where the
// text goes, records, streams to the realtime transcription while the user speaks, and on finish
// reconciles the live transcript with the final pass over the whole recording. Everything runs on
// the main thread; a generation counter makes every late callback of an earlier dictation harmless.
class DictationController : public QObject {
    Q_OBJECT

public:
    // What the controller works with; the start-up code hands in the session's own services.
    struct Services {
        PreferencesStore& preferences;
        SecretStore& keys;
        Permissions& permissions;
        WindowSystem& windows;
        Accessibility& accessibility;
        OpenAIClient& openAI;
        NetworkThread& network;
        Clock& clock;
        // Cleared when a dictation ends so that a still-held key cannot finish the next one.
        ShortcutTracker* tracker = nullptr;
        // A new microphone capture per dictation.
        std::function<std::unique_ptr<AudioRecorder>()> makeRecorder;
    };

    // Below this much audio (0.1 s) the final pass is skipped.
    static constexpr qsizetype shortestFinalPass = 4800;
    static constexpr std::chrono::seconds liveWait{10};
    static constexpr std::chrono::milliseconds menuDelay{150};
    static constexpr double doneFade = 0.2;
    static constexpr int shownTranslation = 90;
    // A dictation finishes by itself at this much audio (500 s): the final pass's WAV file and its
    // form must stay under OpenAI's upload limit of 25 MB.
    static constexpr qsizetype longestRecording = 24'000'000;
    // The capsule shows only the last lines of the live words; it gets this tail of them, so that a
    // long dictation does not copy its whole text at every event.
    static constexpr qsizetype shownWords = 1000;

    explicit DictationController(Services services, QObject* parent = nullptr);
    ~DictationController() override;

    // The application's controller, made once by the start-up code.
    static DictationController& shared();
    static void setShared(DictationController* controller);

    // Ignored while a dictation runs.
    void start(VoiceAction action);
    // Stops recording and delivers; ignored when idle or already finishing.
    void finish();
    // Abandons the dictation; the capsule fades out over `fade` seconds. Ignored when idle.
    void cancel(double fade);
    // Starts after a short delay, and lets the shortcut finish it like one it started itself.
    void startFromMenu(VoiceAction action);

    std::optional<VoiceAction> running() const { return running_; }
    CapsuleController& capsule() { return capsule_; }
    // Nothing of a dictation is kept between dictations: no audio, no text, no key.
    bool holdsNothing() const;

signals:
    void runningChanged();

private:
    void resetState();
    bool current(quint64 generation) const { return generation == generation_; }
    void startRecording(quint64 generation);
    void take(const QByteArray& chunk, quint64 generation);
    void connect(quint64 generation);
    void received(const RealtimeEvent& event, quint64 generation);
    QString liveText() const;
    // The end of liveText(), at most about `characters` long.
    QString liveTail(qsizetype characters) const;
    // The live transcript holds everything committed so far.
    bool liveComplete() const;
    // Drops the audio once both the final pass and the realtime backlog have taken it.
    void releaseRecording();
    void finishRealtime(quint64 generation);
    void startFinalPass(quint64 generation);
    void complete(quint64 generation);
    void deliver(const QString& text, quint64 generation);
    void type(const QString& text);
    void cantType(const QString& text);
    void done(quint64 generation);
    void end();
    void fail(const OpenAIProblem& problem);
    void stopRecorder();
    void setRunning(std::optional<VoiceAction> action);
    // Aborts the requests and waits of the dictation before and opens a fresh scope for the next.
    void renewScope();

    Services services;

    std::optional<VoiceAction> running_;
    CapsuleController capsule_;
    std::unique_ptr<AudioRecorder> recorder;
    std::unique_ptr<RealtimeTranscriber> realtime;
    bool realtimeReady = false;
    bool realtimeFailed = false;
    VoiceActivity activity;
    TranscriptAssembler assembler;
    TranscriptJoiner joiner;
    QByteArray recording;
    // Bytes recorded in this dictation; `recording` itself is dropped once it has been sent.
    qsizetype recorded = 0;
    qsizetype sinceCommit = 0;
    // Commits sent, and the items the service has confirmed as committed: a commit's items exist
    // for the assembler only from its confirmation on.
    int commitsSent = 0;
    int commitsConfirmed = 0;
    std::optional<InsertionTarget> target;
    VoiceSettings settings;
    SecretKey key;
    quint64 generation_ = 0;
    QPointer<OpenAIRequest> translating;
    QString failedText;
    bool stopped = false;
    std::optional<FinalPass::Result> finalResult;
    bool liveDone = false;
    bool completed = false;
    TranscriptJoiner output;
    // The text chosen for delivery, kept so that a failed translation still offers it for copying.
    QString delivered;

    // Parent of this dictation's requests: replacing it cancels whatever is still in flight.
    QObject* scope = nullptr;
    std::unique_ptr<Clock::Wait> liveTimeout;
    std::unique_ptr<Clock::Wait> menuStart;
};
