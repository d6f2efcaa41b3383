// Typing speed of the app's TextInserter into a Qt line edit of another process and into xterm, and of
// `xdotool type --delay 0` with the same texts into the same targets, for comparison in the same run.
// Needs a desktop with a window manager:
//   scripts/test-session build/bench/bench/bench_TypingBench [--benchmark_filter=^xterm/]
// Benchmarks are named [xdotool_]<target>/<text>: lineEdit/ascii, xterm/mixed, xdotool_lineEdit/mixed...
// Time per iteration is from the start of typing until the whole text has arrived (the line edit's last
// change; xterm: its shell read the line and wrote it to a file) or, when it never does, until what
// arrived last changed. Counters: median_ms of those times, insert_ms the time the typist itself took,
// lost the characters of the text that did not arrive (those outside the longest sequence it has in
// common with what arrived, so that one garbled character counts once), summed over the iterations, and
// garbled the iterations that lost any. xdotool is known to garble characters the keymap lacks: that is
// reported, not failed.
#include "../tests/support/TypingTarget.h"
#include "BenchStats.h"
#include "InsertionTarget.h"
#include "TextInserter.h"
#include "x11/X11WindowSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace BenchStats;

// How long what arrived must stay the same before typing counts as over when the text is not whole.
constexpr int settleMilliseconds = 500;
// Every keymap change makes the window manager grab its key bindings again: after the mixed texts
// (xdotool changes the keymap for each character it lacks) openbox takes many seconds to catch up,
// and manages no new window before. scripts/bench runs each typist and target in a desktop of its
// own, so that this backlog slows no other benchmark down.
constexpr int activeMilliseconds = 90000;

// The first `count` grapheme clusters of `pattern` repeated.
QString repeated(const QString& pattern, int count) {
    QString text;
    int clusters = 0;
    while (clusters < count) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, pattern);
        qsizetype start = 0;
        for (qsizetype end = finder.toNextBoundary(); end != -1 && clusters < count;
             end = finder.toNextBoundary(), ++clusters) {
            text += pattern.mid(start, end - start);
            start = end;
        }
    }
    return text;
}

const QString ascii = repeated(QStringLiteral("The quick brown fox jumps over the lazy dog, 12345! "), 500);
const QString mixed = repeated(QStringLiteral("Grüße aus Köln — Ελληνικά κείμενα, 日本語のテキスト 👍 "
                                              "Привет мир, 中文文本 “quoted” café € ß "),
                               500);

// Characters of `expected` outside the longest common subsequence with `arrived`.
int lostCharacters(const QString& expected, const QString& arrived) {
    const auto a = expected.toUcs4();
    const auto b = arrived.toUcs4();
    std::vector<int> row(size_t(b.size()) + 1, 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = 0;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[size_t(j)];
            row[size_t(j)] = a[i - 1] == b[j - 1] ? diagonal + 1 : std::max(above, row[size_t(j - 1)]);
            diagonal = above;
        }
    }
    return int(a.size()) - row.back();
}

struct Arrival {
    QString text;
    Clock::time_point at;
};

// A window of another process that typing goes into.
class Target {
public:
    virtual ~Target() = default;
    QString error;
    std::optional<InsertionTarget> insertion;

    // Before each text.
    virtual void reset() = 0;
    // What to type for `text`.
    virtual QString keys(const QString& text) const { return text; }
    // Waits for `text` to arrive, or for what arrived to stop changing.
    virtual Arrival wait(const QString& text) = 0;
};

class LineEdit final : public Target {
public:
    explicit LineEdit(X11WindowSystem& windows) {
        NullAccessibility accessibility;
        if (!m_helper.started() || !waitForActive(windows, m_helper.window(), 0, activeMilliseconds)) {
            error = "the line edit did not become active";
            return;
        }
        insertion = InsertionTarget::capture(windows, accessibility);
    }
    void reset() override { m_helper.clear(); }
    Arrival wait(const QString& text) override {
        QString current = m_helper.text();
        QDeadlineTimer settled(settleMilliseconds);
        QDeadlineTimer deadline(20000);
        while (current != text && !settled.hasExpired() && !deadline.hasExpired()) {
            QThread::msleep(5);
            const QString now = m_helper.text();
            if (now != current) settled.setRemainingTime(settleMilliseconds);
            current = now;
        }
        return {current, m_helper.lastChange().value_or(Clock::now())};
    }

private:
    TypingTarget m_helper{"bench"};
};

