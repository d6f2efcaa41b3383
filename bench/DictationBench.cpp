// Whole dictations of the built app against the fake OpenAI server, timed from outside. Needs the
// test desktop:
//   scripts/test-session build/dev/bench/bench_DictationBench
// Each of 20 dictations (QUIBLO_BENCH_DICTATIONS for fewer) holds Right Alt while the test sentence plays
// into the virtual microphone, then lets go; the final pass's text is typed into a line edit of another
// process. Counters (medians and maxima over the 20 runs, in milliseconds unless named otherwise):
//   typed         key release -> the last key the app typed handed out by the X server, less the time
//                 the fake server held the final pass (from the whole request read to the answer
//                 written); the iteration time
//   arrived       the same up to the line edit's last change instead
//   to_request    key release -> the final pass request fully received by the server
//   after_answer  final pass answer written -> the last key typed (reading, typing)
//   record_stream key press -> Pulse reports the app's record stream
//   first_chunk   key press -> the first 100 ms chunk was complete, estimated from the first audio
//                 append the server received and the audio it carried (the backlog is recorded in real
//                 time, so its first chunk was ready (chunks - 1) x 100 ms before it was sent)
//   first_append  key press -> the first audio append reached the server
//   connect       key press -> the server accepted the TCP connection of the dictation's realtime
//                 socket (negative when the app had connected ahead of the press)
//   upgrade       that acceptance -> the WebSocket upgrade answered
//   session_ready that acceptance -> the session configuration (the socket's first message) received
//   idle_rss_mb   resident memory of the app at idle: before the first dictation, after it and after the
//                 last;
//   peak_rss_mb   its peak from the first dictation to the last.
//   idle_private_mb  the part of the idle resident memory, before and after, that no other process
//                 shares (the rest is mostly Qt's libraries, which every Qt program maps).
//   loopback_mtu  the MTU of the loopback the fake server listens on (scripts/bench gives it an
//                 Ethernet one, as on any path to the real service).
#include "DictationApp.h"
#include "TypingTarget.h"
#include "x11/X11WindowSystem.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "BenchStats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Last: Xlib's macros clash with Qt's names.
#include "BenchKeyboard.h"

namespace {

using namespace BenchStats;

int dictations() {
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("QUIBLO_BENCH_DICTATIONS", &ok);
    return ok && count > 0 ? count : 20;
}

// Asked of the kernel rather than read from /sys, which shows the network it was mounted in.
double loopbackMtu() {
    const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return 0;
    ifreq request{};
    std::snprintf(request.ifr_name, sizeof request.ifr_name, "lo");
    const bool known = ioctl(probe, SIOCGIFMTU, &request) == 0;
    close(probe);
    return known ? request.ifr_mtu : 0;
}

// Fields of a /proc/<pid> file of "Name: <kB> kB" lines, summed, in megabytes.
double procMegabytes(qint64 pid, const char* file, std::initializer_list<QByteArray> fields) {
    QFile proc(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
    if (!proc.open(QIODevice::ReadOnly)) return 0;
    double sum = 0;
    for (const QByteArray& line : proc.readAll().split('\n')) {
        for (const QByteArray& field : fields) {
            if (line.startsWith(field + ':'))
                sum += line.mid(field.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
        }
    }
    return sum;
}

double statusMegabytes(qint64 pid, const QByteArray& field) {
    return procMegabytes(pid, "status", {field});
}

// Pages no other process maps: what the app costs beyond the libraries it shares.
double privateMegabytes(qint64 pid) {
    return procMegabytes(pid, "smaps_rollup", {"Private_Clean", "Private_Dirty"});
}

// The times at which Pulse announced new record streams.
class RecordStreams {
public:
    RecordStreams() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 2);
            close(fds[0]);
            close(fds[1]);
            // Line-buffered, so that each event is read when it happens.
            execlp("stdbuf", "stdbuf", "-oL", "pactl", "subscribe", nullptr);
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        pipe_ = fdopen(fds[0], "r");
        reader_ = std::thread([this] { read(); });
    }
    ~RecordStreams() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        reader_.join();
        fclose(pipe_);
    }
    // The first announcement after `since`.
    std::optional<Clock::time_point> firstAfter(Clock::time_point since) {
        std::lock_guard lock(mutex_);
        for (const auto time : times_) {
            if (time >= since) return time;
        }
        return std::nullopt;
    }

private:
    void read() {
        char line[256];
        while (fgets(line, sizeof line, pipe_)) {
            const auto now = Clock::now();
            if (QByteArray(line).contains("'new' on source-output")) {
                std::lock_guard lock(mutex_);
                times_.push_back(now);
            }
        }
    }

    pid_t pid_ = -1;
    FILE* pipe_ = nullptr;
    std::thread reader_;
    std::mutex mutex_;
    std::vector<Clock::time_point> times_;
};

// The first audio append a socket received after `since`: when it came and how many 100 ms chunks it
// carried.
std::optional<std::pair<Clock::time_point, qsizetype>>
firstAppendAfter(const FakeOpenAI::SocketRecord& socket, Clock::time_point since) {
    for (qsizetype i = 0; i < socket.received.size(); ++i) {
        if (socket.receivedAt[i] < since) continue;
        const QJsonObject event = QJsonDocument::fromJson(socket.received[i].data).object();
        if (event.value("type").toString() != QLatin1String("input_audio_buffer.append")) continue;
        const auto bytes = QByteArray::fromBase64(event.value("audio").toString().toLatin1()).size();
        return std::pair{socket.receivedAt[i], std::max<qsizetype>(1, (bytes + 4799) / 4800)};
    }
    return std::nullopt;
}

