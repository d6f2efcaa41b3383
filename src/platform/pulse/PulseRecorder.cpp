#include "PulseRecorder.h"

#include "AudioChunker.h"
#include "AudioFormat.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/stream.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

namespace {

constexpr const char* applicationName = "Quiblo Vazud";

// 50 ms: the server sends audio twice per chunk, so the first chunk leaves about 100 ms after start.
constexpr uint32_t fragmentBytes = AudioChunker::chunkSize / 2;

// What a stop waits for beyond the source's own latency and fragment: the server's wake-up and the
// way to us. Even a source that holds seconds back never keeps the caller longer than the cap.
constexpr std::chrono::milliseconds drainMargin{200};
constexpr std::chrono::milliseconds maxDrain{2500};
// How long a stop waits for the server to say how much audio it still holds.
constexpr std::chrono::milliseconds timingTimeout{500};
// Less audio than this still on the server is not waited for: the moment of the release is itself
// known no better, as a USB keyboard reports its keys every 1 to 10 ms.
constexpr pa_usec_t negligibleTailUsec = 2000;

const pa_sample_spec recordSpec{PA_SAMPLE_S16LE, AudioFormat::sampleRate, 1};

OpenAIProblem noMicrophone() {
    return OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt, QStringLiteral("no microphone")};
}

OpenAIProblem serverProblem(int error) {
    return OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt,
                         QString::fromUtf8(pa_strerror(error))};
}

bool isMonitor(const pa_source_info& info) {
    return info.monitor_of_sink != PA_INVALID_INDEX;
}

pa_context* newContext(pa_mainloop* loop) {
    return pa_context_new(pa_mainloop_get_api(loop), applicationName);
}

// Without autospawn a missing server fails at once instead of starting a daemon behind the user's back.
bool connectContext(pa_context* context) {
    return pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
}

void releaseContext(pa_context* context) {
    if (!context) return;
    pa_context_set_state_callback(context, nullptr, nullptr);
    pa_context_disconnect(context);
    pa_context_unref(context);
}

// The context keeps its own reference to a running operation; ours is not needed.
void forget(pa_operation* operation) {
    if (operation) pa_operation_unref(operation);
}

} // namespace

// Everything the audio thread owns. The caller's thread only creates it, flags `stopRequested`, wakes
// the loop and, after joining the thread, frees it.
struct PulseRecorder::Session {
    enum class Outcome { pending, started, failed, abandoned };

    QByteArray requestedSource;
    pa_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    AudioChunker chunker;

    std::atomic<bool> stopRequested = false;
    // Written once by the thread (started or failed) or by the caller giving up (abandoned).
    std::atomic<Outcome> outcome = Outcome::pending;
    std::optional<OpenAIProblem> failure;
    std::promise<void> settled;
    bool settledSignalled = false;
    std::atomic<bool> flushOnStop = true;
    // Set once no chunk can follow; closing the stream comes after it.
    std::promise<void> flushed;

    // Stream bytes taken from the server so far, holes included.
    int64_t consumed = 0;
    // Once a stop has asked the server, the stream position of the moment of the stop: nothing after
    // it belongs to the recording.
    std::optional<int64_t> endPosition;

    ~Session() {
        if (loop) pa_mainloop_free(loop);
    }

    void run();
    void settle(std::optional<OpenAIProblem> problem);
    void contextChanged();
    void lookUpDefaultSource();
    void record(const char* sourceName);
    void streamChanged();
    void read();
    void drain();
    void dispatchArrived();
    bool iterateUntil(std::chrono::steady_clock::time_point deadline);
    void close();
};

void PulseRecorder::Session::run() {
    pthread_setname_np(pthread_self(), "vazud-audio");
    context = newContext(loop);
    if (!context) {
        settle(serverProblem(PA_ERR_INTERNAL));
    } else {
        pa_context_set_state_callback(
            context, [](pa_context*, void* self) { static_cast<Session*>(self)->contextChanged(); }, this);
        if (!connectContext(context)) settle(serverProblem(pa_context_errno(context)));
    }
    while (!stopRequested.load()) {
        if (pa_mainloop_iterate(loop, 1, nullptr) < 0) break;
    }
    if (outcome.load() == Outcome::pending) settle(serverProblem(PA_ERR_INTERNAL));
    if (outcome.load() == Outcome::started && flushOnStop.load()) {
        drain();
        chunker.finish();
    }
    flushed.set_value();
    close();
}

void PulseRecorder::Session::settle(std::optional<OpenAIProblem> problem) {
    if (settledSignalled) return;
    settledSignalled = true;
    auto expected = Outcome::pending;
    if (problem) {
        failure = std::move(problem);
        outcome.compare_exchange_strong(expected, Outcome::failed);
    } else {
        outcome.compare_exchange_strong(expected, Outcome::started);
    }
    settled.set_value();
}

