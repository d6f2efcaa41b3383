#include "DictationController.h"

#include "AudioFormat.h"
#include "AudioRecorder.h"
#include "OpenAIClient.h"
#include "Permissions.h"
#include "PreferencesStore.h"
#include "RealtimeTranscriber.h"
#include "SecretStore.h"
#include "ShortcutTracker.h"
#include "TextInserter.h"

#include <QCoreApplication>

namespace {

DictationController* sharedController = nullptr;

bool stopsOnConnect(ProblemKind kind) {
    return kind == ProblemKind::badKey || kind == ProblemKind::quota || kind == ProblemKind::noAccess;
}

bool stopsOnErrorEvent(ProblemKind kind) {
    return stopsOnConnect(kind) || kind == ProblemKind::rateLimit;
}

// Trims white space at both ends but keeps line breaks, which the user may want to copy.
QString trimKeepingLineBreaks(const QString& text) {
    auto blank = [](QChar c) { return c.isSpace() && c != u'\n' && c != u'\r'; };
    qsizetype from = 0, to = text.size();
    while (from < to && blank(text[from]))
        ++from;
    while (to > from && blank(text[to - 1]))
        --to;
    return text.mid(from, to - from);
}

} // namespace

DictationController::DictationController(Services services, QObject* parent)
    : QObject(parent), services(std::move(services)),
      settings(VoiceSettings::read(this->services.preferences)), scope(new QObject(this)) {}

// The recorder and the transcriber end their recording and connection as they are destroyed.
DictationController::~DictationController() {
    if (sharedController == this) sharedController = nullptr;
}

DictationController& DictationController::shared() {
    Q_ASSERT(sharedController);
    return *sharedController;
}

void DictationController::setShared(DictationController* controller) {
    sharedController = controller;
}

void DictationController::start(VoiceAction action) {
    if (running_) return;
    // Behind a screen locker or a password prompt the press was meant for them: nothing starts, and
    // the shortcut forgets it so that the release or the next tap is not taken as a finish.
    if (services.windows.secureInputActive()) {
        if (services.tracker) services.tracker->reset();
        return;
    }
    const quint64 generation = ++generation_;
    renewScope();
    settings = VoiceSettings::read(services.preferences);
    setRunning(action);
    resetState();

    // Only the window now; the focused element and the key may take the other application or the
    // keyring a while to tell, so they are asked for once the microphone runs.
    target = InsertionTarget::captureWindow(services.windows);
    capsule_.targetWindow = target ? target->windowFrame : std::nullopt;

    CapsuleModel& model = *capsule_.model();
    model.setLevels(CapsuleModel::silentLevels());
    model.setWords({});
    model.setTranslation({});
    model.setProblem(std::nullopt);
    model.setTextToCopy({});
    model.setAction(action);
    model.setTarget(settings.target);
    model.setShowWords(settings.showWords);
    model.setPhase(CapsuleModel::Phase::listening);

    services.permissions.askMicrophone(scope, [this, generation](bool granted) {
        if (!current(generation)) return;
        if (!granted) {
            fail(OpenAIProblem{ProblemKind::noMicrophone});
            return;
        }
        if (!running_ || stopped) return;
        startRecording(generation);
        if (!current(generation)) return;
        // Chunks recorded meanwhile wait in the event queue and in `recording`.
        if (target) target->findElement(services.accessibility);
        std::optional<QString> stored = services.keys.read();
        if (!stored || stored->isEmpty()) {
            fail(OpenAIProblem{ProblemKind::noKey});
            return;
        }
        key.assign(*stored);
        connect(generation);
    });
    if (capsule_.panel()) {
        // Also drops a fade-out of the previous run before it can reset the model.
        capsule_.show();
        return;
    }
    // Building the panel takes tens of milliseconds: queued behind a microphone answer that is
    // already known, so that the first recording does not wait for it.
    QMetaObject::invokeMethod(
        scope,
        [this, generation] {
            if (current(generation) && running_) capsule_.show();
        },
        Qt::QueuedConnection);
}

void DictationController::resetState() {
    activity = VoiceActivity();
    assembler = TranscriptAssembler();
    joiner = TranscriptJoiner();
    output = TranscriptJoiner();
    recording.clear();
    recorded = 0;
    sinceCommit = 0;
    commitsSent = commitsConfirmed = 0;
    realtimeReady = realtimeFailed = false;
    failedText.clear();
    delivered.clear();
    stopped = false;
    translating = nullptr;
    finalResult.reset();
    liveDone = completed = false;
    liveTimeout.reset();
}

