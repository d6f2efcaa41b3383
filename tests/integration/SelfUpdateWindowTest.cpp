/*
 * Tests the self-update progress window twice over: inside this process with a scripted updater,
 * and from outside through the accessibility tree of a running settings host. In the first half
 * install() creates the updater through a factory that keeps the UpdaterDriver, and the tests call
 * that driver and read the window straight afterwards. The second half makes a signed archive once
 * for the suite, gives each test its own data folder and fake website, and presses the buttons a
 * user would. There the archive's answer must be set before the update begins, and success is read
 * from a file that the new build's program writes and from the `current` link.
 */
#include "SelfUpdateWindow.h"
#include "AtspiTree.h"
#include "Eventually.h"
#include "FakeWebsite.h"
#include "FolderDigest.h"
#include "SelfUpdate.h"
#include "SettingsHost.h"
#include "SettingsKit.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;
using Element = AtspiTree::Element;
using Phase = SelfUpdateProgress::Phase;
using Bar = SelfUpdateWindow::Bar;
using Button = SelfUpdateWindow::Button;

// An updater that does nothing by itself; the test plays its part through the driver it was given.
class ScriptedUpdater final : public Updater {
public:
    QString start() override { return {}; }
    void checkForUpdates(const UpdateManifest&) override {}
};

// The progress window in this process, its updater played by the test.
class SelfUpdateWindowTest : public testing::Test {
protected:
    // Alerts are counted instead of shown, so a test can assert that a normal run raised none.
    void SetUp() override {
        selfUpdate.setAlertPresenter([this] { ++alerts; });
    }

    // The addresses are plain data here: the scripted updater fetches nothing, and the URL
    // callback given to selfUpdate has an empty body.
    static UpdateManifest manifest() {
        UpdateManifest m;
        m.version = "1.4";
        m.build = 14;
        m.download = QUrl("https://quiblo.app/download");
        m.file = QUrl("https://quiblo.app/files/vazud-14.tar.gz");
        return m;
    }

    // Looks the window up afresh on each call, so it follows a replacement window and is null once
    // the current one has closed. The tests use that null as their sign of closing.
    QQuickWindow* view() const { return qobject_cast<QQuickWindow*>(window.window()); }
    // Searches by objectName, at any depth below the content item. The result is null without a
    // window or a match, so check it before dereferencing.
    QQuickItem* item(const char* name) const {
        return view() && view()->contentItem() ? view()->contentItem()->findChild<QQuickItem*>(name)
                                               : nullptr;
    }
    // An item that does not exist counts as not shown. isVisible() also takes the parents into
    // account, so a button inside a hidden container is reported as hidden.
    bool shows(const char* name) const {
        QQuickItem* found = item(name);
        return found && found->isVisible();
    }

    // The order of these members matters. driver and alerts are initialised before selfUpdate,
    // whose factory writes to driver, and engine and selfUpdate exist before the window that is
    // built from them. Destruction runs the other way round, so the window goes first.
    SettingsKit::Engine engine;
    UpdaterDriver* driver = nullptr;
    int alerts = 0;
    SelfUpdate selfUpdate{[this](UpdaterDriver& d) {
                              driver = &d;
                              return std::make_unique<ScriptedUpdater>();
                          },
                          [](const QUrl&) {}, "quiblo.app"};
    SelfUpdateWindow window{engine, selfUpdate};
};

