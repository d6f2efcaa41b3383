#include "AppLanguage.h"
#include "CapsuleController.h"
#include "CapsulePlacement.h"
#include "MemoryPreferences.h"
#include "X11Probe.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QMouseEvent>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Phase = CapsuleModel::Phase;

// Waits with the event loop running, so that the X server's answers reach Qt.
bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QTest::qWait(20);
    }
    return true;
}

// A window under the capsule that notes every press it receives.
class Backdrop : public QWidget {
public:
    QList<QPoint> presses;

protected:
    void mousePressEvent(QMouseEvent* event) override { presses.append(event->globalPosition().toPoint()); }
};

OpenAIProblem problem(ProblemKind kind) {
    return {kind, std::nullopt, std::nullopt, std::nullopt};
}

class Capsule : public testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X11 test session";
        ASSERT_TRUE(x11.isOpen());
        // The pointer picks the screen; keep it away from where clicks land.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(5, 5));
    }

    CapsuleModel& model() { return *capsule.model(); }

    void startListening() {
        model().setPhase(Phase::listening);
        capsule.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));
    }

    void showError(ProblemKind kind, const QString& heard) {
        model().setProblem(problem(kind));
        model().setTextToCopy(heard);
        model().setPhase(Phase::error);
        capsule.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));
    }

    QQuickItem* item(const char* name) const {
        return capsule.panel()->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }

    static QPoint centreOf(const QQuickItem* item) {
        return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    QRect expectedFrame(QSize size) const {
        return CapsulePlacement::frame(QGuiApplication::primaryScreen()->availableGeometry(), size);
    }

    X11Probe x11;
    CapsuleController capsule;
};

TEST_F(Capsule, ShowingLeavesTheKeyboardFocusAndTheActiveWindowAlone) {
    QProcess terminal;
    const QString title = QStringLiteral("capsule-focus-%1").arg(QCoreApplication::applicationPid());
    terminal.start(QStringLiteral("xterm"), {"-title", title, "-geometry", "80x20+200+200"});
    ASSERT_TRUE(terminal.waitForStarted(5000));
    auto stopTerminal = qScopeGuard([&] {
        terminal.kill();
        terminal.waitForFinished(5000);
    });

    X11Probe::Window target = 0;
    ASSERT_TRUE(waitFor([&] {
        for (X11Probe::Window window : x11.clientList())
            if (x11.name(window) == title) target = window;
        return target != 0;
    }));
    x11.activate(target);
    ASSERT_TRUE(waitFor([&] { return x11.activeWindow() == target && x11.inputFocus() > 1; }));
    QTest::qWait(200);
    const X11Probe::Window focusBefore = x11.inputFocus();
    ASSERT_EQ(x11.activeWindow(), target);

    startListening();
    QTest::qWait(300);
    EXPECT_EQ(x11.activeWindow(), target);
    EXPECT_EQ(x11.inputFocus(), focusBefore);
    // Unmanaged: no taskbar entry, nothing for the window manager to focus.
    const auto panel = X11Probe::Window(capsule.panel()->winId());
    EXPECT_TRUE(x11.overrideRedirect(panel));
    EXPECT_FALSE(x11.clientList().contains(panel));
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);

    // The error card takes clicks but still not the focus.
    showError(ProblemKind::server, QStringLiteral("heard so far"));
    QTest::qWait(300);
    EXPECT_EQ(x11.activeWindow(), target);
    EXPECT_EQ(x11.inputFocus(), focusBefore);

    capsule.hide(0.0);
    QTest::qWait(200);
    EXPECT_EQ(x11.activeWindow(), target);
    EXPECT_EQ(x11.inputFocus(), focusBefore);
}

TEST_F(Capsule, ClicksPassThroughThePillButReachTheErrorCard) {
    Backdrop backdrop;
    backdrop.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));
    QTest::qWait(200);

    startListening();
    const QPoint pillCentre = capsule.panel()->geometry().center();
    x11.click(pillCentre);
    ASSERT_TRUE(waitFor([&] { return !backdrop.presses.isEmpty(); }));
    EXPECT_EQ(backdrop.presses.first(), pillCentre);
    backdrop.presses.clear();

    showError(ProblemKind::noKey, QString());
    QTest::qWait(200);
    // Beside the message, on the card itself: the card takes the press.
    x11.click(capsule.panel()->geometry().topRight() + QPoint(-6, 6));
    QTest::qWait(300);
    EXPECT_TRUE(backdrop.presses.isEmpty());

    x11.click(centreOf(item("closeButton")));
    ASSERT_TRUE(waitFor([&] { return !capsule.panel()->isVisible(); }));
    EXPECT_EQ(model().phase(), Phase::hidden);
    EXPECT_FALSE(model().problem().has_value());
    EXPECT_TRUE(backdrop.presses.isEmpty());
}