void DictationController::startRecording(quint64 generation) {
    auto created = services.makeRecorder();
    QPointer<DictationController> self(this);
    created->onChunk = [self, generation](const QByteArray& chunk) {
        // On the audio thread: nothing of ours may be touched here.
        QMetaObject::invokeMethod(
            self.data(), [self, chunk, generation] { self->take(chunk, generation); }, Qt::QueuedConnection);
    };
    if (auto problem = created->start(settings.microphone)) {
        const QString detail = problem->detail.value_or(problem->message());
        fail(OpenAIProblem{ProblemKind::noMicrophone, std::nullopt, std::nullopt, detail});
        return;
    }
    recorder = std::move(created);
}

void DictationController::take(const QByteArray& chunk, quint64 generation) {
    if (!current(generation)) return;
    recording.append(chunk);
    recorded += chunk.size();
    const bool turnEnded = activity.feed(chunk);
    capsule_.model()->push(activity.level);
    if (realtime && realtimeReady) {
        realtime->append(chunk);
        sinceCommit += chunk.size();
        if (turnEnded && sinceCommit >= 1 && !stopped) {
            realtime->commit();
            ++commitsSent;
            sinceCommit = 0;
        }
    }
    if (recorded >= longestRecording && !stopped) finish();
}

void DictationController::connect(quint64 generation) {
    realtime =
        std::make_unique<RealtimeTranscriber>(services.network, services.openAI.apiBase(), services.clock);
    realtime->onEvent = [this, generation](const RealtimeEvent& event) { received(event, generation); };
    realtime->onEnd = [this, generation](const std::optional<OpenAIProblem>& problem) {
        if (!current(generation)) return;
        if (problem) realtimeFailed = true;
        // Nothing more will be heard on this connection.
        if (stopped) {
            liveDone = true;
            complete(generation);
        }
    };
    QString secret = key.reveal();
    realtime->connect(secret, [this, generation](std::optional<OpenAIProblem> problem) {
        // The transcriber is ours until `end`, and never calls back after it was closed.
        if (!current(generation)) return;
        if (!problem) {
            if (!recording.isEmpty()) {
                realtime->append(recording);
                sinceCommit = recording.size();
            }
            realtimeReady = true;
            if (stopped) {
                releaseRecording();
                finishRealtime(generation);
            }
            return;
        }
        if (stopsOnConnect(problem->kind)) {
            fail(*problem);
            return;
        }
        realtimeFailed = true;
        if (stopped) {
            releaseRecording();
            liveDone = true;
            complete(generation);
        }
    });
    SecretKey::wipe(secret);
}

void DictationController::received(const RealtimeEvent& event, quint64 generation) {
    if (!current(generation)) return;
    if (const auto* error = std::get_if<RealtimeEvent::Error>(&event.value)) {
        const ProblemKind kind = OpenAIProblem::fromCode(error->code).value_or(ProblemKind::other);
        if (stopsOnErrorEvent(kind)) fail(OpenAIProblem{kind, std::nullopt, error->code, error->message});
        return;
    }

    QStringList pieces;
    if (const auto* delta = std::get_if<RealtimeEvent::Delta>(&event.value))
        assembler.delta(delta->item, delta->text);
    else if (const auto* done = std::get_if<RealtimeEvent::Completed>(&event.value))
        pieces = assembler.completed(done->item, done->transcript);
    else if (const auto* committed = std::get_if<RealtimeEvent::Committed>(&event.value)) {
        assembler.committed(committed->item);
        ++commitsConfirmed;
    } else if (const auto* failed = std::get_if<RealtimeEvent::ItemFailed>(&event.value))
        pieces = assembler.itemFailed(failed->item);
    for (const QString& piece : pieces)
        joiner.add(piece);

    capsule_.model()->setWords(liveTail(shownWords));
    if (capsule_.model()->isCard()) capsule_.layout();
    if (stopped && liveComplete()) {
        liveDone = true;
        complete(generation);
    }
}

QString DictationController::liveText() const {
    const QString live = assembler.live();
    if (joiner.text().isEmpty()) return live;
    if (live.isEmpty()) return joiner.text();
    return joiner.text() + u' ' + live;
}