TEST_F(SelfUpdateWindowTest, EachStepShowsItsBarAndButton) {
    int cancels = 0;
    int retries = 0;
    selfUpdate.install(manifest());
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(view(), nullptr);
    // Exposure comes from the window system some time after the window is created, hence the wait
    // before its size and flags are compared.
    ASSERT_EVENTUALLY_WITHIN(view()->isExposed(), 20000);
    EXPECT_EQ(view()->size(), SelfUpdateWindow::size);
    EXPECT_TRUE(view()->flags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(view()->title(), "Updating Vazud");

    // One report to the driver and the whole state expected after it. The rows run in order
    // against a single window and build on each other: the length of 200 set in one row is what
    // the next two are measured against.
    struct Step {
        const char* name;
        std::function<void()> report;
        Bar bar;
        // The share the bar shows, in percent, while it is determinate.
        double percent;
        Button button;
        QString status;
    };
    const QString downloading = "Downloading…";
    const QString installing = "Installing. Quiblo Vazud opens again in a moment.";
    // 100 received of 200 gives 50 percent. The following 300 is past 200 whether it adds to the
    // 100 or replaces it, so the share must stop at 100.
    const Step steps[] = {
        {"check started", [&] { driver->checkStarted([&] { ++cancels; }); }, Bar::Indeterminate, 0,
         Button::Cancel, "Getting ready…"},
        {"download without a length", [&] { driver->downloadStarted([&] { ++cancels; }); },
         Bar::Indeterminate, 0, Button::Cancel, downloading},
        {"length known", [&] { driver->downloadExpectedLength(200); }, Bar::Determinate, 0, Button::Cancel,
         downloading},
        {"half there", [&] { driver->downloadReceived(100); }, Bar::Determinate, 50, Button::Cancel,
         downloading},
        {"more than announced", [&] { driver->downloadReceived(300); }, Bar::Determinate, 100, Button::Cancel,
         downloading},
        {"unpacking", [&] { driver->extractionStarted(); }, Bar::Indeterminate, 0, Button::None, installing},
        {"installing", [&] { driver->installing(true, [&] { ++retries; }); }, Bar::Indeterminate, 0,
         Button::None, installing},
        {"the app did not quit", [&] { driver->installing(false, [&] { ++retries; }); }, Bar::None, 0,
         Button::Restart, "Quiblo Vazud needs to quit to finish. Then click Restart Vazud."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // The checks follow without a wait or an event loop run, so the window has to take over a
        // report before the driver call returns.
        step.report();
        EXPECT_EQ(window.bar(), step.bar);
        EXPECT_EQ(window.button(), step.button);
        EXPECT_EQ(window.statusText(), step.status);
        QQuickItem* bar = item("progressBar");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->isVisible(), step.bar != Bar::None);
        EXPECT_EQ(bar->property("indeterminate").toBool(), step.bar == Bar::Indeterminate);
        // Compared for every row, not just the determinate ones: after the row that ends at 100,
        // "unpacking" expects the value back at 0.
        EXPECT_EQ(bar->property("value").toDouble(), step.percent);
        // A determinate bar at 50 reads "50 %", with a space before the sign. In any other state
        // the text must be empty.
        EXPECT_EQ(window.percentText(),
                  step.bar == Bar::Determinate ? QString("%1 %").arg(step.percent) : QString());
        EXPECT_EQ(shows("cancelButton"), step.button == Button::Cancel);
        EXPECT_EQ(shows("restartButton"), step.button == Button::Restart);
        EXPECT_EQ(item("status")->property("text").toString(), step.status);
    }

    // "Restart Vazud" asks the updater to try again; the window stays until it reports the relaunch.
    QMetaObject::invokeMethod(item("restartButton"), "clicked");
    // Both "installing" rows passed a callback that counts here, so 1 means that the reports alone
    // called neither and the click called one of them once.
    EXPECT_EQ(retries, 1);
    EXPECT_NE(view(), nullptr);
    driver->installedAndRelaunched([] {});
    EXPECT_EQ(view(), nullptr);
    // Closing after the relaunch is not a cancellation: the callbacks from the check and download
    // rows must stay uncalled.
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(alerts, 0);
}

TEST_F(SelfUpdateWindowTest, ClosingTheWindowCancelsOnlyWhileThereIsSomethingToCancel) {
    int cancels = 0;
    selfUpdate.install(manifest());
    driver->downloadStarted([&] { ++cancels; });
    // A QPointer turns null when its object is deleted. This tells the closed window's deletion,
    // which may come later and is waited for below, from view() becoming null, which is expected
    // at once.
    QPointer<QQuickWindow> first = view();
    ASSERT_NE(first, nullptr);
    first->close();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(selfUpdate.panelShown());
    ASSERT_EVENTUALLY(first.isNull());

    // The next installation gets a window of its own; while the new build is put in place, closing it
    // changes nothing.
    selfUpdate.install(manifest());
    driver->downloadStarted([&] { ++cancels; });
    driver->extractionStarted();
    ASSERT_NE(view(), nullptr);
    view()->close();
    // The close request is refused outright: the window is neither dropped nor hidden. Calling
    // cancel() directly must have no effect in this phase either, so the count stays at the 1 from
    // the first window.
    EXPECT_NE(view(), nullptr);
    EXPECT_TRUE(view()->isVisible());
    window.cancel();
    EXPECT_NE(view(), nullptr);
    EXPECT_EQ(cancels, 1);
}

TEST_F(SelfUpdateWindowTest, EscCancelsAndReturnRestarts) {
    int cancels = 0;
    int retries = 0;
    selfUpdate.install(manifest());
    QQuickWindow* shown = view();
    ASSERT_NE(shown, nullptr);
    // Focus is granted by the window system, so the key presses below wait until the window has
    // it.
    ASSERT_EVENTUALLY_WITHIN(QGuiApplication::focusWindow() == shown, 20000);
    // A second "Update" only brings the running installation's window forward.
    selfUpdate.install(manifest());
    EXPECT_EQ(view(), shown);

    // Goes straight to the state with the Restart button, where Esc has nothing to act on and
    // Return triggers the retry.
    driver->installing(false, [&] { ++retries; });
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_EQ(view(), shown) << "nothing to cancel";
    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_EQ(retries, 1);

    // Back to a cancellable state in the same window, where the keys swap roles: Return leaves
    // retries at 1, and Esc cancels and closes.
    driver->downloadStarted([&] { ++cancels; });
    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_EQ(retries, 1);
    QTest::keyClick(shown, Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(view(), nullptr);
}

// A file that cannot be opened reads as empty. relaunched() depends on this, since the file it
// polls does not exist until the new build has run.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates missing parent folders, replaces existing content and treats a short write as failure.
// With `executable` set, the owner's execute bit is added to the permissions the file already has.
bool writeFile(const QString& path, const QByteArray& bytes, bool executable = false) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFile::ExeOwner);
}

bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False when the program cannot be started, takes longer than two minutes, crashes or exits
    // with a code other than 0. The merged output then goes into the failure message.
    const bool done = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0;
    EXPECT_TRUE(done) << program.toStdString() << ": " << process.readAll().toStdString();
    return done;
}

// The real settings window and progress window in the settings host, a per-user installation of build 5
// and the website offering build 6, whose program records that it ran.
class SelfUpdateWindowAtspiTest : public testing::Test {
protected:
    // Runs once for the suite because key generation, packing and signing are slow; the tests just
    // read the results.
    static void SetUpTestSuite() {
        keys = new QTemporaryDir;
        const QString dir = keys->path();
        // -W leaves the secret key without a password, so neither this call nor the signing below
        // stops at a prompt.
        ASSERT_TRUE(run("minisign", {"-G", "-W", "-p", dir + "/maker.pub", "-s", dir + "/maker.key"}));
        ASSERT_TRUE(writeFile(dir + "/tree/bin/quiblo-vazud",
                              "#!/bin/sh\necho \"build 6 ran\" >> \"$XDG_DATA_HOME/ran\"\n", true));
        // Data that does not compress, so that the download takes more than one read: Qt reports progress
        // only now and then.
        QByteArray filler(8 * 1024 * 1024, Qt::Uninitialized);
        // The fixed seed gives the same bytes on each run. The 8 MiB are filled as 2,097,152
        // values of four bytes.
        QRandomGenerator(6).fillRange(reinterpret_cast<quint32*>(filler.data()), filler.size() / 4);
        ASSERT_TRUE(writeFile(dir + "/tree/share/filler", filler));
        // With -C and "." the entries are relative to the tree, so bin and share sit at the top of
        // the archive. Signing has to come afterwards, because the signature covers the finished
        // archive's bytes.
        ASSERT_TRUE(run("tar", {"-czf", dir + "/vazud-6.tar.gz", "-C", dir + "/tree", "."}));
        ASSERT_TRUE(run("minisign", {"-S", "-W", "-s", dir + "/maker.key", "-m", dir + "/vazud-6.tar.gz"}));
    }
    static void TearDownTestSuite() {
        // Deleting the QTemporaryDir also removes the keys, tree and archive on disk.
        delete keys;
        keys = nullptr;
    }