struct CardCase {
    const char* name;
    ProblemKind kind;
    const char* heard;
    bool copy;
    bool settings;
};

class ErrorCard : public Capsule, public testing::WithParamInterface<CardCase> {};

TEST_P(ErrorCard, OffersTheButtonsThatCanHelp) {
    const CardCase& c = GetParam();
    showError(c.kind, QString::fromUtf8(c.heard));

    EXPECT_EQ(item("copyButton")->isVisible(), c.copy);
    EXPECT_EQ(item("settingsButton")->isVisible(), c.settings);
    EXPECT_TRUE(item("closeButton")->isVisible());
    EXPECT_EQ(item("message")->property("text").toString(), problem(c.kind).message());

    // The card is as tall as its message and buttons need, at the card's width.
    const QRect frame = capsule.panel()->geometry();
    EXPECT_EQ(frame.width(), CapsuleController::cardWidth);
    EXPECT_GT(frame.height(), CapsuleController::pillHeight);
    EXPECT_EQ(frame, expectedFrame(frame.size()));
    const QQuickItem* buttons = item("closeButton")->parentItem();
    EXPECT_LE(buttons->mapToScene(QPointF(0, buttons->height())).y(), frame.height());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ErrorCard,
    testing::Values(CardCase{"CantTypeCopiesButCannotBeFixedInSettings", ProblemKind::cantType, "Hallo Anna",
                             true, false},
                    CardCase{"NoKeyWithNothingHeardSendsToSettings", ProblemKind::noKey, "", false, true},
                    CardCase{"ServerFailureWithTextOffersAll", ProblemKind::server, "what was heard", true,
                             true}),
    [](const testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

TEST_F(Capsule, CopyTextLeavesExactlyTheTextOnTheClipboardAndHides) {
    QGuiApplication::clipboard()->setText(QStringLiteral("older text"));
    const QString heard = QStringLiteral("  Grüß dich, Anna 👋🏽\nbis morgen ");
    showError(ProblemKind::cantType, heard);

    x11.click(centreOf(item("copyButton")));
    ASSERT_TRUE(waitFor([&] { return !capsule.panel()->isVisible(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), heard);
    EXPECT_EQ(model().phase(), Phase::hidden);
    EXPECT_TRUE(model().textToCopy().isEmpty());
}

TEST_F(Capsule, OpenSettingsCallsBackAndHidesAtOnce) {
    int opened = 0;
    capsule.onOpenSettings = [&] { ++opened; };
    showError(ProblemKind::noKey, QString());

    x11.click(centreOf(item("settingsButton")));
    ASSERT_TRUE(waitFor([&] { return opened == 1; }));
    EXPECT_FALSE(capsule.panel()->isVisible());
    EXPECT_EQ(model().phase(), Phase::hidden);
}

TEST_F(Capsule, ThePanelFollowsTheShapeAtEachLayout) {
    startListening();
    EXPECT_EQ(capsule.panel()->geometry(), expectedFrame(QSize(200, 44)));

    // Words alone do not make a card unless the user asked to see them.
    model().setWords(QString(300, QLatin1Char('w')));
    capsule.layout();
    EXPECT_EQ(capsule.panel()->geometry().size(), QSize(200, 44));

    model().setShowWords(true);
    model().setWords(QStringLiteral("Hello"));
    capsule.layout();
    const QRect oneLine = capsule.panel()->geometry();
    EXPECT_EQ(oneLine.width(), 380);
    EXPECT_GE(oneLine.height(), 44);
    EXPECT_EQ(oneLine, expectedFrame(oneLine.size()));

    model().setWords(QStringLiteral("Hello Anna, thanks for the message. Are you coming to the meeting "
                                    "tomorrow? I will bring the slides and the notes from last week."));
    capsule.layout();
    const QRect twoLines = capsule.panel()->geometry();
    EXPECT_GT(twoLines.height(), oneLine.height());
    EXPECT_EQ(twoLines.bottom(), oneLine.bottom());
}

TEST_F(Capsule, AHideBeforeANewShowLeavesTheNewRunAlone) {
    startListening();
    capsule.hide(0.3);
    EXPECT_TRUE(capsule.panel()->isVisible());

    model().setShowWords(true);
    model().setWords(QStringLiteral("second run"));
    capsule.show();
    QTest::qWait(600);
    EXPECT_TRUE(capsule.panel()->isVisible());
    EXPECT_EQ(capsule.panel()->rootObject()->opacity(), 1.0);
    EXPECT_EQ(model().phase(), Phase::listening);
    EXPECT_EQ(model().words(), QStringLiteral("second run"));

    capsule.hide(0.1);
    ASSERT_TRUE(waitFor([&] { return !capsule.panel()->isVisible(); }));
    EXPECT_EQ(model().phase(), Phase::hidden);
    EXPECT_TRUE(model().words().isEmpty());
    // Kept for the next start.
    EXPECT_TRUE(model().showWords());
}

TEST_F(Capsule, HidingWhatIsNotShownOnlySetsThePhase) {
    model().setPhase(Phase::error);
    model().setProblem(problem(ProblemKind::network));
    model().setTextToCopy(QStringLiteral("kept"));
    capsule.hide(0.2);
    EXPECT_EQ(model().phase(), Phase::hidden);
    EXPECT_EQ(model().textToCopy(), QStringLiteral("kept"));
    EXPECT_TRUE(model().problem().has_value());
    EXPECT_EQ(capsule.panel(), nullptr);
}

TEST_F(Capsule, ReducedMotionHidesAtOnce) {
    capsule.setReduceMotion(true);
    model().push(0.8);
    startListening();
    capsule.hide(0.2);
    EXPECT_FALSE(capsule.panel()->isVisible());
    EXPECT_EQ(model().phase(), Phase::hidden);
    EXPECT_EQ(model().levels(), CapsuleModel::silentLevels());
}

// Text from a server or a model is shown as it is: markup in it is neither drawn nor followed.
TEST_F(Capsule, MarkupFromOutsideFetchesNothing) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QSignalSpy connections(&server, &QTcpServer::newConnection);
    const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:%1/x\">").arg(server.serverPort());

    const struct {
        const char* name;
        const char* item;
        std::function<void()> write;
    } cases[] = {
        {"problem detail", "message",
         [&] {
             model().setProblem(OpenAIProblem{ProblemKind::other, 400, std::nullopt, markup});
         }},
        {"live words", "words", [&] { model().setWords(markup); }},
        {"translation", "translation", [&] { model().setTranslation(markup); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().setShowWords(true);
        model().setPhase(c.item == std::string("message") ? Phase::error : Phase::listening);
        c.write();
        capsule.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));
        ASSERT_TRUE(item(c.item)->isVisible());
        EXPECT_TRUE(item(c.item)->property("text").toString().contains(markup));

        // Waiting for something that must not happen: a fetch would come within this second.
        QTest::qWait(1000);
        EXPECT_EQ(connections.count(), 0);
        capsule.hide(0);
    }
}

TEST_F(Capsule, ALongProblemLeavesTheCardSmall) {
    const struct {
        const char* name;
        QString detail;
    } cases[] = {
        {"long words", QStringLiteral("The upstream server answered with an error page. ").repeated(400)},
        {"many lines", QStringLiteral("line\n").repeated(500)},
        {"one endless word", QString(20000, QLatin1Char('x'))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model().setProblem(OpenAIProblem{ProblemKind::server, 502, std::nullopt, c.detail});
        model().setTextToCopy(QStringLiteral("heard"));
        model().setPhase(Phase::error);
        capsule.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));

        const QRect frame = capsule.panel()->geometry();
        EXPECT_EQ(frame.width(), CapsuleController::cardWidth);
        EXPECT_LE(frame.height(), 200);
        EXPECT_EQ(frame, expectedFrame(frame.size()));
        // The message and the buttons below it stay inside the card.
        const QQuickItem* message = item("message");
        EXPECT_LE(message->mapToScene(QPointF(0, message->height())).y(), frame.height());
        const QQuickItem* buttons = item("closeButton")->parentItem();
        EXPECT_LE(buttons->mapToScene(QPointF(0, buttons->height())).y(), frame.height());
        capsule.hide(0);
    }
}

// The level bars alone, drawn from the module's own file.
class LevelBars : public testing::Test {
protected:
    std::unique_ptr<QQuickItem> make(QList<double> levels, bool finishing, bool reduceMotion) {
        QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Vazud/capsule/LevelBars.qml")));
        QVariantList values;
        for (double level : levels)
            values.append(level);
        std::unique_ptr<QQuickItem> bars(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"levels", values}, {"finishing", finishing}, {"reduceMotion", reduceMotion}})));
        EXPECT_TRUE(bars) << component.errorString().toStdString();
        return bars;
    }

    static QList<QQuickItem*> barsOf(QQuickItem* row) {
        QList<QQuickItem*> bars;
        for (QQuickItem* child : row->childItems())
            if (child->width() == 4) bars.append(child);
        return bars;
    }

    QQmlEngine engine;
};

