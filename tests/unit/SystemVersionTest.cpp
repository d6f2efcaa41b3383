#include "SystemVersion.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct OsRelease {
    const char* contents;
    const char* distribution;
};

TEST(SystemVersion, DistributionIsIdAndVersionFromOsRelease) {
    const OsRelease cases[] = {
        {"PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nID=debian\nVERSION_ID=\"12\"\n", "debian 12"},
        {"ID=\"ubuntu\"\nID_LIKE=debian\nVERSION_ID='24.04'\n", "ubuntu 24.04"},
        // Rolling distributions have no version.
        {"NAME=\"Arch Linux\"\nID=arch\nBUILD_ID=rolling\n", "arch"},
        {"  ID=fedora  \n VERSION_ID=40\n", "fedora 40"},
        {"ID=\"odd\\\"name\"\nVERSION_ID=\"1 \t 2\"\n", "odd\"name 1 2"},
        {"NAME=nothing useful\n", "linux"},
        {"", "linux"},
    };
    QTemporaryDir folder;
    for (const OsRelease& release : cases) {
        const QString path = folder.filePath("os-release");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(release.contents);
        file.close();
        EXPECT_EQ(SystemVersion::distribution(path).toStdString(), release.distribution) << release.contents;
    }
    EXPECT_EQ(SystemVersion::distribution(folder.filePath("missing")), "linux");
}

TEST(SystemVersion, LibcIsTheRunningVersion) {
    const auto version = SystemVersion::libc();
    EXPECT_EQ(version[0], 2);
    EXPECT_GT(version[1], 0);
}

} // namespace
