// Many whole dictations of the built app against the fake OpenAI server, to find what only shows after
// hours of use: memory that keeps growing and dictations that never end. Run by bench/soak-dictation,
// inside the test desktop:
//   scripts/test-session build/asan/bench/bench_soak 1000
// Each dictation holds Right Alt for a moment while speech plays into the virtual microphone and lets go;
// the fake's text must then be typed into a line edit of another process and the capsule must go away.
// Every tenth one is cancelled with Esc instead: nothing may be typed, and the capsule must go away.
// A dictation that does neither in time is a stuck state: it is reported with what the app showed, and
// the run goes on. Prints the app's resident memory (after the first dictation, the peak of the samples
// taken after every dictation, the kernel's high-water mark and the final value) and exits non-zero when
// something got stuck or the app died.
#include "DictationApp.h"
#include "ExternalKeyboard.h"
#include "TypingTarget.h"
#include "x11/X11WindowSystem.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

using K = ExternalKeyboard;

const QString typedText = QStringLiteral("Soak run, all well.");

// A field of /proc/<pid>/status in megabytes; 0 when the process is gone.
double statusMegabytes(qint64 pid, const QByteArray& field) {
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

// Speech into the virtual microphone for the whole run, so that every dictation hears a voice.
class Speech {
public:
    Speech() {
        m_process.start(QStringLiteral("sh"),
                        {"-c", "while :; do paplay -d vsink \"$QUIBLO_TEST_SPEECH\" || exit 1; done"});
    }
    ~Speech() {
        m_process.kill();
        m_process.waitForFinished(3000);
    }

private:
    QProcess m_process;
};

struct Stuck {
    int run;
    QString what;
};

// What the app shows at the moment, for the report of a stuck dictation.
QString describe(const DictationApp& app, TypingTarget& target) {
    QStringList parts;
    if (const auto capsule = app.capsule())
        parts
            << QStringLiteral("capsule %1x%2 shown").arg(capsule->frame.width()).arg(capsule->frame.height());
    else
        parts << QStringLiteral("no capsule");
    parts << QStringLiteral("typed \"%1\"").arg(target.text());
    const QStringList texts = app.accessibleTexts();
    for (const QString& text : texts)
        if (!text.isEmpty()) parts << QStringLiteral("shows \"%1\"").arg(text.left(200));
    return parts.join(QStringLiteral("; "));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const int count = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 0;
    if (count <= 0) {
        std::fprintf(stderr, "usage: %s COUNT (inside scripts/test-session)\n", argv[0]);
        return 2;
    }

    auto windows = X11WindowSystem::open();
    if (!windows || !waitForWindowManager()) {
        std::fprintf(stderr, "no X display with a window manager: run inside scripts/test-session\n");
        return 2;
    }
    DictationApp::Options options;
    options.server.transcription = typedText;
    DictationApp app(options);
    FakeOpenAI::Realtime realtime;
    realtime.transcripts = {QStringLiteral("soak run all well")};
    app.server().setRealtime(realtime);
    if (!app.start()) {
        std::fprintf(stderr, "the app did not come up\n");
        return 2;
    }
    std::printf("app pid %lld\n", static_cast<long long>(app.pid()));
    TypingTarget target(QStringLiteral("soak"), DictationApp::targetEnvironment());
    if (!target.started() || !waitForActive(*windows, target.window())) {
        std::fprintf(stderr, "the line edit did not become active\n");
        return 2;
    }
    Speech speech;
    QThread::msleep(1000);
    const double idleBefore = statusMegabytes(app.pid(), "VmRSS");

    QList<Stuck> stuck;
    double afterFirst = 0;
    double peak = 0;
    int typed = 0;
    int cancelled = 0;
    int run = 0;
    for (; run < count && app.running(); ++run) {
        const bool cancel = run % 10 == 9;
        target.clear();
        if (!DictationApp::press(K::altR)) {
            stuck.append({run, QStringLiteral("the key could not be sent")});
            break;
        }
        if (!app.waitForCapsule(10000)) {
            stuck.append(
                {run, QStringLiteral("no capsule after the key went down: ") + describe(app, target)});
            DictationApp::release(K::altR);
            app.waitForCapsuleGone(10000);
            continue;
        }
        QThread::msleep(700);
        if (cancel) DictationApp::tap(K::escape);
        DictationApp::release(K::altR);

        if (cancel) {
            if (!app.waitForCapsuleGone(10000))
                stuck.append(
                    {run, QStringLiteral("cancelled, but the capsule stayed: ") + describe(app, target)});
            else if (!target.text().isEmpty())
                stuck.append(
                    {run, QStringLiteral("cancelled, but text was typed: ") + describe(app, target)});
            else
                ++cancelled;
        } else if (target.waitForText(typedText, 30000) != typedText) {
            stuck.append({run, QStringLiteral("the text did not arrive: ") + describe(app, target)});
        } else if (!app.waitForCapsuleGone(10000)) {
            stuck.append({run, QStringLiteral("typed, but the capsule stayed: ") + describe(app, target)});
        } else {
            ++typed;
        }
        // An error card left up by a stuck run is replaced by the next run's capsule.

        const double rss = statusMegabytes(app.pid(), "VmRSS");
        peak = std::max(peak, rss);
        if (run == 0) afterFirst = rss;
        if ((run + 1) % 50 == 0 || run + 1 == count) {
            std::printf("%d/%d dictations, resident %.1f MB, %lld stuck\n", run + 1, count, rss,
                        static_cast<long long>(stuck.size()));
            std::fflush(stdout);
        }
    }
    const bool alive = app.running();
    QThread::msleep(2000);
    const double final = statusMegabytes(app.pid(), "VmRSS");
    const double highWater = statusMegabytes(app.pid(), "VmHWM");

    std::printf("\n%d dictations: %d typed, %d cancelled, %lld stuck%s\n", run, typed, cancelled,
                static_cast<long long>(stuck.size()), alive ? "" : "; THE APP DIED");
    for (const Stuck& s : stuck)
        std::printf("  stuck at dictation %d: %s\n", s.run + 1, qPrintable(s.what));
    std::printf("resident memory (MB): idle before %.1f, after the first %.1f, peak sampled %.1f, "
                "high-water mark %.1f, final %.1f\n",
                idleBefore, afterFirst, peak, highWater, final);
    return stuck.isEmpty() && alive ? 0 : 1;
}
