#include "AtspiTree.h"
#include "ExternalKeyboard.h"
#include "FakeWebsite.h"
#include "SettingsHost.h"
#include "X11Probe.h"
#include "X11Window.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Element = AtspiTree::Element;

// X keycodes under the evdev rules.
constexpr int keyReturn = 36;

const QString name = QStringLiteral("Anna K.");
const QString text = QStringLiteral("Types what I say in any window.");

// The review window of the settings host, sending to a fake of the maker's website.
class ReviewWindowTest : public testing::Test {
protected:
    void SetUp() override {
        host.environment().insert(QStringLiteral("QUIBLO_WEBSITE_BASE"), site.base());
        ASSERT_TRUE(host.makeWindowTall());
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
    }

    // Shows the review window and waits for its form or done view; its X window id, 0 when it failed.
    unsigned long showReview() {
        const std::optional<QString> answer = host.send(QStringLiteral("review"));
        if (!answer || !answer->startsWith(QLatin1String("shown "))) return 0;
        EXPECT_TRUE(AtspiTree::find(app, QStringLiteral("frame"), QStringLiteral("Write a Review")));
        return answer->mid(6).toULong();
    }

    Element find(const QString& role, const QString& named) const {
        return AtspiTree::find(app, role, named).value_or(Element());
    }
    Element rating() const { return find(QStringLiteral("slider"), QStringLiteral("Rating")); }
    Element field(const QString& label) const { return find(QStringLiteral("text"), label); }
    // A field's text with its line breaks as typed (a multi-line text reports paragraph separators).
    static QString textOf(const Element& element) {
        return element.text().value_or(QString()).replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    }
    Element sendButton() const { return find(QStringLiteral("push button"), QStringLiteral("Send Review")); }

    // Whether an element named `shown` is on screen.
    bool showing(const QString& role, const QString& shown) const {
        for (const Element& element : AtspiTree::findAll(app, role, shown))
            if (element.has(AtspiTree::State::showing)) return true;
        return false;
    }
    // Waits for a text or heading named `shown` on screen.
    bool shows(const QString& shown) const {
        return AtspiTree::waitUntil(
            [&] {
                return showing(QStringLiteral("label"), shown) || showing(QStringLiteral("heading"), shown);
            },
            20000);
    }

    // Types into `element` as a user does: it takes the focus, the keys come from the X server.
    static bool type(const Element& element, const QString& typed) {
        if (!element.grabFocus() ||
            !AtspiTree::waitUntil([&] { return element.has(AtspiTree::State::focused); }))
            return false;
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("20"), typed}) != 0)
            return false;
        return AtspiTree::waitUntil([&] { return element.text() == typed; });
    }
    static bool pressKey(int keycode) {
        return ExternalKeyboard::sendOnCoreKeyboard({{keycode, true}, {keycode, false}});
    }
    // Waits until `window` is the active window and the app knows it: keys typed then reach it.
    bool waitForFocus(unsigned long window) const {
        return AtspiTree::waitUntil([&] {
            if (X11Probe().activeWindow() != window) return false;
            const Element frame = find(QStringLiteral("frame"), QStringLiteral("Write a Review"));
            return frame.has(AtspiTree::State::active);
        });
    }

    // Four stars, a name and a text, through the window's controls.
    void fill() {
        const Element stars = rating();
        ASSERT_TRUE(stars.isValid());
        ASSERT_TRUE(stars.setValue(4));
        ASSERT_TRUE(AtspiTree::waitUntil([&] { return stars.value() == 4.0; }));
        ASSERT_TRUE(type(field(QStringLiteral("Name to show")), name));
        ASSERT_TRUE(type(field(QStringLiteral("Your review")), text));
    }
    // Presses Send Review. Qt 6.4 tells assistive technology of no disabled state, so whether it was
    // enabled shows only in what arrives at the website.
    bool send() const { return sendButton().doAction(); }
    qsizetype reviewsArrived() const { return site.requests(FakeWebsite::reviewsPath).size(); }

    FakeWebsite site;
    SettingsHost host;
    Element app;
};

