#include "Permissions.h"
#include "MemoryPreferences.h"
#include "VoiceSettings.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <thread>

namespace {

struct Fixture {
    Fixture() {
        permissions.desktop = "GNOME";
        permissions.helpDirectory = dir.path();
        permissions.launch = [this](const QString& program, const QStringList& arguments) {
            launched.append(program + ' ' + arguments.join(' '));
            return launchWorks;
        };
        permissions.openUrl = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
    }
    QTemporaryDir dir;
    Permissions permissions;
    MemoryPreferences store;
    bool trusted = false;
    bool launchWorks = true;
    QStringList launched;
    QList<QUrl> opened;
};

TEST(Permissions, AsksForAccessibilityOnlyOnceWhileUntrusted) {
    Fixture f;
    f.permissions.accessibilityTrusted = [&] { return f.trusted; };
    f.permissions.askAccessibilityOnce(f.store);
    f.permissions.askAccessibilityOnce(f.store);
    EXPECT_EQ(f.opened.size(), 1);
    EXPECT_TRUE(f.store.isTrue(PreferenceKey::askedAccessibility));
}

TEST(Permissions, NeverAsksForAccessibilityOnceTrusted) {
    Fixture f;
    f.trusted = true;
    f.permissions.accessibilityTrusted = [&] { return f.trusted; };
    f.permissions.askAccessibilityOnce(f.store);
    EXPECT_TRUE(f.opened.isEmpty());
    EXPECT_FALSE(f.store.value(PreferenceKey::askedAccessibility).isValid());
}

TEST(Permissions, MicrophoneAnswerArrivesLaterOnTheMainThread) {
    Fixture f;
    f.permissions.microphoneProbe = [](std::function<void(bool)> answer) {
        std::thread([answer] { answer(false); }).join();
    };
    QObject context;
    std::optional<bool> result;
    bool onMainThread = false;
    f.permissions.askMicrophone(&context, [&](bool authorised) {
        result = authorised;
        onMainThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
    EXPECT_EQ(result, false);
    EXPECT_TRUE(onMainThread);
}

TEST(Permissions, MicrophoneAnswerIsDroppedWhenTheAskerIsGone) {
    Fixture f;
    bool called = false;
    {
        QObject context;
        f.permissions.askMicrophone(&context, [&](bool) { called = true; });
    }
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);

    // Without a probe nothing stands in the way.
    QObject context;
    std::optional<bool> result;
    f.permissions.askMicrophone(&context, [&](bool authorised) { result = authorised; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 2000));
    EXPECT_EQ(result, true);
}

TEST(Permissions, PrivacyPaneOpensTheDesktopsSettingsWhereOneExists) {
    Fixture f;
    f.permissions.openPrivacyPane("Privacy_Microphone");
    f.permissions.desktop = "KDE";
    f.permissions.openPrivacyPane("Privacy_Microphone");
    EXPECT_EQ(f.launched, (QStringList{"gnome-control-center sound", "systemsettings kcm_pulseaudio"}));
    EXPECT_TRUE(f.opened.isEmpty());
}

TEST(Permissions, PrivacyPaneFallsBackToAHelpPage) {
    Fixture f;
    f.launchWorks = false;
    f.permissions.openPrivacyPane("Privacy_Microphone");
    f.permissions.openPrivacyPane("Privacy_ListenEvent");
    f.permissions.openPrivacyPane("Privacy_Accessibility");
    f.permissions.openPrivacyPane("Privacy_Camera");
    f.permissions.openPrivacyPane("../../etc/passwd");
    ASSERT_EQ(f.opened.size(), 3);
    EXPECT_EQ(f.launched.size(), 1);

    QFile page(f.opened[1].toLocalFile());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.fileName().startsWith(f.dir.path()));
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains("sudo usermod -aG input $USER"));
    EXPECT_TRUE(html.contains("the group &quot;input&quot;"));
}

TEST(Permissions, PrivacyPaneForUnknownAnchorsIsAbsent) {
    EXPECT_FALSE(Permissions::privacyPane("Privacy_Camera", "GNOME").has_value());
    EXPECT_FALSE(Permissions::privacyPane("", "GNOME").has_value());
    EXPECT_EQ(Permissions::privacyPane("Privacy_Microphone", "ubuntu:GNOME")->program,
              "gnome-control-center");
    EXPECT_EQ(Permissions::privacyPane("Privacy_Microphone", "XFCE")->program, "pavucontrol");
    EXPECT_TRUE(Permissions::privacyPane("Privacy_ListenEvent", "KDE")->program.isEmpty());
}

} // namespace
