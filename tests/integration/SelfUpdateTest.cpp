/*
 * Runs the whole self-update against a real per-user installation. The suite makes two key pairs
 * and a tree of build 6 once; each test then installs build 5 into a home of its own and starts a
 * `sleep` process in the app's place. A test packs and signs an archive and calls update(), which
 * sets the website's answers, builds an InstallTreeUpdater inside a SelfUpdate and starts the
 * installation. From there the event loop must run, as it does in qWaitFor, for the download to
 * move on. Results are read from the file the relaunched program writes, the `current` link, a
 * digest of the home and the counted quit requests.
 */
#include "SelfUpdate.h"
#include "Eventually.h"
#include "FakeWebsite.h"
#include "FolderDigest.h"
#include "InstallTreeUpdater.h"
#include "ManualClock.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <map>

namespace {

using namespace std::chrono_literals;

// Both paths are fixed at compile time, since QStringLiteral takes only literals. scripts/install
// is looked up one level above the folder the first macro names.
const QString repository = QStringLiteral(QT_TESTCASE_SOURCEDIR "/..");
const QString buildDir = QStringLiteral(VAZUD_BUILD_DIR);

// Waits at most five minutes (300000 ms) and returns whatever the program wrote. A failure marks
// the test as failed but does not stop it, so callers carry on with the output they got.
QString run(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& environment = {}) {
    QProcess process;
    if (!environment.isEmpty()) process.setProcessEnvironment(environment);
    // Error output lands in the returned text as well. It then shows in the failure message, and a
    // comparison with an exact line also fails when the program prints a warning.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(300000);
    const QString output = QString::fromUtf8(process.readAll());
    // The exit code means nothing after a crash, so the exit status is checked too. A program that
    // cannot be started makes waitForFinished() return false.
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << " " << arguments.join(' ').toStdString() << ": " << output.toStdString();
    return output;
}

// A missing file reads as empty, so a wait can poll a file that the relaunched program has yet to
// create.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist already. A failed ASSERT returns from this function only; the caller goes
// on.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A gzip-compressed tar archive of a copy of `tree` plus the extra entries (name, type, link target).
QByteArray tarball(const QString& tree,
                   const std::vector<std::tuple<QByteArray, mode_t, QByteArray>>& extra) {
    // libarchive writes into this fixed block and cannot grow it, so 256 MiB is the upper limit
    // for the compressed archive. The bytes need no initial value because only the first `used` of
    // them are kept.
    QByteArray out(256 * 1024 * 1024, Qt::Uninitialized);
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_add_filter_gzip(writer);
    archive_write_open_memory(writer, out.data(), size_t(out.size()), &used);
    auto add = [&](const QByteArray& name, mode_t type, int perm, const QByteArray& content) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, type);
        archive_entry_set_perm(entry, perm);
        if (type == AE_IFLNK) archive_entry_set_symlink(entry, content.constData());
        // A tar header carries the file's size and comes before the data, so the size has to be
        // set before the header is written. For a link, `content` is the target instead, and no
        // data follows.
        if (type == AE_IFREG) archive_entry_set_size(entry, content.size());
        archive_write_header(writer, entry);
        if (type == AE_IFREG) archive_write_data(writer, content.constData(), size_t(content.size()));
        archive_entry_free(entry);
    };
    QDirIterator it(tree, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // Names are relative to `tree`, so that tree/share/quiblo-vazud/build is stored as
        // share/quiblo-vazud/build, without an enclosing folder.
        const QByteArray name = QFile::encodeName(QDir(tree).relativeFilePath(info.filePath()));
        // The execute bit has to survive the archive, or the unpacked program could not be
        // started.
        if (info.isDir())
            add(name, AE_IFDIR, 0755, {});
        else
            add(name, AE_IFREG, info.isExecutable() ? 0755 : 0644, readFile(info.filePath()));
    }
    // Names go in exactly as given, which is how a test gets `..` or an absolute path into an
    // otherwise complete build.
    for (const auto& [name, type, content] : extra)
        add(name, type, 0644, content);
    // Closing flushes the compressor and writes the end of the archive. Only then is `used` final,
    // so the buffer is cut to size afterwards.
    archive_write_close(writer);
    archive_write_free(writer);
    out.resize(qsizetype(used));
    return out;
}