TEST_F(ReviewWindowTest, ASentReviewMarksTheInstallation) {
    // The General page's button opens the window.
    ASSERT_NE(host.show(), 0u);
    const Element write = find(QStringLiteral("push button"), QStringLiteral("Write a Review…"));
    ASSERT_TRUE(write.isValid());
    ASSERT_TRUE(write.doAction());
    ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("frame"), QStringLiteral("Write a Review")));
    const unsigned long window = showReview();
    ASSERT_NE(window, 0u);
    X11Window x(window);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    // 460 wide, as tall as its content and not resizable, centred when made.
    EXPECT_EQ(x.frame().width(), 460);
    EXPECT_EQ(x.sizeLimits(), std::make_pair(x.frame().size(), x.frame().size()));
    EXPECT_LE((x.frame().center() - x.screen().center()).manhattanLength(), 80);
    const QStringList unnamed = AtspiTree::unnamedInteractive(app);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();

    fill();
    ASSERT_TRUE(send());
    EXPECT_TRUE(shows(QStringLiteral("Thank you for your review")));
    EXPECT_TRUE(shows(QStringLiteral("It appears on 127.0.0.1 once it is checked.")));
    ASSERT_EQ(reviewsArrived(), 1);
    const QJsonObject sent =
        QJsonDocument::fromJson(site.requests(FakeWebsite::reviewsPath)[0].body).object();
    EXPECT_EQ(sent.value(QStringLiteral("rating")).toInt(), 4);
    EXPECT_EQ(sent.value(QStringLiteral("name")).toString(), name);
    EXPECT_EQ(sent.value(QStringLiteral("text")).toString(), text);
    EXPECT_FALSE(sent.value(QStringLiteral("version")).toString().isEmpty());
    EXPECT_FALSE(sent.value(QStringLiteral("os")).toString().isEmpty());
    // The done view is taller or shorter than the form: the window follows it.
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return x.sizeLimits().first == x.frame().size(); }));

    // The settings' review group says so, and its button is gone.
    EXPECT_TRUE(AtspiTree::waitUntil([&] {
        return showing(QStringLiteral("label"), QStringLiteral("Review Sent")) &&
               !showing(QStringLiteral("push button"), QStringLiteral("Write a Review…"));
    }));

    // After a relaunch the window says the installation has reviewed the app.
    ASSERT_TRUE(host.quit());
    SetUp();
    const unsigned long again = showReview();
    ASSERT_NE(again, 0u);
    EXPECT_TRUE(shows(QStringLiteral("Review Sent")));
    EXPECT_TRUE(shows(QStringLiteral("You've already reviewed Quiblo Vazud from this installation. Each "
                                     "installation can send one review.")));
    EXPECT_FALSE(showing(QStringLiteral("push button"), QStringLiteral("Send Review")));
    // Return is Done here too.
    X11Window shown(again);
    ASSERT_TRUE(waitForFocus(again));
    ASSERT_TRUE(pressKey(keyReturn));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !shown.viewable(); }));
}