QString DictationController::liveTail(qsizetype characters) const {
    const QString live = assembler.liveTail(characters);
    const qsizetype room = characters - live.size() - 1;
    if (room <= 0 || joiner.text().isEmpty()) return live;
    const QString finished = joiner.text().right(room);
    if (live.isEmpty()) return finished;
    return finished + u' ' + live;
}

bool DictationController::holdsNothing() const {
    return recording.isEmpty() && key.isEmpty() && joiner.text().isEmpty() && output.text().isEmpty() &&
           assembler.isEmpty() && delivered.isEmpty() && failedText.isEmpty();
}

bool DictationController::liveComplete() const {
    return commitsConfirmed >= commitsSent && assembler.allReleased();
}

void DictationController::releaseRecording() {
    recording = QByteArray();
}

void DictationController::finish() {
    if (!running_ || stopped) return;
    stopped = true;
    const quint64 generation = generation_;
    if (recorder) {
        stopRecorder();
        // The last chunks may still wait in the event queue; the final pass needs all of them.
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
    if (!current(generation)) return;
    if (capsule_.model()->phase() == CapsuleModel::Phase::listening)
        capsule_.model()->setPhase(CapsuleModel::Phase::finishing);
    startFinalPass(generation);

    if (realtimeFailed || !realtime) {
        // Without a connection (also when released before the microphone answered) nothing more
        // will be heard: the final pass alone decides.
        if (current(generation)) {
            liveDone = true;
            complete(generation);
        }
    } else if (realtimeReady) {
        finishRealtime(generation);
    }
}

void DictationController::finishRealtime(quint64 generation) {
    if (sinceCommit > 0) {
        if (realtime) {
            realtime->commit();
            ++commitsSent;
        }
        sinceCommit = 0;
    }
    // A tap too short to transcribe: what is known is all there is.
    if (assembler.allReleased() && recorded < shortestFinalPass) {
        if (current(generation)) {
            liveDone = true;
            complete(generation);
        }
        return;
    }
    liveTimeout = services.clock.wait(liveWait, scope, [this, generation] {
        if (!current(generation)) return;
        liveDone = true;
        complete(generation);
    });
}

void DictationController::startFinalPass(quint64 generation) {
    if (recorded < shortestFinalPass) {
        finalResult = FinalPass::Result(QString());
        return;
    }
    std::optional<QByteArray> wav = AudioFormat::wav(recording);
    // The realtime backlog may still need the audio while the connection opens.
    if (realtimeReady || realtimeFailed || !realtime) releaseRecording();
    if (!wav) {
        finalResult = FinalPass::Result(OpenAIProblem{ProblemKind::other});
        return;
    }
    OpenAIClient& client = services.openAI;
    QString secret = key.reveal();
    // The WAV file leaves the operation as soon as the request holds its form, so no further copy
    // of the recording stays behind.
    auto operation = [&client, wav = std::move(*wav), &secret, language = settings.spokenLanguage](
                         QObject* context, std::function<void(FinalPass::Result)> done) mutable {
        const QByteArray file = std::move(wav);
        client.transcribe(file, secret, language, context, std::move(done));
    };
    FinalPass::run(services.clock, FinalPass::timeout, scope, std::move(operation),
                   [this, generation](FinalPass::Result result) {
                       if (!current(generation)) return;
                       finalResult = std::move(result);
                       complete(generation);
                   });
    SecretKey::wipe(secret);
}

void DictationController::complete(quint64 generation) {
    if (!current(generation) || !running_ || completed) return;
    if (!finalResult) return;
    const QString* finalText = std::get_if<QString>(&*finalResult);
    const QString text = finalText ? *finalText : QString();
    if (text.isEmpty() && !liveDone) return;
    completed = true;
    liveTimeout.reset();

    delivered = text.isEmpty() ? liveText() : text;
    if (!delivered.isEmpty()) {
        deliver(delivered, generation);
        done(generation);
        return;
    }
    const auto* problem = std::get_if<OpenAIProblem>(&*finalResult);
    if (problem && realtimeFailed) {
        fail(*problem);
        return;
    }
    done(generation);
}

void DictationController::deliver(const QString& text, quint64 generation) {
    if (running_ != VoiceAction::translate) {
        type(text);
        return;
    }
    QString secret = key.reveal();
    translating = services.openAI.translate(
        text, settings.target, secret, scope, [this, generation](OpenAIResult<QString> result) {
            translating = nullptr;
            if (!current(generation)) return;
            if (const auto* problem = std::get_if<OpenAIProblem>(&result)) {
                fail(*problem);
                return;
            }
            const QString& translation = std::get<QString>(result);
            if (translation.trimmed().isEmpty()) {
                // Nothing to type, but the words must not be lost: the card offers the transcript.
                fail(OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                                   //: Detail of a problem, in brackets
                                   //% "the translation was empty"
                                   qtTrId("Problem_EmptyTranslation")});
                return;
            }
            capsule_.model()->setTranslation(CapsuleModel::lastLines(translation, shownTranslation));
            type(translation);
            done(generation);
        });
    SecretKey::wipe(secret);
}