void PulseRecorder::Session::contextChanged() {
    switch (pa_context_get_state(context)) {
    case PA_CONTEXT_READY:
        if (requestedSource.isEmpty()) {
            lookUpDefaultSource();
            return;
        }
        forget(pa_context_get_source_info_by_name(
            context, requestedSource.constData(),
            [](pa_context*, const pa_source_info* info, int eol, void* self) {
                auto* session = static_cast<Session*>(self);
                // A name the server does not know ends the list with an error: the default is used.
                if (info) {
                    session->record(info->name);
                } else if (eol != 0 && !session->stream) {
                    session->lookUpDefaultSource();
                }
            },
            this));
        return;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED:
        settle(serverProblem(pa_context_errno(context)));
        return;
    default:
        return;
    }
}

void PulseRecorder::Session::lookUpDefaultSource() {
    forget(pa_context_get_server_info(
        context,
        [](pa_context* context, const pa_server_info* server, void* self) {
            auto* session = static_cast<Session*>(self);
            if (!server || !server->default_source_name || !*server->default_source_name) {
                session->settle(noMicrophone());
                return;
            }
            forget(pa_context_get_source_info_by_name(
                context, server->default_source_name,
                [](pa_context*, const pa_source_info* info, int eol, void* self) {
                    auto* session = static_cast<Session*>(self);
                    if (info && !isMonitor(*info)) {
                        session->record(info->name);
                    } else if (!session->stream && (info || eol != 0)) {
                        // A server without capture hardware offers an output's monitor as default.
                        session->settle(noMicrophone());
                    }
                },
                session));
        },
        this));
}

void PulseRecorder::Session::record(const char* sourceName) {
    if (stream || settledSignalled) return;
    stream = pa_stream_new(context, "Dictation", &recordSpec, nullptr);
    if (!stream) {
        settle(serverProblem(pa_context_errno(context)));
        return;
    }
    pa_stream_set_state_callback(
        stream, [](pa_stream*, void* self) { static_cast<Session*>(self)->streamChanged(); }, this);
    pa_stream_set_read_callback(
        stream, [](pa_stream*, size_t, void* self) { static_cast<Session*>(self)->read(); }, this);
    pa_buffer_attr attributes{};
    attributes.maxlength = static_cast<uint32_t>(-1);
    attributes.tlength = static_cast<uint32_t>(-1);
    attributes.prebuf = static_cast<uint32_t>(-1);
    attributes.minreq = static_cast<uint32_t>(-1);
    attributes.fragsize = fragmentBytes;
    if (pa_stream_connect_record(stream, sourceName, &attributes, PA_STREAM_ADJUST_LATENCY) < 0)
        settle(serverProblem(pa_context_errno(context)));
}

void PulseRecorder::Session::streamChanged() {
    switch (pa_stream_get_state(stream)) {
    case PA_STREAM_READY:
        settle(std::nullopt);
        return;
    case PA_STREAM_FAILED:
    case PA_STREAM_TERMINATED:
        // After a start this is a source that went away for good: the recording simply ends.
        settle(serverProblem(pa_context_errno(context)));
        return;
    default:
        return;
    }
}

void PulseRecorder::Session::read() {
    const bool deliver = outcome.load() == Outcome::started;
    while (pa_stream_readable_size(stream) > 0) {
        const void* data = nullptr;
        size_t size = 0;
        if (pa_stream_peek(stream, &data, &size) < 0 || size == 0) return;
        auto wanted = static_cast<int64_t>(size);
        if (endPosition) wanted = std::clamp<int64_t>(*endPosition - consumed, 0, wanted);
        // A hole (no data for this stretch) is skipped.
        if (data && deliver && wanted > 0) chunker.append(static_cast<const char*>(data), wanted);
        consumed += static_cast<int64_t>(size);
        pa_stream_drop(stream);
    }
}

// The source hands audio over in fragments, and a microphone's driver holds what it captured since its
// last wake-up: at the stop the last syllable is often still on the server. Ask how far the capture
// has got, then read until that point has arrived.
void PulseRecorder::Session::drain() {
    dispatchArrived();
    if (!stream || pa_stream_get_state(stream) != PA_STREAM_READY) return;

    // Answered in order with the audio, so in the callback everything the server sent before it has
    // been taken: our position and the server's latency then describe the same moment.
    struct Request {
        Session* session;
        bool answered = false;
        pa_usec_t latency = 0;
    } request{this};
    pa_operation* operation = pa_stream_update_timing_info(
        stream,
        [](pa_stream* stream, int success, void* data) {
            auto* request = static_cast<Request*>(data);
            request->answered = true;
            pa_usec_t latency = 0;
            int negative = 0;
            if (!success || pa_stream_get_latency(stream, &latency, &negative) < 0) return;
            request->latency = negative ? 0 : latency;
            request->session->endPosition =
                request->session->consumed +
                static_cast<int64_t>(pa_usec_to_bytes(request->latency, &recordSpec));
        },
        &request);
    if (!operation) return;
    const auto timingDeadline = std::chrono::steady_clock::now() + timingTimeout;
    while (!request.answered && iterateUntil(timingDeadline)) {
    }
    // Nothing may call back into this frame once it has returned.
    if (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) pa_operation_cancel(operation);
    pa_operation_unref(operation);
    if (!endPosition) return;
    const pa_usec_t latency = request.latency;
    if (latency < negligibleTailUsec) {
        dispatchArrived();
        return;
    }

    // The held audio comes with the source's next fragment at the latest.
    pa_usec_t fragment = 0;
    if (const pa_buffer_attr* attributes = pa_stream_get_buffer_attr(stream))
        fragment = pa_bytes_to_usec(attributes->fragsize, &recordSpec);
    const auto wait = std::min<std::chrono::microseconds>(
        std::chrono::microseconds(latency + fragment) + drainMargin, maxDrain);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (consumed < *endPosition && stream && pa_stream_get_state(stream) == PA_STREAM_READY) {
        if (!iterateUntil(deadline)) break;
    }
}

