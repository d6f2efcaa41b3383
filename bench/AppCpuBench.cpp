// What the built app costs the machine while it records and while it waits, read from /proc. Needs the
// test desktop:
//   scripts/test-session build/bench/bench/bench_AppCpuBench
// recording  holds Right Alt for 60 s (QUIBLO_BENCH_RECORD_SECONDS) while the test sentence and then
//            silence play into the virtual microphone, the capsule shown; from just after the press to
//            just before the release:
//              cpu_pct         user + system time of all the app's threads, in % of one core
//              wakeups_per_s   context switches (voluntary + involuntary), summed over its threads
//              capsule_shown   1 when the capsule was still up at the end
//              mic_feed_ms     how often the test desktop feeds its virtual microphone
//                              (QUIBLO_TEST_MIC_FEED_MS of scripts/test-session), which sets its pace
// idle       10 s (QUIBLO_BENCH_IDLE_SECONDS) once start-up has settled, no dictation, capsule hidden:
//              wakeups_per_s, cpu_pct   as above
//              own_wakeups_per_s   the app's own threads: the main thread (its timers), and the threads
//                                  it starts (named vazud-*, or unnamed, which keeps the program's name)
// Both list every thread that woke or ran as wakeups_per_s:<thread name> and cpu_pct:<thread name> (the
// main thread as "main") and print the same on stderr, so that Qt's and the libraries' threads can be told
// from the app's own.
#include "DictationApp.h"
#include "TypingTarget.h"
#include "x11/X11WindowSystem.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include "BenchStats.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>

#include <unistd.h>

// Last: Xlib's macros clash with Qt's names.
#include "BenchKeyboard.h"

