// Typing speed on a wlroots compositor: 500 mixed-script characters typed into a foot terminal under a
// headless sway of the benchmark's own, through the virtual keyboard, and the same text by wtype for
// comparison. Needs sway, foot and wtype (scripts/install-deps), no desktop:
//   build/dev/bench/bench_WaylandTypingBench
// Time per iteration is from the start of typing until the whole text has arrived in the terminal's
// file; median_ms is the median of those; lost counts characters that did not arrive as typed.
#include "../tests/support/SwaySession.h"
#include "Accessibility.h"
#include "BenchStats.h"
#include "InsertionTarget.h"
#include "TextInserter.h"
#include "wayland/WaylandWindowSystem.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTextBoundaryFinder>
#include <QThread>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

namespace {

const QString mixed = QStringLiteral("Grüße aus Köln — Ελληνικά κείμενα, 日本語のテキスト 👍 "
                                     "Привет мир, 中文文本 “quoted” café € ß ");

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

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Desktop {
    SwaySession sway;
    QProcess terminal;
    QString file = sway.folder() + "/typed";
    std::unique_ptr<WindowSystem> windows;
    std::optional<InsertionTarget> target;
    QString error;

    Desktop() {
        if (!SwaySession::installed() || !sway.started()) {
            error = "sway did not start";
            return;
        }
        const QString ready = file + ".ready";
        terminal.setProcessEnvironment(sway.environment());
        terminal.setStandardOutputFile(QProcess::nullDevice());
        terminal.setStandardErrorFile(QProcess::nullDevice());
        terminal.start(
            "foot", {"--app-id", "bench", "sh", "-c",
                     QString("stty raw -echo icrnl; : > '%1'; : > '%2'; exec cat >> '%1'").arg(file, ready)});
        qputenv("WAYLAND_DISPLAY", sway.waylandDisplay().toUtf8());
        windows = WaylandWindowSystem::open(&error);
        QDeadlineTimer deadline(20000);
        while (windows && !deadline.hasExpired() && !(QFile::exists(ready) && sway.isFocused("bench")))
            QThread::msleep(20);
        if (windows) target = InsertionTarget::captureWindow(*windows);
        if (!target) error = "the terminal did not get the focus: " + error;
    }
    ~Desktop() {
        terminal.kill();
        terminal.waitForFinished(5000);
    }
};

Desktop& desktop() {
    static Desktop instance;
    return instance;
}

// Types `text` with `type` each iteration and waits until the terminal has written all of it.
void measure(benchmark::State& state, const std::function<bool(const QString&)>& type) {
    Desktop& d = desktop();
    if (!d.target) {
        state.SkipWithError(d.error.toStdString().c_str());
        return;
    }
    const QString text = repeated(mixed, 500);
    const QByteArray expected = text.toUtf8();
    std::vector<double> times;
    int lost = 0;
    for (auto _ : state) {
        const qsizetype before = contents(d.file).size();
        const auto start = BenchStats::Clock::now();
        if (!type(text)) {
            state.SkipWithError("typing failed");
            return;
        }
        QByteArray arrived;
        QDeadlineTimer deadline(20000);
        while (arrived.size() < expected.size() && !deadline.hasExpired()) {
            arrived = contents(d.file).mid(before);
            if (arrived.size() < expected.size()) QThread::usleep(500);
        }
        const double ms = BenchStats::milliseconds(BenchStats::Clock::now() - start);
        state.SetIterationTime(ms / 1000);
        times.push_back(ms);
        if (arrived != expected) {
            const auto typed = QString::fromUtf8(arrived).toUcs4();
            const auto wanted = text.toUcs4();
            int same = 0;
            while (same < typed.size() && same < wanted.size() && typed[same] == wanted[same])
                ++same;
            lost += int(wanted.size()) - same;
        }
    }
    state.counters["median_ms"] = BenchStats::median(times);
    state.counters["lost"] = lost;
    state.counters["characters"] = double(text.toUcs4().size());
}

void virtualKeyboard(benchmark::State& state) {
    NullAccessibility accessibility;
    measure(state, [&](const QString& text) {
        Desktop& d = desktop();
        TextInserter inserter(*d.windows, accessibility);
        return inserter.insert(text, *d.target).outcome == TextInserter::Outcome::typed;
    });
}

void wtype(benchmark::State& state) {
    measure(state, [](const QString& text) {
        QProcess process;
        process.setProcessEnvironment(desktop().sway.environment());
        process.start("wtype", {text});
        return process.waitForFinished(20000) && process.exitCode() == 0;
    });
}

BENCHMARK(virtualKeyboard)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(wtype)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