TEST_F(LevelBars, ListeningBarsFollowTheLevelsAtFullOpacity) {
    const auto row = make({0, 0.25, 0.5, 0.75, 1, 0, 0, 0, 0.1}, false, false);
    const QList<QQuickItem*> bars = barsOf(row.get());
    ASSERT_EQ(bars.size(), 9);
    EXPECT_DOUBLE_EQ(bars[0]->height(), 4);
    EXPECT_DOUBLE_EQ(bars[2]->height(), 14);
    EXPECT_DOUBLE_EQ(bars[4]->height(), 24);
    for (const QQuickItem* bar : bars)
        EXPECT_DOUBLE_EQ(bar->opacity(), 1);
}

TEST_F(LevelBars, ReducedMotionLightsAsManyBarsAsTheNewestLevelFills) {
    const auto row = make(QList<double>(9, 0.5), false, true);
    const QList<QQuickItem*> bars = barsOf(row.get());
    ASSERT_EQ(bars.size(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(bars[i]->height(), 14);
        // 4.5 bars round up to 5.
        EXPECT_DOUBLE_EQ(bars[i]->opacity(), i < 5 ? 1 : 0.25) << "bar " << i;
    }

    const auto finishing = make(QList<double>(9, 0.5), true, true);
    for (const QQuickItem* bar : barsOf(finishing.get())) {
        EXPECT_DOUBLE_EQ(bar->height(), 14);
        EXPECT_DOUBLE_EQ(bar->opacity(), 0.6);
    }
}

TEST_F(LevelBars, FinishingRunsAWaveWithinItsBounds) {
    const auto row = make(QList<double>(9, 1.0), true, false);
    const QList<QQuickItem*> bars = barsOf(row.get());
    ASSERT_EQ(bars.size(), 9);
    QSet<double> seen;
    for (int frame = 0; frame < 10; ++frame) {
        QTest::qWait(40);
        for (const QQuickItem* bar : bars) {
            EXPECT_DOUBLE_EQ(bar->height(), 14);
            EXPECT_GE(bar->opacity(), 0.35 - 1e-9);
            EXPECT_LE(bar->opacity(), 0.80 + 1e-9);
            seen.insert(bar->opacity());
        }
    }
    // It moves: neither one opacity for all bars nor a frozen frame.
    EXPECT_GT(seen.size(), 9);
}

// Writes pictures of the capsule for a person to look at; only when asked to.
TEST_F(Capsule, Screenshots) {
    const QString folder = qEnvironmentVariable("QUIBLO_CAPSULE_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "set QUIBLO_CAPSULE_SCREENSHOTS to a folder";
    QDir().mkpath(folder);

    QWidget backdrop;
    backdrop.setStyleSheet(QStringLiteral("background: #6f8fa8"));
    backdrop.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    backdrop.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backdrop));

    const auto shoot = [&](const QString& name) {
        capsule.layout();
        QTest::qWait(400);
        const QRect frame = capsule.panel()->geometry().adjusted(-30, -30, 30, 30);
        QGuiApplication::primaryScreen()
            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
            .save(QDir(folder).filePath(name + QStringLiteral(".png")));
    };

    for (const bool dark : {false, true}) {
        const QString look = dark ? QStringLiteral("-dark") : QStringLiteral("-light");
        capsule.setDark(dark);
        if (dark) {
            capsule.setAccentColor(QColor(0x79, 0xBA, 0xDB));
            capsule.setAccentTextColor(QColor(0x9A, 0xD4, 0xEF));
        }
        model().setShowWords(false);
        model().setAction(VoiceAction::dictate);
        for (double level : {0.1, 0.3, 0.6, 0.9, 0.7, 0.4, 0.8, 0.5, 0.2})
            model().push(level);
        startListening();
        shoot(QStringLiteral("pill") + look);

        model().setAction(VoiceAction::translate);
        model().setTarget(TargetLanguage{"el", "Greek", QStringLiteral("Ελληνικά")});
        shoot(QStringLiteral("pill-translate") + look);

        model().setShowWords(true);
        model().setWords(QStringLiteral("Hello Anna, thanks for the message. Are you coming to the meeting "
                                        "tomorrow? I will bring the slides and the notes from last week."));
        model().setTranslation(QStringLiteral("Γεια σου Άννα, ευχαριστώ για το μήνυμα."));
        shoot(QStringLiteral("card-words") + look);

        model().setPhase(Phase::finishing);
        shoot(QStringLiteral("card-finishing") + look);

        showError(ProblemKind::server, QStringLiteral("Hello Anna"));
        shoot(QStringLiteral("card-error") + look);

        model().setProblem(OpenAIProblem{ProblemKind::server, 502, std::nullopt,
                                         QStringLiteral("<html><body>Bad gateway. ").repeated(200)});
        shoot(QStringLiteral("card-long-error") + look);
        capsule.hide(0);
    }
}