// Hands on what has already reached this process, without waiting for more.
void PulseRecorder::Session::dispatchArrived() {
    for (int i = 0; i < 8; ++i) {
        if (pa_mainloop_iterate(loop, 0, nullptr) <= 0) return;
    }
}

// One round of the loop, waiting no later than the deadline. False once the deadline has passed or
// the loop failed.
bool PulseRecorder::Session::iterateUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    return pa_mainloop_prepare(loop, static_cast<int>(left.count())) >= 0 && pa_mainloop_poll(loop) >= 0 &&
           pa_mainloop_dispatch(loop) >= 0;
}

void PulseRecorder::Session::close() {
    if (stream) {
        pa_stream_set_read_callback(stream, nullptr, nullptr);
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
    releaseContext(context);
    context = nullptr;
}

PulseRecorder::PulseRecorder(QObject* parent) : AudioRecorder(parent) {}

PulseRecorder::~PulseRecorder() {
    shutdown();
}

std::optional<OpenAIProblem> PulseRecorder::start(const QString& microphoneId) {
    shutdown();
    auto session = std::make_unique<Session>();
    session->loop = pa_mainloop_new();
    if (!session->loop) return serverProblem(PA_ERR_INTERNAL);
    session->requestedSource = microphoneId.toUtf8();
    session->chunker.onChunk = onChunk;
    auto settled = session->settled.get_future();

    m_session = std::move(session);
    m_thread = std::thread([session = m_session.get()] { session->run(); });

    // A server that accepts the connection and then never answers must not freeze the caller.
    settled.wait_for(serverTimeout);
    auto expected = Session::Outcome::pending;
    if (m_session->outcome.compare_exchange_strong(expected, Session::Outcome::abandoned)) {
        shutdown();
        return serverProblem(PA_ERR_TIMEOUT);
    }
    if (expected == Session::Outcome::started) return std::nullopt;
    auto problem = m_session->failure;
    shutdown();
    return problem;
}

void PulseRecorder::stop() {
    if (!m_session || !m_thread.joinable() || m_session->stopRequested.load()) return;
    auto flushed = m_session->flushed.get_future();
    m_session->flushOnStop.store(true);
    m_session->stopRequested.store(true);
    pa_mainloop_wakeup(m_session->loop);
    // Disconnecting from the server takes a few milliseconds more; the destructor waits for that.
    flushed.wait();
}

void PulseRecorder::shutdown() {
    if (!m_session) return;
    if (m_thread.joinable()) {
        // After `stop` the flush is done or under way; otherwise the unfinished chunk is dropped.
        if (!m_session->stopRequested.load()) m_session->flushOnStop.store(false);
        m_session->stopRequested.store(true);
        pa_mainloop_wakeup(m_session->loop);
        m_thread.join();
    }
    m_session.reset();
}

QList<Microphone> PulseRecorder::microphones() {
    struct Query {
        QList<Microphone> found;
        bool done = false;
    } query;

    pa_mainloop* loop = pa_mainloop_new();
    if (!loop) return {};
    pa_context* context = newContext(loop);
    if (context) {
        pa_context_set_state_callback(
            context,
            [](pa_context* context, void* data) {
                auto* query = static_cast<Query*>(data);
                switch (pa_context_get_state(context)) {
                case PA_CONTEXT_READY:
                    forget(pa_context_get_source_info_list(
                        context,
                        [](pa_context*, const pa_source_info* info, int eol, void* data) {
                            auto* query = static_cast<Query*>(data);
                            if (eol != 0) {
                                query->done = true;
                            } else if (info && !isMonitor(*info)) {
                                const char* description = info->description ? info->description : info->name;
                                query->found.append(Microphone{QString::fromUtf8(info->name),
                                                               QString::fromUtf8(description)});
                            }
                        },
                        query));
                    return;
                case PA_CONTEXT_FAILED:
                case PA_CONTEXT_TERMINATED:
                    query->found.clear();
                    query->done = true;
                    return;
                default:
                    return;
                }
            },
            &query);
        if (!connectContext(context)) query.done = true;

        const auto deadline = std::chrono::steady_clock::now() + serverTimeout;
        while (!query.done) {
            const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 ||
                pa_mainloop_poll(loop) < 0 || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        if (!query.done) query.found.clear();
        releaseContext(context);
    }
    pa_mainloop_free(loop);
    return query.found;
}