// Build 5 installed by scripts/install into a private home; build 6 as a tree for the website.
class SelfUpdateInstallationTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        shared = new QTemporaryDir;
        const QString dir = shared->path();
        // -W makes keys without a password, so neither this step nor sign() stops to ask for one.
        // The second pair gives signatures that are valid in themselves but do not belong to the
        // updater's key.
        run("minisign", {"-G", "-W", "-p", dir + "/maker.pub", "-s", dir + "/maker.key"});
        run("minisign", {"-G", "-W", "-p", dir + "/other.pub", "-s", dir + "/other.key"});
        // The next build: the same program, stripped to keep the archive small, naming build 6.
        run("cmake", {"--install", buildDir, "--prefix", dir + "/tree", "--strip"});
        // Has to follow the cmake step, which creates the folder this file goes into.
        writeFile(dir + "/tree/share/quiblo-vazud/build", "6\n");
    }

    // Deleting the QTemporaryDir removes the keys and the tree from disk, so it waits for the
    // suite's last test.
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }

    // A minisign key file has a comment on its first line and the key on its second. value(1)
    // gives an empty array if there is no second line.
    static QByteArray publicKey(const QString& name) {
        return readFile(shared->path() + "/" + name + ".pub").split('\n').value(1);
    }

    // Signs `archive` with the named key; the signature text.
    static QByteArray sign(const QByteArray& archive, const QString& key) {
        // minisign puts the signature next to the signed file. The text is read into memory before
        // this folder disappears at the end of the function.
        QTemporaryDir dir;
        writeFile(dir.path() + "/archive.tar.gz", archive);
        run("minisign",
            {"-S", "-W", "-s", shared->path() + "/" + key + ".key", "-m", dir.path() + "/archive.tar.gz"});
        return readFile(dir.path() + "/archive.tar.gz.minisig");
    }

    void SetUp() override {
        // The rest of the environment is kept, PATH included; the two changed variables lead the
        // script into the temporary home.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_DATA_HOME", home.path() + "/data");
        run(repository + "/scripts/install", {"--build-dir", buildDir, "--build-number", "5"}, environment);
        root = home.path() + "/data/quiblo-vazud";
        // Stands for the running app: the relaunch waits for it to end.
        app.start("sleep", {"600"});
        // start() returns before the process runs, and update() needs a valid process id to hand
        // to the updater.
        ASSERT_TRUE(app.waitForStarted());
    }

    void TearDown() override {
        app.kill();
        app.waitForFinished();
        // fallbackAlert() searches every top-level widget of the application, so a box left over
        // from one test would be found by the next.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget)) widget->deleteLater();
        QApplication::processEvents();
    }

    // Offers build 6 as `archive` signed with `signature` (none: no signature file), then runs the
    // update as the update alert's "Update" would.
    void update(const QByteArray& archive, const std::optional<QByteArray>& signature,
                const QByteArray& key = publicKey("maker"), std::chrono::milliseconds delay = 0ms,
                qint64 maxArchiveBytes = InstallTreeUpdater::defaultMaxArchiveBytes,
                const QString& version = "0.1.0") {
        site.setAnswer("/files/vazud-6.tar.gz", {200, archive, "application/gzip", delay});
        if (signature) site.setAnswer("/files/vazud-6.tar.gz.minisig", {200, *signature, "text/plain"});
        InstallTreeUpdater::Setup setup;
        setup.root = root;
        setup.executable = root + "/current/bin/quiblo-vazud";
        // With --version the relaunched program prints one line and ends; the tests find that line
        // in relaunchOutput.
        setup.arguments = {"--version"};
        setup.publicKey = key;
        setup.waitForProcess = app.processId();
        setup.relaunchOutput = home.path() + "/relaunched.txt";
        setup.maxArchiveBytes = maxArchiveBytes;
        // `setup` is captured by value because SelfUpdate may call this function after update()
        // has returned.
        selfUpdate = std::make_unique<SelfUpdate>(
            [this, setup](UpdaterDriver& driver) {
                auto updater = std::make_unique<InstallTreeUpdater>(driver, http, clock, setup);
                QObject::connect(updater.get(), &InstallTreeUpdater::quitRequested, [this] {
                    ++quitRequests;
                    // Ending the process releases the relaunch that waits for its id. With
                    // quitWorks false the request is counted and the process lives on.
                    if (quitWorks) app.kill();
                });
                return updater;
            },
            [this](const QUrl& url) { opened.push_back(url); }, "quiblo.app");

        UpdateManifest manifest;
        // Version and build together name the new folder: 0.1.0 and 6 give builds/0.1.0-6. By
        // default the version equals the installed one, so the build number alone tells the two
        // apart.
        manifest.version = version;
        manifest.build = 6;
        manifest.download = QUrl("https://quiblo.app/download");
        manifest.file = QUrl(site.base() + "/files/vazud-6.tar.gz");
        selfUpdate->install(manifest);
    }

    // Hidden boxes do not count, so a dismissed alert is gone for the tests even if its object
    // still exists.
    QMessageBox* fallbackAlert() {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) return box;
        return nullptr;
    }

    static inline QTemporaryDir* shared = nullptr;
    QTemporaryDir home;
    QString root;
    QProcess app;
    FakeWebsite site;
    QNetworkAccessManager http;
    ManualClock clock;
    // Whether the app quits when the updater asks it to.
    bool quitWorks = true;
    // Declared after http and clock, which its updater is given, and therefore destroyed before
    // them.
    std::unique_ptr<SelfUpdate> selfUpdate;
    int quitRequests = 0;
    std::vector<QUrl> opened;
};