// A shell in xterm that appends each line it reads to a file: what a terminal really got, after its
// own handling of the keys (the locale's UTF-8, echo, the line discipline).
class Xterm final : public Target {
public:
    explicit Xterm(X11WindowSystem& windows) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LC_ALL", "C.UTF-8");
        m_xterm.setProcessEnvironment(environment);
        m_xterm.start("xterm",
                      {"-u8", "-e", "sh", "-c",
                       "while IFS= read -r line; do printf '%s\\n' \"$line\" >> \"$0\"; done", m_file});
        if (!m_xterm.waitForStarted()) {
            error = "xterm did not start";
            return;
        }
        NullAccessibility accessibility;
        QDeadlineTimer deadline(activeMilliseconds);
        while (!deadline.hasExpired()) {
            insertion = InsertionTarget::capture(windows, accessibility);
            // xdotool types wherever the keyboard focus is, which the window manager moves after it
            // names the active window.
            if (insertion && insertion->pid == qint32(m_xterm.processId()) &&
                windows.hasKeyboardFocus(insertion->window))
                return;
            QThread::msleep(50);
        }
        insertion.reset();
        error = "xterm did not become active";
    }
    ~Xterm() override {
        m_xterm.kill();
        m_xterm.waitForFinished(3000);
    }
    void reset() override {
        // A lost newline leaves the line unread: end it, so that the next text starts a line of its own.
        if (m_unfinished) {
            QProcess::execute("xdotool", {"key", "Return"});
            QThread::msleep(200);
        }
        m_offset = contents().size();
    }
    QString keys(const QString& text) const override { return text + u'\n'; }
    Arrival wait(const QString& text) override {
        const QByteArray expected = text.toUtf8() + '\n';
        QByteArray current = contents().mid(m_offset);
        auto changed = Clock::now();
        QDeadlineTimer settled(settleMilliseconds);
        QDeadlineTimer deadline(20000);
        while (current != expected && !settled.hasExpired() && !deadline.hasExpired()) {
            QThread::usleep(500);
            const QByteArray now = contents().mid(m_offset);
            if (now != current) {
                changed = Clock::now();
                settled.setRemainingTime(settleMilliseconds);
            }
            current = now;
        }
        m_unfinished = !current.endsWith('\n');
        if (current.endsWith('\n')) current.chop(1);
        return {QString::fromUtf8(current), current + '\n' == expected ? Clock::now() : changed};
    }

private:
    QByteArray contents() const {
        QFile file(m_file);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    QString m_file = m_folder.filePath("typed");
    QProcess m_xterm;
    qsizetype m_offset = 0;
    bool m_unfinished = false;
};

using MakeTarget = std::function<std::unique_ptr<Target>(X11WindowSystem&)>;
// Types the keys into the target; false when the typist gave up.
using Typist = std::function<bool(X11WindowSystem&, const InsertionTarget&, const QString&)>;

bool insertWithApp(X11WindowSystem& windows, const InsertionTarget& target, const QString& keys) {
    NullAccessibility accessibility;
    TextInserter inserter(windows, accessibility);
    return inserter.insert(keys, target).outcome == TextInserter::Outcome::typed;
}

bool typeWithXdotool(X11WindowSystem&, const InsertionTarget&, const QString& keys) {
    QProcess xdotool;
    xdotool.start("xdotool", {"type", "--delay", "0", "--", keys});
    return xdotool.waitForFinished(60000) && xdotool.exitStatus() == QProcess::NormalExit &&
           xdotool.exitCode() == 0;
}

void typeInto(benchmark::State& state, const MakeTarget& make, const Typist& type, const QString& text) {
    auto windows = X11WindowSystem::open();
    if (!windows || !windows->hasXTest() || !waitForWindowManager()) {
        state.SkipWithError("no X display with XTEST and a window manager");
        return;
    }
    const auto target = make(*windows);
    if (!target->insertion) {
        state.SkipWithError(target->error.toStdString().c_str());
        return;
    }
    const QString keys = target->keys(text);
    std::vector<double> times;
    double insertMilliseconds = 0;
    int lost = 0, garbled = 0;
    for (auto _ : state) {
        target->reset();
        const auto start = Clock::now();
        if (!type(*windows, *target->insertion, keys)) {
            state.SkipWithError("typing failed");
            return;
        }
        insertMilliseconds += milliseconds(Clock::now() - start);
        const Arrival arrival = target->wait(text);
        const double ms = milliseconds(arrival.at - start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        const int lostNow = arrival.text == text ? 0 : std::max(1, lostCharacters(text, arrival.text));
        lost += lostNow;
        garbled += lostNow > 0;
    }
    state.counters["median_ms"] = median(times);
    state.counters["insert_ms"] = benchmark::Counter(insertMilliseconds, benchmark::Counter::kAvgIterations);
    state.counters["lost"] = lost;
    state.counters["garbled"] = garbled;
    state.counters["characters"] = double(text.toUcs4().size());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::vector<std::pair<std::string, MakeTarget>> targets = {
        {"lineEdit", [](X11WindowSystem& windows) { return std::make_unique<LineEdit>(windows); }},
        {"xterm", [](X11WindowSystem& windows) { return std::make_unique<Xterm>(windows); }},
    };
    const std::vector<std::pair<std::string, QString>> texts = {{"ascii", ascii}, {"mixed", mixed}};
    // The app's own typing first: xdotool may leave keys remapped when it garbles.
    for (const auto& [prefix, typist] :
         std::vector<std::pair<std::string, Typist>>{{"", insertWithApp}, {"xdotool_", typeWithXdotool}}) {
        for (const auto& [targetName, make] : targets) {
            for (const auto& [textName, text] : texts) {
                benchmark::RegisterBenchmark(
                    (prefix + targetName + "/" + textName).c_str(),
                    [make = make, typist = typist, text = text](benchmark::State& state) {
                        typeInto(state, make, typist, text);
                    })
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(10);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