    void SetUp() override {
        root = data.path() + "/quiblo-vazud";
        ASSERT_TRUE(writeFile(root + "/builds/0.1.0-5/bin/quiblo-vazud", "#!/bin/sh\nexit 0\n", true));
        // The link's target is relative, so it resolves from the installation's own folder.
        ASSERT_TRUE(QFile::link("builds/0.1.0-5", root + "/current"));
        // Kept in memory and not served yet: each test sets its own answer for the archive, with
        // the delay or pause it needs.
        archive = readFile(keys->path() + "/vazud-6.tar.gz");
        site.setAnswer(FakeWebsite::manifestPath,
                       {200, QJsonDocument(QJsonObject{{"version", "0.2.0"},
                                                       {"build", 6},
                                                       {"download", "https://quiblo.app/download"},
                                                       {"file", site.base() + "/files/vazud-6.tar.gz"}})
                                 .toJson()});
        site.setAnswer("/files/vazud-6.tar.gz.minisig",
                       {200, readFile(keys->path() + "/vazud-6.tar.gz.minisig"), "text/plain"});
        host.environment().insert("QUIBLO_WEBSITE_BASE", site.base());
        // The host's data folder is also where the new build's script appends to `ran`, the file
        // relaunched() reads.
        host.environment().insert("XDG_DATA_HOME", data.path());
        // The public key file holds a comment line and then the key, so the second line is taken.
        // value(1) yields an empty array if there is no such line.
        host.environment().insert("SETTINGS_HOST_UPDATE_KEY",
                                  readFile(keys->path() + "/maker.pub").split('\n').value(1));
    }

    // Kept apart from SetUp() so that a test can first set the archive's answer or record the
    // folder's state.
    void start() {
        ASSERT_TRUE(host.makeWindowTall());
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
        ASSERT_NE(host.show("general"), 0u);
        ASSERT_TRUE(AtspiTree::find(app, "heading", "Updates"));
    }

    bool press(const QString& name, int milliseconds = 20000) const {
        Element button;
        return AtspiTree::waitUntil(
                   [&] {
                       // Several buttons can carry the same name, so the first one that is both
                       // showing and enabled is taken. The action runs only if the wait found one.
                       for (const Element& found : AtspiTree::findAll(app, "push button", name))
                           if (found.has(AtspiTree::State::showing) && found.has(AtspiTree::State::enabled)) {
                               button = found;
                               return true;
                           }
                       return false;
                   },
                   milliseconds) &&
               button.doAction();
    }
    // The first element of `role` (and `name`, when given) that shows.
    std::optional<Element> showing(const QString& role, const std::optional<QString>& name = {}) const {
        for (const Element& found : AtspiTree::findAll(app, role, name))
            if (found.has(AtspiTree::State::showing)) return found;
        return std::nullopt;
    }
    bool shows(const QString& name, int milliseconds = 20000) const {
        return AtspiTree::waitUntil([&] { return showing("label", name).has_value(); }, milliseconds);
    }
    // The progress window's bar while it shows.
    std::optional<Element> bar() const { return showing("progress bar"); }

    // "Check Now" finds build 6 and announces it; "Later" leaves it to the section, whose "Update Now"
    // starts the installation.
    void updateNow() {
        ASSERT_TRUE(press("Check Now"));
        ASSERT_TRUE(press("Later"));
        EXPECT_TRUE(shows("Vazud 0.2.0 is available"));
        ASSERT_TRUE(press("Update Now"));
    }

    // The new build starts once the host has ended, which this process must see (and reap): events run
    // while it waits.
    bool relaunched(int milliseconds = 60000) const {
        // The script appends a line per run, so the content matches after exactly one run and a
        // second line would break the match.
        return QTest::qWaitFor([&] { return readFile(data.path() + "/ran") == "build 6 ran\n"; },
                               milliseconds);
    }

    static inline QTemporaryDir* keys = nullptr;
    // Declared before the host, so the folder is removed after the host object has been destroyed.
    QTemporaryDir data;
    QString root;
    QByteArray archive;
    FakeWebsite site;
    SettingsHost host;
    Element app;
};

