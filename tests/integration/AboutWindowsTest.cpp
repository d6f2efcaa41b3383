#include "AtspiTree.h"
#include "SettingsHost.h"
#include "X11Window.h"

#include <QDir>
#include <QFile>
#include <QRect>

#include <gtest/gtest.h>

#include <utility>

namespace {

using Element = AtspiTree::Element;

class AboutWindowsTest : public testing::Test {
protected:
    void start() {
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
    }

    // Sends "about" or "acknowledgements"; the window's X id, 0 when the host failed.
    unsigned long show(const QString& command) {
        const std::optional<QString> answer = host.send(command);
        if (!answer || !answer->startsWith(QLatin1String("shown "))) return 0;
        return answer->mid(6).toULong();
    }

    // The titles of the app's top-level windows that are on screen.
    QStringList shownFrames() const {
        QStringList titles;
        for (const Element& frame : app.children())
            if (frame.role() == QLatin1String("frame") && frame.has(AtspiTree::State::showing))
                titles << frame.name();
        titles.sort();
        return titles;
    }
    bool framesAre(const QStringList& titles) const {
        return AtspiTree::waitUntil([&] { return shownFrames() == titles; });
    }

    QList<Element> buttons(const QString& name) const {
        return AtspiTree::findAll(app, QStringLiteral("push button"), name);
    }
    // The "Show License" / "Hide License" button of `component`.
    Element licenseButton(const QString& component) const {
        for (const QString& title : {QStringLiteral("Show License"), QStringLiteral("Hide License")})
            for (const Element& button : buttons(title))
                if (button.description() == component) return button;
        return {};
    }
    // The licence texts on screen, by the licence's name.
    QStringList shownLicenses() const {
        QStringList names;
        for (const Element& text : AtspiTree::findAll(app, QStringLiteral("text")))
            if (text.has(AtspiTree::State::showing)) names << text.name();
        return names;
    }

    SettingsHost host;
    Element app;
};

TEST_F(AboutWindowsTest, AboutIsOneWindowThatClosingOnlyHides) {
    start();
    const unsigned long about = show(QStringLiteral("about"));
    ASSERT_NE(about, 0u);
    X11Window x(about);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_TRUE(framesAre({QStringLiteral("About Vazud")})) << shownFrames().join(u'/').toStdString();

    // Asking again raises the window there is.
    EXPECT_EQ(show(QStringLiteral("about")), about);
    EXPECT_TRUE(framesAre({QStringLiteral("About Vazud")})) << shownFrames().join(u'/').toStdString();

    EXPECT_TRUE(AtspiTree::find(app, QStringLiteral("heading"), QStringLiteral("Vazud")));
    EXPECT_EQ(buttons(QStringLiteral("Write a Review")).size(), 1);
    for (const char* link : {"What's New", "Help", "Support", "Privacy Policy"})
        EXPECT_EQ(AtspiTree::findAll(app, QStringLiteral("link"), QString::fromUtf8(link)).size(), 1) << link;
    const QStringList unnamed = AtspiTree::unnamedInteractive(app);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();

    // As large as its content, 440 wide, and not resizable.
    EXPECT_EQ(x.frame().width(), 440);
    EXPECT_EQ(x.sizeLimits(), std::make_pair(x.frame().size(), x.frame().size()));

    // Centred when made; a window the user moved stays where it was put.
    const QRect first = x.frame();
    EXPECT_LE((first.center() - x.screen().center()).manhattanLength(), 80)
        << first.x() << "," << first.y() << " on " << x.screen().width() << "x" << x.screen().height();
    x.move(QPoint(40, 60));
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.frame().topLeft() != first.topLeft(); }));
    const QRect moved = x.frame();

    x.close();
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));
    EXPECT_TRUE(framesAre({})) << shownFrames().join(u'/').toStdString();
    EXPECT_EQ(show(QStringLiteral("about")), about);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_EQ(x.frame(), moved);

    // Its buttons open the settings and the acknowledgements windows.
    const std::optional<Element> settings = AtspiTree::find(app, QStringLiteral("push button"), "Settings…");
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->doAction());
    const std::optional<Element> acknowledgements =
        AtspiTree::find(app, QStringLiteral("push button"), "Acknowledgements");
    ASSERT_TRUE(acknowledgements);
    ASSERT_TRUE(acknowledgements->doAction());
    EXPECT_TRUE(framesAre({QStringLiteral("About Vazud"), QStringLiteral("Acknowledgements"),
                           QStringLiteral("Vazud Settings")}))
        << shownFrames().join(u'/').toStdString();
}

TEST_F(AboutWindowsTest, NoReviewButtonOnceAReviewWasSent) {
    const QString folder = host.configPath() + QStringLiteral("/quiblo-vazud");
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile preferences(folder + QStringLiteral("/preferences.json"));
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"reviewSent": true})");
    preferences.close();
    start();

    ASSERT_NE(show(QStringLiteral("about")), 0u);
    ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("link"), QStringLiteral("Support")));
    EXPECT_TRUE(buttons(QStringLiteral("Write a Review")).isEmpty());
}

TEST_F(AboutWindowsTest, AtMostOneLicenseIsOpen) {
    start();
    const unsigned long window = show(QStringLiteral("acknowledgements"));
    ASSERT_NE(window, 0u);
    X11Window x(window);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_EQ(x.frame().size(), QSize(620, 560));
    EXPECT_EQ(x.sizeLimits().first, QSize(560, 360));
    ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("push button"), QStringLiteral("Show License")));
    EXPECT_EQ(show(QStringLiteral("acknowledgements")), window);
    EXPECT_TRUE(framesAre({QStringLiteral("Acknowledgements")})) << shownFrames().join(u'/').toStdString();
    EXPECT_TRUE(shownLicenses().isEmpty()) << shownLicenses().join(u'/').toStdString();

    const auto licenseText = [&](const QString& license) -> QString {
        const QList<Element> texts = AtspiTree::findAll(app, QStringLiteral("text"), license);
        return texts.isEmpty() ? QString() : texts.first().text().value_or(QString());
    };

    ASSERT_TRUE(licenseButton(QStringLiteral("Qt")).doAction());
    const QString lgpl3 = QStringLiteral("GNU Lesser General Public License v3");
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return shownLicenses() == QStringList{lgpl3}; }))
        << shownLicenses().join(u'/').toStdString();
    EXPECT_TRUE(licenseText(lgpl3).contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    EXPECT_EQ(licenseButton(QStringLiteral("Qt")).name(), QStringLiteral("Hide License"));
    const QStringList unnamed = AtspiTree::unnamedInteractive(app);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();

    // Opening another closes the first.
    ASSERT_TRUE(licenseButton(QStringLiteral("Boost")).doAction());
    const QString boost = QStringLiteral("Boost Software License 1.0");
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return shownLicenses() == QStringList{boost}; }))
        << shownLicenses().join(u'/').toStdString();
    EXPECT_TRUE(licenseText(boost).contains(QStringLiteral("Boost Software License")));
    EXPECT_EQ(licenseButton(QStringLiteral("Qt")).name(), QStringLiteral("Show License"));

    // Pressing it again closes it.
    ASSERT_TRUE(licenseButton(QStringLiteral("Boost")).doAction());
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return shownLicenses().isEmpty(); }))
        << shownLicenses().join(u'/').toStdString();
    EXPECT_EQ(licenseButton(QStringLiteral("Boost")).name(), QStringLiteral("Show License"));
}

} // namespace
