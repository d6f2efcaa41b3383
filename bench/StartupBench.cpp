// Start-up of the built app, timed from outside, and its memory once it idles with the tray icon up.
// Needs the test desktop:
//   scripts/test-session build/dev/bench/bench_StartupBench
// QUIBLO_BENCH_APP=<path> times another build of the app (build/release/src/app/quiblo-vazud).
// Each benchmark starts the app 10 times (after one start that is not counted, which brings up the
// accessibility bus and fills the file cache), each time with a fresh XDG_CONFIG_HOME and an API key in
// the keyring, so that no window opens; every start ends with SIGTERM. A start is a new process whose
// files are in the page cache, as when a user starts the app again; the cache is never dropped.
// `accessible:0` starts it as a desktop without a screen reader does, `accessible:1` with the accessibility
// tree always on, as the tests run it. Counters (medians and maxima over the 10 starts, in milliseconds from
// the exec unless named otherwise):
//   tray          the tray icon embedded and shown by the tray host (watched through X events); the
//                 iteration time
//   first_window  the first top-level X window created: Qt's platform connection is up
//   bus_name      the app's well-known name owned on the session bus: one instance decided
//   atspi         the app added to the accessibility tree's desktop (accessible:1 only)
//   quit          SIGTERM -> the process ended (with status 0)
//   idle_rss_mb   resident memory 5 s after the icon appeared;
//   idle_pss_mb   the same with shared pages divided among the processes sharing them (the benchmark
//                 maps the same Qt libraries, so this reads lower than on a desktop running no other
//                 Qt app);
//   idle_uss_mb   the pages only the app maps: what quitting it would give back (library pages the
//                 benchmark has touched too count as shared, so this moves by some MB between runs);
//   idle_dirty_mb of those, the ones the app wrote (heap, stacks, relocated data): its own memory.
#include "FakeOpenAI.h"
#include "TrayIcon.h"
#include "libsecret/KeychainStore.h"

#include "ApplicationService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include "BenchStats.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <X11/Xlib.h>

namespace {

using namespace BenchStats;

constexpr int starts = 10;
constexpr int idleMilliseconds = 5000;

// A "Field: <kB> kB" line of a /proc file, in megabytes.
double procMegabytes(const QString& path, const QByteArray& field) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

// Windows vanish between a notification and the query about them; such errors are expected here.
int ignoreXErrors(Display*, XErrorEvent*) {
    return 0;
}

// Notices the moment a process's tray icon is embedded. Every top-level window created from now on is
// watched for being reparented and mapped, and so is the window that takes it in, so that the check
// runs when the state changes rather than on a polling interval that would take the CPU from the
// starting app.
class TrayWatch {
public:
    TrayWatch() : display_(XOpenDisplay(nullptr)) {
        if (!display_) return;
        XSetErrorHandler(ignoreXErrors);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~TrayWatch() {
        if (display_) XCloseDisplay(display_);
    }
    TrayWatch(const TrayWatch&) = delete;
    TrayWatch& operator=(const TrayWatch&) = delete;

    bool opened() const { return display_ != nullptr; }
    int fd() const { return ConnectionNumber(display_); }

    // Forgets what an earlier process created; `watchFor` names the next one once it runs.
    void reset() {
        pid_ = 0;
        watched_.clear();
        embedders_.clear();
        firstWindow_.reset();
        embedded_.reset();
        XSync(display_, False);
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
        }
    }

    void watchFor(qint64 pid) { pid_ = pid; }

    // Handles the events that arrived; `recheck` looks at every watched window again.
    void update(bool recheck = false) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == DefaultRootWindow(display_)) {
                    if (!firstWindow_) firstWindow_ = Clock::now();
                    watch(event.xcreatewindow.window);
                    check(event.xcreatewindow.window);
                }
                break;
            case ReparentNotify:
                if (watched_.contains(event.xreparent.window)) {
                    embedders_[event.xreparent.parent] = event.xreparent.window;
                    XSelectInput(display_, event.xreparent.parent, StructureNotifyMask);
                    check(event.xreparent.window);
                }
                break;
            case MapNotify:
                if (watched_.contains(event.xmap.window)) check(event.xmap.window);
                if (const auto embedder = embedders_.find(event.xmap.window); embedder != embedders_.end())
                    check(embedder->second);
                break;
            default:
                break;
            }
        }
        if (recheck) {
            for (const unsigned long window : watched_)
                check(window);
            XFlush(display_);
        }
    }

    // Whether the process shows a window of its own besides the icon.
    bool showsWindow() {
        for (const unsigned long window : watched_) {
            unsigned long windowPid = 0;
            XWindowAttributes attributes;
            if (windowProperty(window, "_NET_WM_PID", &windowPid) && static_cast<qint64>(windowPid) == pid_ &&
                XGetWindowAttributes(display_, window, &attributes) && attributes.map_state == IsViewable &&
                !embeddedTrayIcon(display_, window, pid_))
                return true;
        }
        return false;
    }

    std::optional<Clock::time_point> firstWindow() const { return firstWindow_; }
    std::optional<Clock::time_point> embedded() const { return embedded_; }

