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
    const quint64 generation = ++generation_;
    renewScope();
    settings = VoiceSettings::read(services.preferences);
    setRunning(action);
    resetState();

    target = InsertionTarget::capture(services.windows, services.accessibility);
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

    const std::optional<QString> stored = services.keys.read();
    if (!stored || stored->isEmpty()) {
        fail(OpenAIProblem{ProblemKind::noKey});
        return;
    }
    key = *stored;
    model.setPhase(CapsuleModel::Phase::listening);

    services.permissions.askMicrophone(scope, [this, generation](bool granted) {
        if (!current(generation)) return;
        if (!granted) {
            fail(OpenAIProblem{ProblemKind::noMicrophone});
            return;
        }
        if (!running_ || stopped) return;
        startRecording(generation);
        if (current(generation)) connect(generation);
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
    sinceCommit = 0;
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
    const bool turnEnded = activity.feed(chunk);
    capsule_.model()->push(activity.level);
    if (!realtime || !realtimeReady) return;
    realtime->append(chunk);
    sinceCommit += chunk.size();
    if (turnEnded && sinceCommit >= 1 && !stopped) {
        realtime->commit();
        sinceCommit = 0;
    }
}

void DictationController::connect(quint64 generation) {
    realtime =
        std::make_unique<RealtimeTranscriber>(services.network, services.openAI.apiBase(), services.clock);
    realtime->onEvent = [this, generation](const RealtimeEvent& event) { received(event, generation); };
    realtime->onEnd = [this, generation](const std::optional<OpenAIProblem>& problem) {
        if (current(generation) && problem) realtimeFailed = true;
    };
    realtime->connect(key, [this, generation](std::optional<OpenAIProblem> problem) {
        // The transcriber is ours until `end`, and never calls back after it was closed.
        if (!current(generation)) return;
        if (!problem) {
            if (!recording.isEmpty()) {
                realtime->append(recording);
                sinceCommit = recording.size();
            }
            realtimeReady = true;
            if (stopped) finishRealtime(generation);
            return;
        }
        if (stopsOnConnect(problem->kind)) {
            fail(*problem);
            return;
        }
        realtimeFailed = true;
        if (stopped) {
            liveDone = true;
            complete(generation);
        }
    });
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
    else if (const auto* committed = std::get_if<RealtimeEvent::Committed>(&event.value))
        assembler.committed(committed->item);
    else if (const auto* failed = std::get_if<RealtimeEvent::ItemFailed>(&event.value))
        pieces = assembler.itemFailed(failed->item);
    for (const QString& piece : pieces)
        joiner.add(piece);

    capsule_.model()->setWords(liveText());
    if (capsule_.model()->isCard()) capsule_.layout();
    if (stopped && assembler.allReleased()) {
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
        if (realtime) realtime->commit();
        sinceCommit = 0;
    }
    if (assembler.allReleased() && recording.size() < shortestFinalPass) {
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
    if (recording.size() < shortestFinalPass) {
        finalResult = FinalPass::Result(QString());
        return;
    }
    const std::optional<QByteArray> wav = AudioFormat::wav(recording);
    if (!wav) {
        finalResult = FinalPass::Result(OpenAIProblem{ProblemKind::other});
        return;
    }
    OpenAIClient& client = services.openAI;
    auto operation = [&client, wav = *wav, key = key, language = settings.spokenLanguage](
                         QObject* context, std::function<void(FinalPass::Result)> done) {
        client.transcribe(wav, key, language, context, std::move(done));
    };
    FinalPass::run(services.clock, FinalPass::timeout, scope, operation,
                   [this, generation](FinalPass::Result result) {
                       if (!current(generation)) return;
                       finalResult = std::move(result);
                       complete(generation);
                   });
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
    translating = services.openAI.translate(
        text, settings.target, key, scope, [this, generation](OpenAIResult<QString> result) {
            translating = nullptr;
            if (!current(generation)) return;
            if (const auto* problem = std::get_if<OpenAIProblem>(&result)) {
                fail(*problem);
                return;
            }
            const QString& translation = std::get<QString>(result);
            capsule_.model()->setTranslation(CapsuleModel::lastLines(translation, shownTranslation));
            type(translation);
            done(generation);
        });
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
    if (capsule_.model()->phase() != CapsuleModel::Phase::error) capsule_.hide(doneFade);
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
