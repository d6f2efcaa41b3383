#include "InstallTreeUpdater.h"

#include "ManualClock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

struct Entry {
    QByteArray name;
    mode_t type = AE_IFREG;
    QByteArray content; // a file's bytes, or a link's target
    int perm = 0644;
};

// A gzip-compressed tar archive holding exactly `entries`.
QByteArray tarball(const std::vector<Entry>& entries) {
    QByteArray out(1024 * 1024, '\0');
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_add_filter_gzip(writer);
    archive_write_open_memory(writer, out.data(), size_t(out.size()), &used);
    for (const Entry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.name.constData());
        archive_entry_set_filetype(entry, e.type);
        archive_entry_set_perm(entry, e.perm);
        if (e.type == AE_IFLNK) archive_entry_set_symlink(entry, e.content.constData());
        if (e.type == AE_IFREG) archive_entry_set_size(entry, e.content.size());
        if (e.type == AE_IFCHR) archive_entry_set_rdev(entry, makedev(1, 3));
        archive_write_header(writer, entry);
        if (e.type == AE_IFREG) archive_write_data(writer, e.content.constData(), size_t(e.content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    out.resize(qsizetype(used));
    return out;
}

QStringList filesUnder(const QString& folder) {
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found.push_back(QDir(folder).relativeFilePath(it.next()));
    found.sort();
    return found;
}

TEST(SelfUpdateInstallTreeTest, UnpacksAnOrdinaryTreeWithLinksThatStayInside) {
    QTemporaryDir into;
    const QString error =
        InstallTreeUpdater::unpack(tarball({{"./", AE_IFDIR, {}, 0755},
                                            {"bin/", AE_IFDIR, {}, 0755},
                                            {"bin/quiblo-vazud", AE_IFREG, "program", 04755},
                                            {"share/quiblo-vazud/build", AE_IFREG, "15\n"},
                                            {"lib/libx.so.1", AE_IFREG, "library"},
                                            {"lib/libx.so", AE_IFLNK, "libx.so.1"},
                                            {"share/up", AE_IFLNK, "../bin/./quiblo-vazud"}}),
                                   into.path());
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(filesUnder(into.path()),
              (QStringList{"bin", "bin/quiblo-vazud", "lib", "lib/libx.so", "lib/libx.so.1", "share",
                           "share/quiblo-vazud", "share/quiblo-vazud/build", "share/up"}));
    const QFileInfo program(into.path() + "/bin/quiblo-vazud");
    EXPECT_TRUE(program.isExecutable());
    EXPECT_EQ(QFile::permissions(program.filePath()) & QFile::ExeOther, QFile::ExeOther);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(program.filePath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & (S_ISUID | S_ISGID), 0u); // no set-id bit survives
    EXPECT_EQ(QFileInfo(into.path() + "/lib/libx.so").symLinkTarget(), into.path() + "/lib/libx.so.1");
}

TEST(SelfUpdateInstallTreeTest, RefusesEntriesThatEscapeOrAreSpecial) {
    QTemporaryDir outside;
    const QString victim = outside.path() + "/victim";
    struct Case {
        const char* name;
        std::vector<Entry> entries;
    };
    const Case cases[] = {
        {"climbs out", {{"bin/../../evil", AE_IFREG, "x"}}},
        {"starts with ..", {{"../evil", AE_IFREG, "x"}}},
        {"absolute path", {{QFile::encodeName(victim), AE_IFREG, "x"}}},
        {"link to an absolute place", {{"bin/link", AE_IFLNK, QFile::encodeName(outside.path())}}},
        {"link climbing out", {{"bin/link", AE_IFLNK, "../../.."}}},
        {"write through a link", {{"bin", AE_IFLNK, "."}, {"bin/x", AE_IFREG, "x"}}},
        {"device file", {{"bin/null", AE_IFCHR, {}}}},
        {"fifo", {{"bin/pipe", AE_IFIFO, {}}}},
        {"not an archive", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir into;
        const QByteArray archive =
            c.entries.empty() ? QByteArray("plain text, not a tarball") : tarball(c.entries);
        EXPECT_NE(InstallTreeUpdater::unpack(archive, into.path()), "");
        EXPECT_TRUE(filesUnder(outside.path()).isEmpty())
            << filesUnder(outside.path()).join(", ").toStdString();
    }
}

// The driver calls are not looked at here; only whether the updater can start.
class SilentDriver final : public UpdaterDriver {
public:
    bool allowsAutomaticChecks() override { return false; }
    void checkStarted(std::function<void()>) override {}
    Choice updateFound(const UpdateManifest&) override { return Choice::install; }
    void updateFailed(const QString&, std::function<void()>) override {}
    void downloadStarted(std::function<void()>) override {}
    void downloadExpectedLength(quint64) override {}
    void downloadReceived(quint64) override {}
    void extractionStarted() override {}
    void extractionProgress(double) override {}
    Choice readyToInstall() override { return Choice::install; }
    void installing(bool, std::function<void()>) override {}
    void installedAndRelaunched(std::function<void()>) override {}
    void bringToFront() override {}
    void dismiss() override {}
};

TEST(SelfUpdateInstallTreeTest, StartsOnlyForTheProgramInsideTheCurrentTreeWithAKey) {
    QTemporaryDir root;
    QDir(root.path()).mkpath("builds/0.1-1/bin");
    QDir(root.path()).mkpath("builds/0.1-2/bin");
    const QString installed = root.path() + "/builds/0.1-1/bin/quiblo-vazud";
    QFile(installed).open(QIODevice::WriteOnly);
    QFile(root.path() + "/builds/0.1-2/bin/quiblo-vazud").open(QIODevice::WriteOnly);
    const QByteArray key = "RWRm9jR1euI+FHvbvOj2gjFcJ3uNW9uRT2ZLVqD6DEso337Mta8HGpOc";

    SilentDriver driver;
    QNetworkAccessManager http;
    ManualClock clock;
    auto startError = [&](const QString& executable, const QByteArray& publicKey) {
        InstallTreeUpdater::Setup setup;
        setup.root = root.path();
        setup.executable = executable;
        setup.publicKey = publicKey;
        return InstallTreeUpdater(driver, http, clock, setup).start();
    };

    EXPECT_NE(startError(installed, key), "") << "no current link yet";
    ASSERT_TRUE(QFile::link("builds/0.1-1", root.path() + "/current"));
    EXPECT_EQ(startError(installed, key), "");
    EXPECT_EQ(startError(root.path() + "/current/bin/quiblo-vazud", key), "");
    EXPECT_NE(startError(installed, ""), "") << "no key built in";
    EXPECT_NE(startError(installed, "not a key"), "");
    EXPECT_NE(startError(root.path() + "/builds/0.1-2/bin/quiblo-vazud", key), "") << "another build";
    EXPECT_NE(startError("/usr/bin/quiblo-vazud", key), "") << "a system package";
}

} // namespace