private:
    void watch(unsigned long window) {
        watched_.insert(window);
        XSelectInput(display_, window, StructureNotifyMask);
    }

    bool windowProperty(unsigned long window, const char* name, unsigned long* value) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool found =
            XGetWindowProperty(display_, window, XInternAtom(display_, name, False), 0, 1, False,
                               AnyPropertyType, &type, &format, &items, &after, &data) == Success &&
            data && items == 1 && format == 32;
        if (found) *value = *reinterpret_cast<unsigned long*>(data);
        if (data) XFree(data);
        return found;
    }

    void check(unsigned long window) {
        if (!embedded_ && embeddedTrayIcon(display_, window, pid_)) embedded_ = Clock::now();
    }

    Display* display_;
    qint64 pid_ = 0;
    std::set<unsigned long> watched_;
    // The windows that took in a watched one, and that one.
    std::map<unsigned long, unsigned long> embedders_;
    std::optional<Clock::time_point> firstWindow_;
    std::optional<Clock::time_point> embedded_;
};

// Notices apps joining the accessibility tree: the registry announces each as a new child of the
// desktop, naming its connection on the accessibility bus.
class AtspiWatch : public QObject {
    Q_OBJECT

public:
    AtspiWatch() {
        const QDBusMessage reply = QDBusConnection::sessionBus().call(
            QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return;
        bus_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), "bench-a11y");
        if (!bus_->isConnected()) return;
        connected_ =
            bus_->connect(QString(), "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Event.Object",
                          "ChildrenChanged", this, SLOT(childrenChanged(QDBusMessage)));
    }
    ~AtspiWatch() override {
        if (bus_) QDBusConnection::disconnectFromBus("bench-a11y");
    }

    bool connected() const { return connected_; }
    void watchFor(qint64 pid) {
        pid_ = pid;
        added_.reset();
    }
    std::optional<Clock::time_point> added() const { return added_; }

private Q_SLOTS:
    void childrenChanged(const QDBusMessage& message) {
        const Clock::time_point now = Clock::now();
        const QVariantList arguments = message.arguments();
        if (added_ || arguments.size() < 4 || arguments[0].toString() != QLatin1String("add")) return;
        const QDBusArgument child = arguments[3].value<QDBusVariant>().variant().value<QDBusArgument>();
        QString name;
        QDBusObjectPath path;
        child.beginStructure();
        child >> name >> path;
        child.endStructure();
        if (bus_->interface()->servicePid(name).value() == pid_) added_ = now;
    }

private:
    std::optional<QDBusConnection> bus_;
    bool connected_ = false;
    qint64 pid_ = 0;
    std::optional<Clock::time_point> added_;
};

} // namespace

namespace {

struct Start {
    double firstWindow = 0;
    double busName = 0;
    double tray = 0;
    std::optional<double> atspi;
    double quit = 0;
    double idleRss = 0;
    double idlePss = 0;
    double idleUss = 0;
    double idleDirty = 0;
};

class Starter {
public:
    Starter(QString app, QString apiBase, TrayWatch& tray, AtspiWatch* atspi)
        : app_(std::move(app)), apiBase_(std::move(apiBase)), tray_(tray), atspi_(atspi) {}

    QString error() const { return error_; }