TEST_F(SelfUpdateInstallationTest, DownloadsVerifiesSwitchesAndRelaunchesTheNewBuild) {
    const QByteArray archive = tarball(shared->path() + "/tree", {});
    update(archive, sign(archive, "maker"));
    EXPECT_EQ(selfUpdate->progress()->phase(), SelfUpdateProgress::Phase::downloadingWith(std::nullopt));
    std::vector<SelfUpdateProgress::Phase> phases;
    // Connecting after update() is early enough: the website's answers arrive through the event
    // loop, which first runs in the wait below.
    QObject::connect(selfUpdate->progress(), &SelfUpdateProgress::phaseChanged,
                     [&] { phases.push_back(selfUpdate->progress()->phase()); });

    const QString output = home.path() + "/relaunched.txt";
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(output).contains("(6)"); }, 60000))
        << readFile(output).constData();
    EXPECT_EQ(readFile(output), "Quiblo Vazud 0.1.0 (6)\n");
    EXPECT_EQ(quitRequests, 1);
    // symLinkTarget() returns an absolute path even for a relative link, so this holds for both
    // kinds.
    EXPECT_EQ(QFileInfo(root + "/current").symLinkTarget(), root + "/builds/0.1.0-6");
    EXPECT_TRUE(QFileInfo(root + "/builds/0.1.0-5/bin/quiblo-vazud").isExecutable())
        << "the previous build stays";
    // Hidden entries are listed too, so a leftover working folder whose name starts with a dot
    // would fail the comparison.
    EXPECT_EQ(QDir(root + "/builds").entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"0.1.0-5", "0.1.0-6"}));
    // The website announces the length: the bar goes from 0 to 1, then the installation shows.
    ASSERT_GE(phases.size(), 3u);
    EXPECT_EQ(phases[0], SelfUpdateProgress::Phase::downloadingWith(0.0));
    // How many shares are reported in between depends on how the data arrives, so only the first
    // and the last two phases are fixed. The full bar must come directly before installing.
    EXPECT_EQ(phases[phases.size() - 2], SelfUpdateProgress::Phase::downloadingWith(1.0));
    EXPECT_EQ(phases.back().kind, SelfUpdateProgress::Phase::installing);
    EXPECT_EQ(fallbackAlert(), nullptr);
    // The launcher link and the desktop entry go through `current`, so they start the new build too.
    EXPECT_EQ(run(home.path() + "/.local/bin/quiblo-vazud", {"--version"}), "Quiblo Vazud 0.1.0 (6)\n");

    const auto requests = site.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, "/files/vazud-6.tar.gz");
    EXPECT_EQ(requests[1].target, "/files/vazud-6.tar.gz.minisig");
}

TEST_F(SelfUpdateInstallationTest, AnAppThatDoesNotQuitIsAskedToRestartAndTheNewBuildStartsWhenItDoes) {
    quitWorks = false;
    const QByteArray archive = tarball(shared->path() + "/tree", {});
    update(archive, sign(archive, "maker"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return quitRequests == 1; }, 60000));
    EXPECT_EQ(selfUpdate->progress()->phase().kind, SelfUpdateProgress::Phase::installing);
    // No event loop runs between advance() and the next check, so the change of phase has to
    // happen within this call. The test itself does not wait ten seconds.
    clock.advance(10s);
    EXPECT_EQ(selfUpdate->progress()->phase().kind, SelfUpdateProgress::Phase::waitingToQuit);

    // "Restart Vazud"; this time the app quits.
    quitWorks = true;
    // The slot behind quitRequested runs during this call, so quitWorks must be true beforehand,
    // and the second request is already counted on the next line.
    selfUpdate->quit();
    EXPECT_EQ(quitRequests, 2);
    const QString output = home.path() + "/relaunched.txt";
    EXPECT_TRUE(QTest::qWaitFor([&] { return readFile(output) == "Quiblo Vazud 0.1.0 (6)\n"; }, 60000))
        << readFile(output).constData();
}