void DictationController::type(const QString& text) {
    const QString piece = output.add(text);
    if (piece.isEmpty()) return;
    if (!failedText.isEmpty()) {
        failedText += piece;
        capsule_.model()->setTextToCopy(failedText);
        return;
    }
    if (!target) {
        cantType(piece);
        return;
    }
    TextInserter inserter(services.windows, services.accessibility);
    // What reached the target before typing stopped must not be offered again.
    const TextInserter::Result result = inserter.insert(piece, *target);
    if (result.outcome == TextInserter::Outcome::failed) cantType(result.untyped);
}

void DictationController::cantType(const QString& text) {
    failedText = trimKeepingLineBreaks(text);
    CapsuleModel& model = *capsule_.model();
    model.setTextToCopy(failedText);
    model.setProblem(OpenAIProblem{ProblemKind::cantType});
    model.setPhase(CapsuleModel::Phase::error);
    capsule_.show();
}

void DictationController::done(quint64 generation) {
    if (!current(generation) || !running_) return;
    // A translation still running calls back here when it has typed its text.
    if (translating) return;
    end();
    if (capsule_.model()->phase() != CapsuleModel::Phase::error)
        capsule_.hide(doneFade);
    else
        // The card offers its own copy; the live words behind it go.
        capsule_.model()->setWords({});
}

void DictationController::end() {
    if (realtime) {
        realtime->close();
        // We may be inside one of its callbacks.
        realtime.release()->deleteLater();
    }
    setRunning(std::nullopt);
    if (services.tracker) services.tracker->reset();
    key.clear();
    // Nothing of what was said stays once the card, if any, has its copy.
    releaseRecording();
    assembler = TranscriptAssembler();
    joiner = TranscriptJoiner();
    output = TranscriptJoiner();
    delivered.clear();
    failedText.clear();
    liveTimeout.reset();
}

void DictationController::fail(const OpenAIProblem& problem) {
    ++generation_;
    renewScope();
    stopRecorder();
    // Once the text to deliver is known, it is what the user must not lose.
    const QString heard = delivered.isEmpty() ? liveText() : delivered;
    end();
    CapsuleModel& model = *capsule_.model();
    model.setProblem(problem);
    model.setTextToCopy(heard);
    model.setWords({});
    model.setPhase(CapsuleModel::Phase::error);
    capsule_.show();
}

void DictationController::cancel(double fade) {
    if (!running_) return;
    ++generation_;
    renewScope();
    stopRecorder();
    if (translating) translating->cancel();
    translating = nullptr;
    end();
    capsule_.hide(fade);
}

void DictationController::startFromMenu(VoiceAction action) {
    if (services.tracker) services.tracker->active = action;
    menuStart = services.clock.wait(menuDelay, this, [this, action] { start(action); });
}

void DictationController::stopRecorder() {
    if (!recorder) return;
    recorder->stop();
    // Its connection to the sound server closes meanwhile; nothing needs to wait for that. Owned by
    // the controller until then, so that it is joined even when no event loop runs again.
    AudioRecorder* closing = recorder.release();
    closing->setParent(this);
    closing->deleteLater();
}

void DictationController::setRunning(std::optional<VoiceAction> action) {
    if (running_ == action) return;
    running_ = action;
    emit runningChanged();
}

void DictationController::renewScope() {
    // Deleted later: a callback of one of its requests may be on the stack.
    scope->deleteLater();
    scope = new QObject(this);
}