    // One start up to the tray icon, `idle` milliseconds of idling, and the quit; absent on failure.
    std::optional<Start> run(int idle) {
        QTemporaryDir config;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", config.path());
        if (atspi_)
            environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        else
            environment.remove("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedChannels);

        std::optional<Clock::time_point> owned;
        QDBusServiceWatcher names(ApplicationService::id(), QDBusConnection::sessionBus(),
                                  QDBusServiceWatcher::WatchForRegistration);
        QObject::connect(&names, &QDBusServiceWatcher::serviceRegistered, [&] {
            if (!owned) owned = Clock::now();
        });
        tray_.reset();

        const Clock::time_point exec = Clock::now();
        process.start(app_, {"-voiceAPIBase", apiBase_, "-quibloOffline", "YES"});
        const qint64 pid = process.processId();
        tray_.watchFor(pid);
        if (atspi_) atspi_->watchFor(pid);

        QEventLoop loop;
        const auto done = [&] { return tray_.embedded() && owned && (!atspi_ || atspi_->added()); };
        QSocketNotifier events(tray_.fd(), QSocketNotifier::Read);
        QObject::connect(&events, &QSocketNotifier::activated, &loop, [&] {
            tray_.update();
            if (done()) loop.quit();
        });
        // A window taken in before its new parent was watched changes nothing that is reported.
        QTimer recheck;
        QObject::connect(&recheck, &QTimer::timeout, &loop, [&] {
            tray_.update(true);
            if (done()) loop.quit();
        });
        recheck.start(100);
        QObject::connect(&names, &QDBusServiceWatcher::serviceRegistered, &loop, [&] {
            if (done()) loop.quit();
        });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        tray_.update(true);
        if (!done()) loop.exec();
        recheck.stop();

        if (process.state() != QProcess::Running) return fail("the app ended while starting", process);
        if (!tray_.embedded()) return fail("the tray icon did not show within 30 s", process);
        if (!owned) return fail("the app did not own its bus name", process);
        if (atspi_ && !atspi_->added()) return fail("the app did not join the accessibility tree", process);

        Start start;
        start.tray = milliseconds(*tray_.embedded() - exec);
        start.busName = milliseconds(*owned - exec);
        if (tray_.firstWindow()) start.firstWindow = milliseconds(*tray_.firstWindow() - exec);
        if (atspi_) start.atspi = milliseconds(*atspi_->added() - exec);

        if (idle > 0) {
            QEventLoop idling;
            QTimer::singleShot(idle, &idling, &QEventLoop::quit);
            idling.exec();
            if (process.state() != QProcess::Running) return fail("the app ended while idle", process);
            // A window would weigh in the memory and means that this was no start of a set-up app.
            if (tray_.showsWindow()) return fail("the app opened a window", process);
            start.idleRss = procMegabytes(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS");
            const QString rollup = QStringLiteral("/proc/%1/smaps_rollup").arg(pid);
            start.idlePss = procMegabytes(rollup, "Pss");
            start.idleDirty = procMegabytes(rollup, "Private_Dirty");
            start.idleUss = procMegabytes(rollup, "Private_Clean") + start.idleDirty;
        }

        const Clock::time_point terminated = Clock::now();
        process.terminate();
        if (!process.waitForFinished(15000)) return fail("the app did not end on SIGTERM", process);
        start.quit = milliseconds(Clock::now() - terminated);
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
            return fail("the app did not end cleanly on SIGTERM", process);
        return start;
    }

private:
    std::optional<Start> fail(const QString& message, QProcess& process) {
        error_ = message;
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
        return std::nullopt;
    }

    QString app_;
    QString apiBase_;
    TrayWatch& tray_;
    AtspiWatch* atspi_;
    QString error_;
};

// The test desktop starts the tray host alongside the benchmark.
bool waitForTrayHost() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const QByteArray selection = "_NET_SYSTEM_TRAY_S" + QByteArray::number(DefaultScreen(display));
    const Atom atom = XInternAtom(display, selection.constData(), False);
    const QDeadlineTimer deadline(15000);
    bool runs = false;
    while (!(runs = XGetSelectionOwner(display, atom) != None) && !deadline.hasExpired())
        QThread::msleep(50);
    XCloseDisplay(display);
    return runs;
}

void startup(benchmark::State& state) {
    const bool accessible = state.range(0) != 0;
    TrayWatch tray;
    if (!tray.opened() || !waitForTrayHost()) {
        state.SkipWithError("no X display with a tray host");
        return;
    }
    if (KeychainStore::application().write(QStringLiteral("sk-test"))) {
        state.SkipWithError("the key could not be stored in the keyring");
        return;
    }
    std::optional<AtspiWatch> atspi;
    if (accessible) {
        atspi.emplace();
        if (!atspi->connected()) {
            state.SkipWithError("no accessibility bus");
            return;
        }
    }
    FakeOpenAI server;
    const QString app = qEnvironmentVariable("QUIBLO_BENCH_APP", QStringLiteral(VAZUD_APP_PATH));
    Starter starter(app, server.base(), tray, atspi ? &*atspi : nullptr);
    if (!starter.run(0)) {
        state.SkipWithError(starter.error().toStdString().c_str());
        return;
    }

    std::vector<double> firstWindow, busName, trayIcon, atspiAdded, quit, idleRss, idlePss, idleUss,
        idleDirty;
    for (auto _ : state) {
        for (int i = 0; i < starts; ++i) {
            const std::optional<Start> start = starter.run(idleMilliseconds);
            if (!start) {
                state.SkipWithError(starter.error().toStdString().c_str());
                return;
            }
            firstWindow.push_back(start->firstWindow);
            busName.push_back(start->busName);
            trayIcon.push_back(start->tray);
            if (start->atspi) atspiAdded.push_back(*start->atspi);
            quit.push_back(start->quit);
            idleRss.push_back(start->idleRss);
            idlePss.push_back(start->idlePss);
            idleUss.push_back(start->idleUss);
            idleDirty.push_back(start->idleDirty);
        }
        state.SetIterationTime(median(trayIcon) / 1000);
    }

    const auto report = [&](const char* name, const std::vector<double>& values) {
        if (values.empty()) return;
        state.counters[std::string(name) + "_median"] = median(values);
        state.counters[std::string(name) + "_max"] = maximum(values);
    };
    report("tray", trayIcon);
    report("first_window", firstWindow);
    report("bus_name", busName);
    report("atspi", atspiAdded);
    report("quit", quit);
    report("idle_rss_mb", idleRss);
    report("idle_pss_mb", idlePss);
    report("idle_uss_mb", idleUss);
    report("idle_dirty_mb", idleDirty);
}

BENCHMARK(startup)
    ->ArgName("accessible")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

#include "StartupBench.moc"