namespace {

using namespace BenchStats;

int seconds(const char* variable, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(variable, &ok);
    return ok && value > 0 ? value : fallback;
}

QByteArray readProc(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// utime + stime of a /proc stat line, in clock ticks. The name in parentheses may hold spaces: the
// fields are counted from its closing parenthesis.
qint64 cpuTicks(const QByteArray& stat) {
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // Field 3 (the state) is the first after the name; utime and stime are fields 14 and 15.
    return fields.size() > 12 ? fields[11].toLongLong() + fields[12].toLongLong() : 0;
}

qint64 contextSwitches(const QByteArray& status) {
    qint64 sum = 0;
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
            sum += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return sum;
}

struct ThreadSample {
    std::string name;
    qint64 switches = 0;
    qint64 ticks = 0;
};

struct Sample {
    Clock::time_point at;
    // utime + stime of the whole process, its ended threads included.
    qint64 ticks = 0;
    std::map<int, ThreadSample> threads;
};

Sample sample(qint64 pid) {
    Sample result;
    result.ticks = cpuTicks(readProc(QStringLiteral("/proc/%1/stat").arg(pid)));
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        ThreadSample thread;
        thread.name = readProc(tasks + "/" + tid + "/comm").trimmed().toStdString();
        if (tid.toLongLong() == pid) thread.name = "main";
        thread.switches = contextSwitches(readProc(tasks + "/" + tid + "/status"));
        thread.ticks = cpuTicks(readProc(tasks + "/" + tid + "/stat"));
        result.threads[tid.toInt()] = thread;
    }
    result.at = Clock::now();
    return result;
}

// Threads the app starts itself are named vazud-*, or keep the program's name when it names them not.
bool ownThread(const std::string& name, const std::string& program) {
    return name == "main" || name.rfind("vazud-", 0) == 0 || name == program;
}

// Reports wake-ups and CPU between two samples, in total and per thread name.
void report(benchmark::State& state, const char* label, qint64 pid, const Sample& from, const Sample& to) {
    const double wall = std::chrono::duration<double>(to.at - from.at).count();
    const double tick = double(sysconf(_SC_CLK_TCK));
    const std::string program = readProc(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed().toStdString();
    struct Figures {
        double switches = 0;
        double ticks = 0;
    };
    std::map<std::string, Figures> byName;
    double all = 0, own = 0;
    for (const auto& [tid, thread] : to.threads) {
        const auto before = from.threads.find(tid);
        const ThreadSample start = before != from.threads.end() ? before->second : ThreadSample{};
        const double switches = double(thread.switches - start.switches);
        byName[thread.name].switches += switches;
        byName[thread.name].ticks += double(thread.ticks - start.ticks);
        all += switches;
        if (ownThread(thread.name, program)) own += switches;
    }
    state.counters["seconds"] = wall;
    state.counters["cpu_pct"] = double(to.ticks - from.ticks) / tick / wall * 100;
    state.counters["wakeups_per_s"] = all / wall;
    state.counters["own_wakeups_per_s"] = own / wall;
    std::fprintf(stderr, "%s: %.1f s, %.2f %% CPU, %.1f wake-ups/s (own threads %.1f/s)\n", label, wall,
                 state.counters["cpu_pct"].value, all / wall, own / wall);
    for (const auto& [name, figures] : byName) {
        if (figures.switches == 0 && figures.ticks == 0) continue;
        state.counters["wakeups_per_s:" + name] = figures.switches / wall;
        state.counters["cpu_pct:" + name] = figures.ticks / tick / wall * 100;
        std::fprintf(stderr, "  %-16s %8.1f wake-ups/s %6.2f %% CPU%s\n", name.c_str(),
                     figures.switches / wall, figures.ticks / tick / wall * 100,
                     ownThread(name, program) ? "  (own)" : "");
    }
}

struct Running {
    std::unique_ptr<X11WindowSystem> windows;
    std::unique_ptr<DictationApp> app;
    std::unique_ptr<TypingTarget> target;
    QString error;

    Running() {
        windows = X11WindowSystem::open();
        if (!windows || !waitForWindowManager()) {
            error = "no X display with a window manager";
            return;
        }
        app = std::make_unique<DictationApp>();
        if (!app->start()) {
            error = "the app did not come up";
            return;
        }
        // Somewhere for the text to go when the recording ends.
        target = std::make_unique<TypingTarget>("bench", DictationApp::targetEnvironment());
        if (!target->started() || !waitForActive(*windows, target->window()))
            error = "no line edit to type into";
    }
};

void recording(benchmark::State& state) {
    Running running;
    BenchKeyboard keyboard;
    if (running.error.isEmpty() && !keyboard.ready()) running.error = "no XTest keyboard of its own";
    if (!running.error.isEmpty()) {
        state.SkipWithError(running.error.toStdString().c_str());
        return;
    }
    DictationApp& app = *running.app;
    const qint64 pid = app.pid();
    const int duration = seconds("QUIBLO_BENCH_RECORD_SECONDS", 60);
    QThread::msleep(2000);
    for (auto _ : state) {
        keyboard.send(true);
        const Sample from = sample(pid);
        app.startSpeaking();
        if (!app.waitForCapsule(5000)) {
            keyboard.send(false);
            state.SkipWithError("the capsule did not show");
            return;
        }
        std::this_thread::sleep_until(from.at + std::chrono::seconds(duration));
        const bool shown = app.capsule().has_value();
        const Sample to = sample(pid);
        keyboard.send(false);
        state.SetIterationTime(std::chrono::duration<double>(to.at - from.at).count());
        report(state, "recording", pid, from, to);
        state.counters["capsule_shown"] = shown ? 1 : 0;
        state.counters["mic_feed_ms"] = qEnvironmentVariableIntValue("QUIBLO_TEST_MIC_FEED_MS");
        app.waitForSpeech();
        // The final pass of a long recording: let it finish before the app is stopped.
        app.waitForCapsuleGone(30000);
    }
}

void idle(benchmark::State& state) {
    Running running;
    if (!running.error.isEmpty()) {
        state.SkipWithError(running.error.toStdString().c_str());
        return;
    }
    DictationApp& app = *running.app;
    const qint64 pid = app.pid();
    // Start-up's own work (the tray, the first layout, the accessibility bus) ends within seconds.
    QThread::sleep(5);
    for (auto _ : state) {
        if (app.capsule()) {
            state.SkipWithError("the capsule is shown at idle");
            return;
        }
        const Sample from = sample(pid);
        std::this_thread::sleep_until(from.at +
                                      std::chrono::seconds(seconds("QUIBLO_BENCH_IDLE_SECONDS", 10)));
        const Sample to = sample(pid);
        state.SetIterationTime(std::chrono::duration<double>(to.at - from.at).count());
        report(state, "idle", pid, from, to);
    }
}

BENCHMARK(idle)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(recording)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