TEST_F(ReviewWindowTest, EachAnswerShowsItsMessage) {
    ASSERT_NE(showReview(), 0u);
    fill();
    // In this order: every refusal keeps what was typed for the next try; the last marks the
    // installation.
    const struct {
        const char* what;
        FakeWebsite::Answer answer;
        QString shown;
    } cases[] = {
        {"400 naming the name",
         {400, R"({"field":"name"})"},
         QStringLiteral("The name to show must be 2 to 60 characters, on one line.")},
        {"400 without JSON",
         {400, "Bad Request", "text/plain"},
         QStringLiteral("127.0.0.1 did not accept the review (?). Please try again later.")},
        {"429",
         {429, "{}"},
         QStringLiteral("Too many reviews were sent from this network. Please try again later; what you "
                        "wrote stays here.")},
        {"dropped",
         {200, "", "text/plain", 0ms, true},
         QStringLiteral(
             "127.0.0.1 could not be reached. Please try again later; what you wrote stays here.")},
        {"409", {409, "{}"}, QStringLiteral("Review Sent")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        site.setAnswer(FakeWebsite::reviewsPath, c.answer);
        const qsizetype before = reviewsArrived();
        ASSERT_TRUE(send());
        EXPECT_TRUE(shows(c.shown));
        EXPECT_EQ(reviewsArrived(), before + 1);
        if (c.answer.status == 409) break;
        EXPECT_EQ(rating().value(), 4.0);
        EXPECT_EQ(field(QStringLiteral("Name to show")).text(), name);
        EXPECT_EQ(field(QStringLiteral("Your review")).text(), text);
    }
    EXPECT_TRUE(shows(QStringLiteral("You've already reviewed Quiblo Vazud from this installation. Each "
                                     "installation can send one review.")));
}

TEST_F(ReviewWindowTest, SendNeedsStarsThatStayFromOneToFive) {
    // The About window's review button opens the window.
    ASSERT_TRUE(host.send(QStringLiteral("about")).value_or(QString()).startsWith(QLatin1String("shown ")));
    const Element write = find(QStringLiteral("push button"), QStringLiteral("Write a Review"));
    ASSERT_TRUE(write.isValid());
    ASSERT_TRUE(write.doAction());
    ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("frame"), QStringLiteral("Write a Review")));
    ASSERT_TRUE(type(field(QStringLiteral("Name to show")), name));
    ASSERT_TRUE(type(field(QStringLiteral("Your review")), text));
    const Element stars = rating();
    ASSERT_TRUE(stars.isValid());
    EXPECT_EQ(stars.value(), 0.0);
    // No stars, no review; the website hears of the one sent below only.
    ASSERT_TRUE(send());

    const auto step = [&](const char* action, double expected) {
        const bool done = stars.doAction(QString::fromLatin1(action));
        return done && AtspiTree::waitUntil([&] { return stars.value() == expected; });
    };
    ASSERT_TRUE(step("increase", 1));
    EXPECT_EQ(stars.description(), QStringLiteral("1 of 5 stars"));
    for (double expected : {2, 3, 4, 5, 5})
        EXPECT_TRUE(step("increase", expected)) << expected;
    EXPECT_EQ(stars.description(), QStringLiteral("5 of 5 stars"));
    for (double expected : {4, 3, 2, 1, 1})
        EXPECT_TRUE(step("decrease", expected)) << expected;
    // A value set from outside is kept in range too.
    ASSERT_TRUE(stars.setValue(0));
    ASSERT_TRUE(stars.setValue(3));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return stars.value() == 3.0; }));
    EXPECT_EQ(stars.description(), QStringLiteral("3 of 5 stars"));
    ASSERT_TRUE(stars.setValue(0));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return stars.value() == 1.0; }));

    ASSERT_TRUE(send());
    EXPECT_TRUE(shows(QStringLiteral("Thank you for your review")));
    ASSERT_EQ(reviewsArrived(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(site.requests(FakeWebsite::reviewsPath)[0].body)
                  .object()
                  .value(QStringLiteral("rating"))
                  .toInt(),
              1);
}

TEST_F(ReviewWindowTest, EscCancelsAndReturnSends) {
    const unsigned long window = showReview();
    ASSERT_NE(window, 0u);
    X11Window x(window);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    fill();

    // Return in the review text starts a new line rather than sending.
    const Element editor = field(QStringLiteral("Your review"));
    ASSERT_TRUE(waitForFocus(window));
    ASSERT_TRUE(editor.has(AtspiTree::State::focused));
    ASSERT_TRUE(pressKey(keyReturn));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return textOf(editor) == text + QLatin1Char('\n'); }));

    // Esc closes; what was typed is there when the window comes back.
    ASSERT_TRUE(pressKey(ExternalKeyboard::escape));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));
    EXPECT_EQ(showReview(), window);
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return x.viewable(); }));
    EXPECT_EQ(field(QStringLiteral("Name to show")).text(), name);
    EXPECT_EQ(textOf(editor), text + QLatin1Char('\n'));
    EXPECT_EQ(reviewsArrived(), 0);

    // Return in the name field sends ...
    const Element nameField = field(QStringLiteral("Name to show"));
    ASSERT_TRUE(nameField.grabFocus());
    ASSERT_TRUE(waitForFocus(window));
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return nameField.has(AtspiTree::State::focused); }));
    ASSERT_TRUE(pressKey(keyReturn));
    EXPECT_TRUE(shows(QStringLiteral("Thank you for your review")));
    EXPECT_EQ(reviewsArrived(), 1);
    // ... and in the done view closes the window.
    ASSERT_TRUE(pressKey(keyReturn));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !x.viewable(); }));
    EXPECT_EQ(reviewsArrived(), 1);
}

} // namespace