TEST_F(SelfUpdateWindowAtspiTest, UpdateNowShowsTheDownloadAndRelaunchesTheNewBuild) {
    // Half the archive, a pause, then the rest: the bar stands still for a while.
    site.setAnswer("/files/vazud-6.tar.gz",
                   {200, archive, "application/gzip", 0ms, false, false, archive.size() / 2, 15s});
    start();
    updateNow();
    std::optional<Element> progress;
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return (progress = bar()).has_value(); }, 20000));
    EXPECT_EQ(progress->name(), "Downloading…");
    // The website announces the length: the bar shows a share of the whole.
    EXPECT_TRUE(AtspiTree::waitUntil(
        [&] {
            // Both conditions are needed: the bar has left its indeterminate state, and its
            // description carries the percent text, as in "50 %".
            return !progress->has(AtspiTree::State::indeterminate) && progress->description().endsWith(" %");
        },
        20000))
        << progress->description().toStdString();
    // Until the new build runs, the bar never reads more than the whole.
    QStringList read;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Takes a reading at each poll while a bar is showing; the limit of 90 seconds has to
            // cover the 15 second pause as well as the installation.
            if (const std::optional<Element> now = bar()) read << now->description();
            return readFile(data.path() + "/ran") == "build 6 ran\n";
        },
        90000));
    // Dropping the last two characters turns "50 %" into "50". An empty description is allowed, as
    // the bar has no percent text while it is indeterminate.
    for (const QString& percent : read)
        EXPECT_TRUE(percent.isEmpty() || QStringView(percent).chopped(2).toInt() <= 100)
            << percent.toStdString();
    // symLinkTarget() returns an absolute path. The new folder is named after the manifest's
    // version and build: 0.2.0 and 6 give 0.2.0-6.
    EXPECT_EQ(QFileInfo(root + "/current").symLinkTarget(), root + "/builds/0.2.0-6");
    EXPECT_TRUE(QFileInfo::exists(root + "/builds/0.1.0-5/bin/quiblo-vazud")) << "the previous build stays";
    EXPECT_EQ(site.requests("/files/vazud-6.tar.gz").size(), 1);
}

TEST_F(SelfUpdateWindowAtspiTest, CancelWhileDownloadingClosesTheWindowAndChangesNothing) {
    site.setAnswer("/files/vazud-6.tar.gz", {200, archive, "application/gzip", 60s});
    // Taken before the host starts, so anything that the start, the check or the cancelled
    // download left in the data folder would show as a difference.
    const auto before = folderDigest(data.path());
    start();
    updateNow();
    std::optional<Element> progress;
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return (progress = bar()).has_value(); }, 20000));
    // Waits until the website has received the request, so that Cancel interrupts a download under
    // way. The 60 second delay keeps it without a length meanwhile.
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return !site.requests("/files/vazud-6.tar.gz").isEmpty(); }));
    EXPECT_TRUE(progress->has(AtspiTree::State::indeterminate)) << "no length yet";
    EXPECT_FALSE(showing("push button", QStringLiteral("Restart Vazud")));

    ASSERT_TRUE(press("Cancel"));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !bar(); }, 20000)) << "the window closed";
    EXPECT_TRUE(host.running());
    EXPECT_TRUE(folderDigest(data.path()) == before) << "the installation changed";
    EXPECT_FALSE(showing("push button", QStringLiteral("Download"))) << "no fallback alert";
}

TEST_F(SelfUpdateWindowAtspiTest, AnAppThatDoesNotQuitOffersRestartWhichFinishesTheUpdate) {
    site.setAnswer("/files/vazud-6.tar.gz", {200, archive, "application/gzip"});
    start();
    // Has to be sent before the update begins, so that the host is already set to stay open when
    // it is asked to quit.
    ASSERT_EQ(host.send("keep-running"), "keeping running");
    updateNow();
    ASSERT_TRUE(shows("Quiblo Vazud needs to quit to finish. Then click Restart Vazud.", 60000));
    EXPECT_FALSE(bar()) << "no bar while waiting for the app to quit";
    EXPECT_FALSE(showing("push button", QStringLiteral("Cancel")));
    // A limit of 0 checks without waiting: the new build must not have run while the old app is
    // still open.
    EXPECT_FALSE(relaunched(0));

    ASSERT_TRUE(press("Restart Vazud"));
    EXPECT_TRUE(relaunched());
    EXPECT_EQ(QFileInfo(root + "/current").symLinkTarget(), root + "/builds/0.2.0-6");
}

} // namespace