TEST_F(SelfUpdateInstallationTest, CancellingTheDownloadChangesNothing) {
    const QByteArray archive = tarball(shared->path() + "/tree", {});
    // Taken after signing and before update(), so any later difference in the home comes from the
    // update.
    const auto before = folderDigest(home.path());
    update(archive, sign(archive, "maker"), publicKey("maker"), 60s);
    // Cancelling only once the request has reached the website makes sure a running download is
    // cancelled. The answer is held back for 60 seconds, so none of the archive has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !site.requests().isEmpty(); }, 60000));
    selfUpdate->cancel();
    EXPECT_FALSE(selfUpdate->panelShown());
    EXPECT_EQ(fallbackAlert(), nullptr);
    // The signature is requested after the archive; a single request shows that cancelling ended
    // the sequence.
    EXPECT_EQ(site.requests().size(), 1);
    EXPECT_EQ(quitRequests, 0);
    EXPECT_TRUE(folderDigest(home.path()) == before);
}

TEST_F(SelfUpdateInstallationTest, ABadArchiveOrSignatureLeavesTheInstallationAsItWasAndOffersTheDownload) {
    // Lies beside the installation in data/quiblo-vazud but still inside the home, so the digest
    // covers it as well.
    const QString outside = home.path() + "/data/evil";
    const QByteArray good = tarball(shared->path() + "/tree", {});
    QByteArray tampered = good;
    // Flipping one bit keeps the length, but the signature made for `good` no longer matches. The
    // write gives `tampered` its own copy of the data, so `good` stays whole.
    tampered[tampered.size() / 2] = char(tampered[tampered.size() / 2] ^ 0x01);
    // This archive and the next two are signed with the right key, so the refusal has to come from
    // their entries. Seen from builds/0.1.0-6, this name leads to `evil` in the installation's
    // root.
    const QByteArray climbing = tarball(shared->path() + "/tree", {{"../../evil", AE_IFREG, {}}});
    const QByteArray absolute =
        tarball(shared->path() + "/tree", {{QFile::encodeName(outside), AE_IFREG, {}}});
    const QByteArray linking = tarball(shared->path() + "/tree",
                                       {{"share/data", AE_IFLNK, QFile::encodeName(home.path() + "/data")}});

    // Rows are filled by position, so a row that sets the version has to spell out the size limit
    // before it.
    struct Case {
        const char* name;
        QByteArray archive;
        std::optional<QByteArray> signature;
        QByteArray key;
        qint64 maxArchiveBytes = InstallTreeUpdater::defaultMaxArchiveBytes;
        // The manifest's version names the new tree's folder.
        QString version = "0.1.0";
    };
    // The size limit is one byte below the archive's length, the closest value that must be
    // refused. In the last row the folder would be builds/../../../evil-6, which climbs past
    // quiblo-vazud and data to evil-6 in the home.
    const Case cases[] = {
        {"tampered archive", tampered, sign(good, "maker"), publicKey("maker")},
        {"signed with another key", good, sign(good, "other"), publicKey("maker")},
        {"no signature", good, std::nullopt, publicKey("maker")},
        {"climbs out with ..", climbing, sign(climbing, "maker"), publicKey("maker")},
        {"absolute path", absolute, sign(absolute, "maker"), publicKey("maker")},
        {"link to outside", linking, sign(linking, "maker"), publicKey("maker")},
        {"no key built in", good, sign(good, "maker"), ""},
        {"larger than allowed", good, sign(good, "maker"), publicKey("maker"), good.size() - 1},
        {"a version that names another folder", good, sign(good, "maker"), publicKey("maker"),
         InstallTreeUpdater::defaultMaxArchiveBytes, "../../../evil"},
    };
    // One digest serves all cases, so a case that leaves something behind also fails those after
    // it.
    const auto before = folderDigest(home.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        update(c.archive, c.signature, c.key, 0ms, c.maxArchiveBytes, c.version);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fallbackAlert() != nullptr; }, 60000));
        QMessageBox* alert = fallbackAlert();
        EXPECT_EQ(alert->text(), "Vazud could not install the update");
        EXPECT_EQ(
            alert->informativeText(),
            "Download it from quiblo.app instead and install it again. Your workspaces and settings stay.");
        EXPECT_FALSE(selfUpdate->panelShown());
        EXPECT_EQ(quitRequests, 0);
        EXPECT_TRUE(folderDigest(home.path()) == before) << "the installation changed";
        EXPECT_FALSE(QFileInfo::exists(outside));

        QAbstractButton* download = alert->buttons().value(0);
        ASSERT_NE(download, nullptr);
        EXPECT_EQ(download->text(), "Download");
        EXPECT_EQ(alert->escapeButton()->text(), "Cancel");
        download->click();
        // The button opens the manifest's `file`, the archive itself, and not its `download` page.
        // The whole list is compared, which is why it is cleared for each case.
        EXPECT_EQ(opened, (std::vector<QUrl>{QUrl(site.base() + "/files/vazud-6.tar.gz")}));
        // The next case waits for any visible alert; if this one were still up, it would be taken
        // for the new one.
        ASSERT_EVENTUALLY_WITHIN(fallbackAlert() == nullptr, 10000);
    }
}

} // namespace