void dictation(benchmark::State& state) {
    auto windows = X11WindowSystem::open();
    if (!windows || !waitForWindowManager()) {
        state.SkipWithError("no X display with a window manager");
        return;
    }
    BenchKeyboard keyboard;
    CoreXTestKeys typedKeys;
    if (!keyboard.ready() || !typedKeys.ready()) {
        state.SkipWithError("no XTest keyboard of its own, or none of the core keyboard");
        return;
    }
    const QString sentence =
        QStringLiteral("Hello Anna, thanks for the message. Are you coming to the meeting tomorrow?");
    DictationApp::Options options;
    options.server.transcription = sentence;
    DictationApp app(options);
    if (!app.start()) {
        state.SkipWithError("the app did not come up");
        return;
    }
    TypingTarget target("bench", DictationApp::targetEnvironment());
    if (!target.started() || !waitForActive(*windows, target.window())) {
        state.SkipWithError("the line edit did not become active");
        return;
    }
    RecordStreams streams;
    QThread::msleep(2000);
    const double idleBefore = statusMegabytes(app.pid(), "VmRSS");
    const double ownBefore = privateMegabytes(app.pid());
    // Starts the peak afresh, so that it covers the dictations only.
    QFile clearRefs(QStringLiteral("/proc/%1/clear_refs").arg(app.pid()));
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
    clearRefs.close();

    double idleAfterFirst = 0;
    std::vector<double> typed, arrived, toRequest, afterAnswer, recordStream, firstChunk, firstAppend;
    std::vector<double> connect, upgrade, sessionReady;
    const int runs = dictations();
    for (auto _ : state) {
        for (int run = 0; run < runs; ++run) {
            target.clear();
            const qsizetype requestsBefore = app.server().requests().size();

            const auto pressed = keyboard.send(true);
            if (!DictationApp::speak()) {
                state.SkipWithError("paplay failed");
                return;
            }
            const auto released = keyboard.send(false);
            if (target.waitForText(sentence, 15000) != sentence) {
                state.SkipWithError("the text did not arrive");
                return;
            }
            const auto lastChange = target.lastChange();
            const auto requests = app.server().requests();
            const auto it =
                std::find_if(requests.begin() + requestsBefore, requests.end(),
                             [](const auto& r) { return r.target.startsWith("/v1/audio/transcriptions"); });
            const auto lastKey = typedKeys.lastSince(released);
            if (!lastChange || !lastKey || it == requests.end() || !it->answered) {
                state.SkipWithError("no final pass or no typed key seen");
                return;
            }
            const auto held = it->answeredAt - it->receivedAt;
            typed.push_back(milliseconds(*lastKey - released - held));
            arrived.push_back(milliseconds(*lastChange - released - held));
            toRequest.push_back(milliseconds(it->receivedAt - released));
            afterAnswer.push_back(milliseconds(*lastKey - it->answeredAt));

            if (const auto stream = streams.firstAfter(pressed))
                recordStream.push_back(milliseconds(*stream - pressed));
            // The dictation's socket is the one its audio went to: the app may have connected before
            // the press.
            for (const auto& socket : app.server().sockets()) {
                const auto append = firstAppendAfter(socket, pressed);
                if (!append) continue;
                const auto& [at, chunks] = *append;
                firstAppend.push_back(milliseconds(at - pressed));
                firstChunk.push_back(firstAppend.back() - double(chunks - 1) * 100);
                if (socket.acceptedAt != Clock::time_point{}) {
                    connect.push_back(milliseconds(socket.acceptedAt - pressed));
                    if (socket.upgraded)
                        upgrade.push_back(milliseconds(socket.upgradedAt - socket.acceptedAt));
                    if (!socket.receivedAt.isEmpty())
                        sessionReady.push_back(milliseconds(socket.receivedAt[0] - socket.acceptedAt));
                }
                break;
            }
            // The next run starts from idle.
            app.waitForCapsuleGone(5000);
            QThread::msleep(500);
            if (run == 0) idleAfterFirst = statusMegabytes(app.pid(), "VmRSS");
        }
        state.SetIterationTime(median(typed) / 1000);
    }
    QThread::msleep(2000);
    const double idleAfter = statusMegabytes(app.pid(), "VmRSS");
    const double ownAfter = privateMegabytes(app.pid());
    const double peak = statusMegabytes(app.pid(), "VmHWM");

    const auto report = [&](const char* name, const std::vector<double>& values) {
        state.counters[std::string(name) + "_median"] = median(values);
        state.counters[std::string(name) + "_max"] = maximum(values);
    };
    report("typed", typed);
    report("arrived", arrived);
    report("to_request", toRequest);
    report("after_answer", afterAnswer);
    report("record_stream", recordStream);
    report("first_chunk", firstChunk);
    report("first_append", firstAppend);
    report("connect", connect);
    report("upgrade", upgrade);
    report("session_ready", sessionReady);
    state.counters["dictations"] = double(typed.size());
    state.counters["idle_rss_mb_before"] = idleBefore;
    state.counters["idle_rss_mb_after_first"] = idleAfterFirst;
    state.counters["idle_rss_mb_after"] = idleAfter;
    state.counters["peak_rss_mb"] = peak;
    state.counters["idle_private_mb_before"] = ownBefore;
    state.counters["idle_private_mb_after"] = ownAfter;
    state.counters["loopback_mtu"] = loopbackMtu();
}

BENCHMARK(dictation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