// Longer words must not push the card's buttons out of it: in every language the app ships, all three
// lie inside the card, side by side, under the whole message. QUIBLO_CAPSULE_SCREENSHOTS keeps a picture
// of each.
TEST(CapsuleLanguages, TheCardKeepsItsButtonsInsideInEveryLanguage) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs the X11 test session";
    MemoryPreferences store;
    const QList<AppLanguage::Choice> languages = AppLanguage(store).available();
    ASSERT_FALSE(languages.isEmpty());
    const QString folder = qEnvironmentVariable("QUIBLO_CAPSULE_SCREENSHOTS");
    for (const AppLanguage::Choice& language : languages) {
        SCOPED_TRACE(language.code.toStdString());
        const InterfaceCatalogues catalogues(language.code, QLocale::c());
        ASSERT_EQ(catalogues.language(), language.code);
        // Its texts are read when its view is made.
        CapsuleController capsule;
        CapsuleModel& model = *capsule.model();
        // The longest card there is: a message that wraps, text to copy and the way to the settings.
        model.setProblem(problem(ProblemKind::badKey));
        model.setTextToCopy(QStringLiteral("Hello Anna"));
        model.setPhase(Phase::error);
        capsule.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(capsule.panel()));
        capsule.layout();
        QTest::qWait(50);

        const QQuickItem* root = capsule.panel()->rootObject();
        const auto find = [root](const char* name) {
            return root->findChild<QQuickItem*>(QString::fromLatin1(name));
        };
        const QQuickItem* card = find("card");
        ASSERT_TRUE(card);
        const QRectF inside = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        const QQuickItem* message = find("message");
        ASSERT_TRUE(message);
        const QRectF messageFrame =
            message->mapRectToScene(QRectF(0, 0, message->width(), message->height()));
        qreal left = inside.left();
        for (const char* name : {"copyButton", "settingsButton", "closeButton"}) {
            SCOPED_TRACE(name);
            const QQuickItem* button = find(name);
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->isVisible());
            const QRectF frame = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_TRUE(inside.contains(frame)) << "the button sticks out of the card";
            EXPECT_GE(frame.left(), left) << "the buttons overlap";
            EXPECT_GE(frame.top(), messageFrame.bottom()) << "the button covers the message";
            left = frame.right();
        }
        EXPECT_FALSE(message->property("truncated").toBool()) << "the message is cut short";
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            QTest::qWait(300);
            capsule.panel()->grabWindow().save(
                QDir(folder).filePath(QStringLiteral("card-%1.png").arg(language.code)));
        }
        capsule.hide(0);
    }
}

} // namespace
