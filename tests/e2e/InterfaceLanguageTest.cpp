#include "AppLanguage.h"
#include "AtspiTree.h"
#include "DictationApp.h"
#include "ExternalKeyboard.h"
#include "MenuBarTestTray.h"
#include "TypingTarget.h"
#include "X11Probe.h"
#include "x11/X11WindowSystem.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using K = ExternalKeyboard;

// A text as the app's catalogue of `language` ("de", "pt_BR") has it.
class Catalogue {
public:
    explicit Catalogue(const QString& language) {
        m_loaded = m_translator.load(QStringLiteral("quiblo-vazud_") + language,
                                     QString::fromLatin1(AppLanguage::catalogueFolder));
    }
    bool loaded() const { return m_loaded; }
    QString operator()(const char* id) const { return m_translator.translate(nullptr, id); }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

struct Case {
    const char* name;
    // The catalogue the app should show.
    QString language;
    // LANGUAGE in the app's environment; empty: unset.
    QString sessionLanguages;
    // The choice on the General page; empty: none.
    QString choice;
    // Where "What's New" leads, after the website's origin.
    QString whatsNewPath;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// The app in another language, as a screen reader reads it: the tray menu, the capsule's card and the
// settings sidebar; and the website pages it opens are in that language too.
class InterfaceLanguage : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(focus.isListening()) << "no accessibility bus";
        windows = X11WindowSystem::open();
        ASSERT_TRUE(windows) << "no X display";
        ASSERT_TRUE(waitForWindowManager());
        // The app opens pages through xdg-open: this one only notes the address.
        QFile browser(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(browser.open(QIODevice::WriteOnly));
        browser.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> '%1'\n").arg(opened()).toUtf8());
        browser.close();
        browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString opened() const { return bin.filePath(QStringLiteral("opened")); }

    AtspiTree::FocusWatch focus;
    std::unique_ptr<X11WindowSystem> windows;
    QTemporaryDir bin;
};

TEST_P(InterfaceLanguage, MenuCardAndSidebarSpeakTheLanguageAndLinksLeadToItsPages) {
    const Case& c = GetParam();
    const Catalogue text(QString(c.language).replace(u'-', u'_'));
    ASSERT_TRUE(text.loaded()) << "no catalogue for " << c.language.toStdString();

    DictationApp::Options options;
    options.key.reset();
    if (!c.choice.isEmpty()) options.preferences.insert(AppLanguage::preferenceKey, QStringList{c.choice});
    const QString path = bin.path();
    const QString languages = c.sessionLanguages;
    options.environment = [path, languages](QProcessEnvironment& environment) {
        environment.insert(QStringLiteral("PATH"), path + u':' + environment.value(QStringLiteral("PATH")));
        if (!languages.isEmpty()) environment.insert(QStringLiteral("LANGUAGE"), languages);
    };
    DictationApp app(options);
    ASSERT_TRUE(app.start()) << "the app did not come up";

    // The tray menu.
    TrayMenu menu(app.pid(), focus);
    ASSERT_TRUE(menu.open()) << "the menu did not open";
    const QStringList idle{text("Tray_StartDictating"),
                           text("Tray_StartTranslating"),
                           "-",
                           text("Tray_Settings"),
                           text("Tray_CheckForUpdates"),
                           text("About_WhatsNew"),
                           text("Review_Write"),
                           text("Idea_Suggest"),
                           text("Settings_BuyCoffee"),
                           "-",
                           text("Tray_About"),
                           text("Tray_Quit")};
    EXPECT_NE(idle.first(), QStringLiteral("Start Dictating")) << "the catalogue is English";
    EXPECT_EQ(menu.rows().titles, idle);
    ASSERT_TRUE(menu.choose(text("About_WhatsNew")));
    EXPECT_TRUE(AtspiTree::waitUntil([&] {
        QFile file(opened());
        return file.open(QIODevice::ReadOnly) && file.readAll().trimmed().endsWith(c.whatsNewPath.toUtf8());
    })) << "What's New did not open "
        << c.whatsNewPath.toStdString();

    // The card a dictation without a key ends in.
    ASSERT_TRUE(DictationApp::press(K::altR));
    EXPECT_TRUE(app.waitForCard()) << "no error card";
    EXPECT_TRUE(app.waitForAccessibleText(text("Problem_NoKey")))
        << app.accessibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(DictationApp::release(K::altR));
    const std::optional<AtspiTree::Element> root = AtspiTree::application(app.pid());
    ASSERT_TRUE(root);
    const std::optional<AtspiTree::Element> openSettings =
        AtspiTree::find(*root, QStringLiteral("push button"), text("Capsule_OpenSettings"));
    ASSERT_TRUE(openSettings) << app.accessibleTexts().join(" | ").toStdString();
    ASSERT_TRUE(openSettings->doAction(QStringLiteral("press")));

    // The settings window's sidebar.
    const std::optional<AtspiTree::Element> sidebar =
        AtspiTree::find(*root, QStringLiteral("list"), text("Settings"));
    ASSERT_TRUE(sidebar) << "no sidebar named " << text("Settings").toStdString();
    QStringList sections;
    for (const AtspiTree::Element& row : AtspiTree::findAll(*sidebar, QStringLiteral("list item")))
        sections.append(row.name());
    EXPECT_EQ(sections, (QStringList{text("Settings_TabGeneral"), text("Settings_TabOpenAI"),
                                     text("Settings_TabTranslate"), text("Settings_TabPrivacy"),
                                     text("Settings_TabAbout")}));
    EXPECT_TRUE(AtspiTree::find(*root, QStringLiteral("frame"), text("Settings_WindowTitle")))
        << "the window's title is not in the language";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, InterfaceLanguage,
    testing::Values(Case{"the session's language", "de", "de", "", "/de/voice/whats-new"},
                    // The choice wins over the session's language, and the sidebar must make room.
                    Case{"chosen Greek", "el", "de", "el", "/el/voice/whats-new"},
                    Case{"chosen Japanese", "ja", "", "ja", "/ja/voice/whats-new"}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.language.toStdString()); });

} // namespace
