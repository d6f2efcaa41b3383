/*
 * Shows small QML snippets that import the settings kit in a real window and checks their
 * geometry, colours, accessibility and input handling. The fixture's show() builds a new view for
 * each snippet; tests then act on it with mouse and key events or the accessibility press action,
 * and read back properties, signals and accessible state. A snippet often plays the owner of a
 * control, taking the value the control asks for and storing it. SKColors is shared by the tests,
 * so changes to it have to be undone after each one. Where the kit updates later than the call,
 * the tests poll instead of reading once.
 */
#include "SettingsKit.h"
#include "Eventually.h"
#include "SKColors.h"
#include "SKLayout.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Kit components are recognised by their QML type, whose class name starts with the file's name.
bool isA(const QObject* object, const char* type) {
    // Qt names such classes SKRow_QMLTYPE_12 or SKRow_QML_13, so the "_QML" suffix matches both
    // forms and keeps a search for SKRow from also finding a type whose name merely begins with
    // SKRow.
    return QByteArray(object->metaObject()->className()).startsWith(QByteArray(type) + "_QML");
}

// Walks the visual tree depth first, a parent before its children, and leaves out the root itself.
// isVisible() is also false below a hidden parent, so whole hidden branches add nothing. A match
// is searched too, so nested items of one type are all found.
QList<QQuickItem*> itemsOf(QQuickItem* root, const char* type) {
    QList<QQuickItem*> found;
    for (QQuickItem* child : root->childItems()) {
        if (isA(child, type) && child->isVisible()) found.append(child);
        found.append(itemsOf(child, type));
    }
    return found;
}

// What assistive technology sees of an item: role, name and state.
struct Seen {
    QAccessible::Role role;
    QString name;
    QAccessible::State state;
};

Seen seen(QQuickItem* item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    // An item without an accessible interface reads as NoRole with an empty name, so a role check
    // fails instead of dereferencing null.
    if (!node) return {QAccessible::NoRole, {}, {}};
    return {node->role(), node->text(QAccessible::Name), node->state()};
}

// Activates an item as assistive technology would, without mouse or focus. The assertion needs a
// void function and leaves only this helper, so the calling test carries on after a failure here.
void press(QQuickItem* item) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(item);
    ASSERT_TRUE(node && node->actionInterface());
    node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Catches what QDesktopServices would hand to the browser.
class Browser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name through the meta-object, so the name must match
    // the string given to setUrlHandler, and the moc include at the end of the file has to stay.
    void open(const QUrl& url) { opened.append(url); }
};

class SettingsKitParts : public testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp keeps the test body from running; TearDown still runs.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X11 test session";
    }

    // The shared colours outlive a test, so both switches go back to off here. The accent is not
    // reset, which is why the test that changes it restores it itself.
    void TearDown() override {
        SKColors::shared().setDark(false);
        SKColors::shared().setReduceMotion(false);
    }

    // Shows one snippet that imports the kit; its root item is returned.
    QQuickItem* show(const QByteArray& body, QSize size = {520, 420}) {
        // Replacing the view destroys the previous window, its engine and its items. Pointers from
        // an earlier show() in the same test must not be used after this.
        view = std::make_unique<QQuickView>();
        view->resize(size);
        // The engine has to know the kit before setData compiles the snippet, or its import cannot
        // be resolved.
        SettingsKit::addTo(*view->engine());
        QQmlComponent component(view->engine());
        component.setData("import QtQuick\nimport SettingsKit\n" + body, QUrl("file:///snippet.qml"));
        QObject* object = component.create();
        EXPECT_TRUE(object) << component.errorString().toStdString();
        auto* root = qobject_cast<QQuickItem*>(object);
        // A snippet that fails to compile or whose root is not an item gives null, which callers
        // check before going on.
        if (!root) return nullptr;
        // The QObject parent owns the root and deletes it with the view; the parent item is what
        // puts it in the scene. Neither call does the other's work.
        root->setParent(view->contentItem());
        root->setParentItem(view->contentItem());
        view->show();
        // Clicks, keys and focus need a window that is really on screen, so nothing is returned
        // before it is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return root;
    }

    // Looks up the objectName in the QObject tree, hidden items included, unlike itemsOf, which
    // walks the visual tree. Null means that no such item was created.
    QQuickItem* find(QQuickItem* root, const QString& name) { return root->findChild<QQuickItem*>(name); }

    std::unique_ptr<QQuickView> view;
};

TEST_F(SettingsKitParts, LabelColumnIsTheMeasuredTitlePlusOneUpTo160) {
    QFont font = SKLayout::font(15);
    for (const QString& title : {QString("Mic"), QString("Shortcut mode"), QString()}) {
        // The text width is rounded up before one is added: 42.3 becomes 43 and then 44. The empty
        // title measures 0 and gives 1.
        const int measured = int(std::ceil(QFontMetricsF(font).horizontalAdvance(title)));
        EXPECT_EQ(SKLayout::labelMinWidth(title), measured + 1) << title.toStdString();
    }
    const QString longTitle = "Show the words while speaking, in every window, always";
    // Any width above 159 rounds up to at least 160, and the added one would make 161, so this
    // guarantees that the limit is what the next line tests.
    ASSERT_GT(QFontMetricsF(font).horizontalAdvance(longTitle), 159);
    EXPECT_EQ(SKLayout::labelMinWidth(longTitle), 160);
}

TEST_F(SettingsKitParts, SidebarIsAtLeast200AndGrowsWithTheWidestText) {
    const QStringList titles{"General", "Translate", "OpenAI", "Privacy", "About"};
    // Ordinary texts and no texts at all both end at the lower limit of 200.
    EXPECT_EQ(SKLayout::sidebarWidth(titles, "Buy Me a Coffee…", "Vazud", "0.1.0 (1)"), 200);
    EXPECT_EQ(SKLayout::sidebarWidth({}, "", "", ""), 200);

    const QString longText = "Einstellungen für Übersetzungen und Sprachen";
    // Measures the same long text in the font each place uses, because size and weight change the
    // width that the sidebar has to fit.
    auto measured = [&](int size, QFont::Weight weight = QFont::Normal) {
        return QFontMetricsF(SKLayout::font(size, weight)).horizontalAdvance(longText);
    };
    // The allowance is added before rounding up: a title 310.4 wide in 14 DemiBold needs 372.4, so
    // 373. Each of the three checks makes a different text the widest, and each has its own
    // allowance.
    EXPECT_EQ(
        SKLayout::sidebarWidth(titles + QStringList{longText}, "Buy Me a Coffee…", "Vazud", "0.1.0 (1)"),
        int(std::ceil(measured(14, QFont::DemiBold) + 62)));
    EXPECT_EQ(SKLayout::sidebarWidth(titles, longText, "Vazud", "0.1.0 (1)"),
              int(std::ceil(measured(12) + 58)));
    const qreal version = QFontMetricsF(SKLayout::font(11)).horizontalAdvance("0.1.0 (1)");
    // The app name and the version count together, so both widths enter the sum, unlike the titles
    // and the link, which count alone.
    EXPECT_EQ(SKLayout::sidebarWidth(titles, "Buy Me a Coffee…", longText, "0.1.0 (1)"),
              int(std::ceil(measured(11) + version + 64)));
}

TEST_F(SettingsKitParts, GroupHasHeaderAndFooterOnlyWhenGiven) {
    struct Case {
        const char* properties;
        bool header;
        bool footer;
    };
    // An accessory without a title still calls for a header, and a footer does not bring a header
    // with it.
    const Case cases[] = {
        {"", false, false},
        {"title: \"Shortcuts\"", true, false},
        {"accessory: Component { SKButton { title: \"Edit\" } }", true, false},
        {"footer: [\"One note.\", \"Another.\"]", false, true},
    };
    for (const Case& c : cases) {
        QQuickItem* root =
            show(QByteArray("SKGroup { width: 400\n") + c.properties + "\nSKRow { title: \"A\" } }");
        ASSERT_TRUE(root);
        // The names are looked up as objects, so a header that was created but hidden would also
        // fail the cases that expect none.
        EXPECT_EQ(find(root, "groupHeader") != nullptr, c.header) << c.properties;
        EXPECT_EQ(find(root, "groupFooter") != nullptr, c.footer) << c.properties;
        // Without header and footer the group is exactly its box.
        if (!c.header && !c.footer) {
            EXPECT_EQ(root->height(), itemsOf(root, "SKBox").first()->height());
        }
    }
}

TEST_F(SettingsKitParts, BoxDrawsAHairlineBetweenEveryTwoShownRows) {
    QQuickItem* one = show("SKBox { width: 400; SKRow { title: \"A\" } }");
    ASSERT_TRUE(one);
    EXPECT_TRUE(itemsOf(one, "SKSeparator").isEmpty());

    // The alias makes the middle row reachable from C++, so that it can be hidden later while the
    // box is on screen.
    QQuickItem* box =
        show("SKBox { width: 400\n property alias middle: b\n"
             " SKRow { title: \"A\" } SKRow { id: b; title: \"B\" } SKToggleRow { title: \"C\" } }");
    ASSERT_TRUE(box);
    // Hairlines follow the rows with a delay, so their number is polled. Three shown rows have two
    // gaps.
    ASSERT_EVENTUALLY(itemsOf(box, "SKSeparator").size() == 2);
    // The two lists are joined by type, not by position on screen; the check below relies only on
    // the first entry being row A.
    auto rows = itemsOf(box, "SKRow") + itemsOf(box, "SKToggleRow");
    const QList<QQuickItem*> separators = itemsOf(box, "SKSeparator");
    for (QQuickItem* separator : separators) {
        EXPECT_EQ(separator->height(), 1);
        EXPECT_EQ(separator->width(), box->width());
    }
    // The first hairline sits right under the first row.
    EXPECT_EQ(separators.first()->y(), rows.first()->y() + rows.first()->height());

    // Hiding B leaves A and C, which share one gap, so one hairline has to go and not just the
    // row.
    box->property("middle").value<QQuickItem*>()->setVisible(false);
    ASSERT_EVENTUALLY(itemsOf(box, "SKSeparator").size() == 1);
}

TEST_F(SettingsKitParts, DisabledSwitchIgnoresClicksAndDoesNotMove) {
    QQuickItem* root = show("SKToggleRow { width: 400; title: \"Show words\"; enabled: false }");
    ASSERT_TRUE(root);
    QQuickItem* toggle = itemsOf(root, "SKSwitch").first();
    QQuickItem* knob = find(toggle, "knob");
    ASSERT_TRUE(knob);
    QSignalSpy toggled(root, SIGNAL(toggled(bool)));
    const qreal before = knob->x();

    // The point is the middle of the 30 by 18 switch, mapped to the window because mouseClick
    // takes window coordinates.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, toggle->mapToScene({15, 9}).toPoint());
    // The accessibility action reaches the switch by another path than the mouse, and a disabled
    // switch has to ignore both.
    press(toggle);
    // Gives a late signal or a started slide time to show up; without the wait the checks below
    // could pass too early.
    QTest::qWait(50);
    EXPECT_EQ(toggled.size(), 0);
    EXPECT_FALSE(root->property("checked").toBool());
    EXPECT_FALSE(toggle->property("sliding").toBool());
    EXPECT_EQ(knob->x(), before);
    EXPECT_EQ(toggle->opacity(), 0.5);
}

TEST_F(SettingsKitParts, SwitchAsksForTheOtherValueAndSlidesWhenTheOwnerAgrees) {
    // The handler is the owner agreeing: the row reports the wanted value through toggled, and
    // checked changes because this snippet stores it.
    QQuickItem* root = show("SKToggleRow { width: 400; title: \"Show words\"; sub: \"While you speak\"\n"
                            " onToggled: on => checked = on }");
    ASSERT_TRUE(root);
    QQuickItem* toggle = itemsOf(root, "SKSwitch").first();
    QQuickItem* knob = find(toggle, "knob");
    ASSERT_TRUE(knob);
    // The knob rests at 2 when off and at 14 when on, a travel of 12.
    EXPECT_EQ(knob->x(), 2);
    EXPECT_EQ(toggle->size(), QSizeF(30, 18));

    const Seen before = seen(toggle);
    EXPECT_EQ(before.role, QAccessible::CheckBox);
    EXPECT_EQ(before.name, "Show words");
    EXPECT_TRUE(before.state.checkable);
    EXPECT_FALSE(before.state.checked);

    QTest::mouseClick(view.get(), Qt::LeftButton, {}, toggle->mapToScene({15, 9}).toPoint());
    // The value and the sliding flag change within the click, while the knob needs the length of
    // the animation, so only its position is polled.
    EXPECT_TRUE(root->property("checked").toBool());
    EXPECT_TRUE(toggle->property("sliding").toBool());
    ASSERT_EVENTUALLY(knob->x() == 14.0);
    EXPECT_TRUE(seen(toggle).state.checked);

    // Keyboard: Tab reaches the switch, Space turns it off again.
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_EVENTUALLY(toggle->hasActiveFocus());
    QTest::keyClick(view.get(), Qt::Key_Space);
    EXPECT_FALSE(root->property("checked").toBool());

    // With reduced motion the knob jumps.
    SKColors::shared().setReduceMotion(true);
    // Space has just turned the switch off, so this press turns it on again. The position is read
    // without polling, because a jump has to be complete when the call returns.
    press(toggle);
    EXPECT_FALSE(toggle->property("sliding").toBool());
    EXPECT_EQ(knob->x(), 14);
}

TEST_F(SettingsKitParts, PaletteFollowsDarkModeLiveAndTakesTheAppAccent) {
    QQuickItem* root =
        show("Column { width: 400\n SKBox { SKRow { title: \"A\" } }\n"
             " SKLinkRow { objectName: \"link\"; title: \"Support\"; symbol: \"arrow.up.right\" } }");
    ASSERT_TRUE(root);
    QQuickItem* box = itemsOf(root, "SKBox").first();
    // The box must keep its background as its first child item, or the colour checks here read the
    // wrong item.
    QQuickItem* background = box->childItems().first();
    EXPECT_EQ(background->property("color").value<QColor>(), QColor("#FFFFFF"));
    EXPECT_EQ(background->property("radius").toReal(), 10);

    // The item is kept across the change and read again, so the new colour has to come from a live
    // binding and not from building the box anew.
    SKColors::shared().setDark(true);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor("#2A2A2C"));
    // border is a grouped property: it is read as an object first, and its colour from that
    // object.
    EXPECT_EQ(background->property("border").value<QObject*>()->property("color").value<QColor>(),
              QColor("#424245"));
    SKColors::shared().setDark(false);
    EXPECT_EQ(background->property("color").value<QColor>(), QColor("#FFFFFF"));

    // Gives the colour of the first visible text in the link row. Without one it returns an
    // invalid colour, which equals none of the expected values.
    auto linkColor = [&] {
        for (QQuickItem* text : itemsOf(find(root, "link"), "SKText"))
            return text->property("color").value<QColor>();
        return QColor();
    };
    EXPECT_EQ(linkColor(), QColor("#0066D6"));
    // The first colour is the accent in light mode and the second the one in dark mode, as the two
    // checks after it show.
    SKColors::shared().setAccent(QColor("#AA3300"), QColor("#FFAA88"));
    EXPECT_EQ(linkColor(), QColor("#AA3300"));
    SKColors::shared().setDark(true);
    EXPECT_EQ(linkColor(), QColor("#FFAA88"));
    // Puts back the accent pair that other tests expect, since TearDown leaves it alone.
    SKColors::shared().setAccent(QColor("#0066D6"), QColor("#64B0FF"));
}

TEST_F(SettingsKitParts, ButtonsAndLinksAreNamedAndWorkFromTheKeyboard) {
    // The disabled button would add 100 and the working one adds 1, so a wrong total tells which
    // of them fired: 2 means a doubled press, 101 a disabled button that reacted.
    QQuickItem* root =
        show("Column { width: 400\n"
             " property int presses\n property int links\n"
             " SKButton { objectName: \"remove\"; title: \"Remove\"; destructive: true\n"
             "   onClicked: parent.presses++ }\n"
             " SKButton { objectName: \"off\"; title: \"Test Key\"; enabled: false\n"
             "   onClicked: parent.presses += 100 }\n"
             " SKLinkRow { objectName: \"link\"; title: \"Help\"; onClicked: parent.links++ } }");
    ASSERT_TRUE(root);
    QQuickItem* remove = find(root, "remove");
    QQuickItem* off = find(root, "off");
    QQuickItem* link = find(root, "link");
    EXPECT_EQ(seen(remove).role, QAccessible::PushButton);
    EXPECT_EQ(seen(remove).name, "Remove");
    EXPECT_EQ(seen(link).role, QAccessible::Link);
    EXPECT_EQ(seen(link).name, "Help");
    EXPECT_GE(remove->height(), 30);
    EXPECT_EQ(off->opacity(), 0.5);

    // Tab goes from the button to the link, skipping the disabled button.
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_EVENTUALLY(remove->hasActiveFocus());
    // Return is tried on the button and Space on the link, so each key is covered once.
    QTest::keyClick(view.get(), Qt::Key_Return);
    QTest::keyClick(view.get(), Qt::Key_Tab);
    ASSERT_EVENTUALLY(link->hasActiveFocus());
    QTest::keyClick(view.get(), Qt::Key_Space);
    // The disabled button is tried through accessibility and with the mouse before the totals are
    // read; both attempts must leave them at 1.
    press(off);
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, off->mapToScene({10, 10}).toPoint());
    EXPECT_EQ(root->property("presses").toInt(), 1);
    EXPECT_EQ(root->property("links").toInt(), 1);
}

// The entries of an open pop-up, in order: they live in the window's overlay, not under the control.
QList<QQuickItem*> popUpEntries(QQuickItem* root) {
    // Entries are recognised by their accessible role, and only while visible, so an empty result
    // also tells that the list has closed. Callers start from the window's content item to reach
    // the overlay.
    QList<QQuickItem*> entries;
    for (QQuickItem* child : root->childItems()) {
        if (child->isVisible() && seen(child).role == QAccessible::ListItem) entries.append(child);
        entries.append(popUpEntries(child));
    }
    return entries;
}

TEST_F(SettingsKitParts, PopUpSkipsAndRefusesDisabledEntries) {
    QQuickItem* root = show(R"qml(
SKPopUp {
    title: "Dictate"
    property bool takes: true
    model: [{value: "a", title: "Alpha"}, {value: "b", title: "Bravo", enabled: false},
            {value: "c", title: "Charlie"}, {value: "d", title: "Delta"}]
    value: "a"
    onChosen: v => { if (takes) value = v }
})qml");
    ASSERT_TRUE(root);
    QSignalSpy chosen(root, SIGNAL(chosen(QVariant)));
    // Empty until the first choice, so it can be called before the signal was ever sent.
    auto lastChoice = [&] { return chosen.isEmpty() ? QString() : chosen.last().first().toString(); };
    auto shown = [&] { return root->property("displayText").toString(); };
    EXPECT_EQ(seen(root).role, QAccessible::ComboBox);
    EXPECT_EQ(seen(root).name, "Dictate");
    EXPECT_EQ(shown(), "Alpha");

    // Closed: the arrow keys and typed letters choose, passing over the disabled entry.
    root->forceActiveFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->hasActiveFocus(); }));
    // The steps build on each other. Down from Alpha passes over Bravo to Charlie and Up passes
    // over it back to Alpha; B matches only the disabled entry and changes nothing; End, Home and
    // D then give Delta, Alpha and Delta.
    const struct {
        Qt::Key key;
        const char* expected;
    } steps[] = {{Qt::Key_Down, "Charlie"}, {Qt::Key_Up, "Alpha"},   {Qt::Key_B, "Alpha"},
                 {Qt::Key_End, "Delta"},    {Qt::Key_Home, "Alpha"}, {Qt::Key_D, "Delta"}};
    for (const auto& step : steps) {
        QTest::keyClick(view.get(), step.key);
        EXPECT_EQ(shown(), step.expected) << QTest::toString(step.key);
    }
    // Six keys make five choices, because B chose nothing.
    EXPECT_EQ(chosen.size(), 5);
    EXPECT_NE(lastChoice(), "b");

    // Open: every entry is there for assistive technology, the disabled one read as disabled.
    QTest::keyClick(view.get(), Qt::Key_Space);
    QList<QQuickItem*> entries;
    // Each poll collects the entries again, so once the wait succeeds the list holds the four
    // items of the open pop-up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return (entries = popUpEntries(view->contentItem())).size() == 4; }));
    QStringList names;
    for (QQuickItem* entry : entries)
        names << seen(entry).name;
    EXPECT_EQ(names, (QStringList{"Alpha", "Bravo", "Charlie", "Delta"}));
    EXPECT_TRUE(seen(entries[1]).state.disabled);
    EXPECT_FALSE(seen(entries[2]).state.disabled);
    // Delta is marked as selected because the last key above left it chosen.
    EXPECT_TRUE(seen(entries[3]).state.selected);

    // A click or a press on the disabled entry does nothing; the list stays open.
    const qsizetype before = chosen.size();
    // The count is taken first and compared after a short wait, so a choice that arrives late is
    // noticed too.
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, entries[1]->mapToScene({20, 10}).toPoint());
    press(entries[1]);
    QTest::qWait(50);
    EXPECT_EQ(chosen.size(), before);
    EXPECT_TRUE(entries[1]->isVisible());

    // The highlight in the open list passes over it too; Return takes the highlighted entry.
    QTest::keyClick(view.get(), Qt::Key_Up);
    // The highlight starts on Delta at index 3; the first Up goes to Charlie at 2, the second
    // passes over Bravo at 1 and lands on Alpha at 0.
    QTest::keyClick(view.get(), Qt::Key_Up);
    EXPECT_EQ(root->property("highlightedIndex").toInt(), 0);
    QTest::keyClick(view.get(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popUpEntries(view->contentItem()).isEmpty(); }));
    EXPECT_EQ(lastChoice(), "a");
    EXPECT_EQ(shown(), "Alpha");

    // An owner that refuses a choice keeps its entry shown; a value no entry has shows none.
    root->setProperty("takes", false);
    QTest::keyClick(view.get(), Qt::Key_Down);
    // The signal still reports Charlie, but value stays "a" because the handler does not store it,
    // and the text shown follows value.
    EXPECT_EQ(lastChoice(), "c");
    EXPECT_EQ(shown(), "Alpha");
    root->setProperty("value", "gone");
    // An unknown value clears the index and the text instead of leaving the previous entry on
    // display.
    EXPECT_EQ(root->property("currentIndex").toInt(), -1);
    EXPECT_EQ(shown(), "");

    // A new list (the other action's keys changed) keeps the entry of the value shown.
    root->setProperty("value", "d");
    // The new list is assigned by a QML expression with the control as its scope, so model means
    // the control's own property and the entries are script objects like those in the snippet.
    QQmlExpression renew(qmlContext(root), root,
                         "model = [{value: \"a\", title: \"Alpha\", enabled: false}, "
                         "{value: \"d\", title: \"Delta\"}]");
    renew.evaluate();
    EXPECT_FALSE(renew.hasError()) << renew.error().toString().toStdString();
    // Delta moves from index 3 to index 1. The index must be found again from the value; keeping
    // the old one would point past the end of the new list.
    EXPECT_EQ(root->property("currentIndex").toInt(), 1);
    EXPECT_EQ(shown(), "Delta");
}

TEST_F(SettingsKitParts, PopUpLeavesEscapeToTheWindow) {
    QQuickItem* root = show(R"qml(
Item { width: 300; height: 100
  property int escapes
  Keys.onEscapePressed: escapes++
  SKPopUp { objectName: "popUp"; title: "Mode"; model: [{value: "a", title: "Alpha"}]; value: "a" }
})qml");
    ASSERT_TRUE(root);
    find(root, "popUp")->forceActiveFocus();
    QTest::keyClick(view.get(), Qt::Key_Escape);
    // The closed pop-up has to let the key pass, so that the handler of the item around it counts
    // it exactly once.
    EXPECT_EQ(root->property("escapes").toInt(), 1);
}

TEST_F(SettingsKitParts, PopUpStaysWithinItsMaximumWidthAndItsListDoesNot) {
    QQuickItem* root = show(R"qml(
SKPopUp {
    title: "Microphone"
    maximumWidth: 240
    model: [{value: "", title: "Default microphone"},
            {value: "long", title: "Monitor of a very long built-in analogue stereo output device name"}]
    value: ""
})qml");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->width(), 240);
    // A maximum of -1 lifts the limit. Growing beyond 240 shows that the limit was really what
    // held the width, and that it follows changes while shown. It is set again so that the list
    // opens from a limited control.
    root->setProperty("maximumWidth", -1);
    EXPECT_GT(root->width(), 240);
    root->setProperty("maximumWidth", 240);

    press(root);
    QList<QQuickItem*> entries;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (entries = popUpEntries(view->contentItem())).size() == 2; }));
    EXPECT_GT(entries[1]->width(), 240);
}

// Radio groups and segmented pickers: one named, checkable button per choice under a named group whose
// label is not drawn, one stop of the Tab chain, the arrow keys choosing the neighbour.
TEST_F(SettingsKitParts, ChoiceGroupsNameEachChoiceAndAskForTheChosenValue) {
    // Both types must behave alike apart from the key for the previous choice: Up in the radio
    // group, Left in the segmented picker.
    const struct {
        const char* type;
        QAccessible::Role role;
        Qt::Key previous;
    } cases[] = {{"SKRadioGroup", QAccessible::RadioButton, Qt::Key_Up},
                 {"SKSegmented", QAccessible::RadioButton, Qt::Key_Left}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The chosen value lives in the column, not in the group: value is bound to it and the
        // handler writes it, so a choice goes out to the owner and comes back.
        QQuickItem* root = show(QByteArray("Column { width: 400\n property string chosenValue: \"light\"\n") +
                                c.type + R"qml( {
    objectName: "group"; title: "Appearance"; value: parent.chosenValue
    model: [{value: "system", title: "System"}, {value: "light", title: "Light"},
            {value: "dark", title: "Dark"}]
    onChosen: v => parent.chosenValue = v
  }
  SKButton { objectName: "after"; title: "After" }
})qml");
        ASSERT_TRUE(root);
        QQuickItem* group = find(root, "group");
        EXPECT_EQ(seen(group).role, QAccessible::Grouping);
        EXPECT_EQ(seen(group).name, "Appearance");
        for (QQuickItem* text : itemsOf(root, "SKText"))
            EXPECT_NE(text->property("text").toString(), "Appearance");

        QList<QQuickItem*> buttons;
        // A lambda can call itself only through a named function object, hence std::function. It
        // searches by role, which works for both types whatever items they are built from.
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            if (seen(item).role == c.role) buttons.append(item);
            for (QQuickItem* child : item->childItems())
                collect(child);
        };
        collect(group);
        ASSERT_EQ(buttons.size(), 3);
        QStringList names;
        for (QQuickItem* button : buttons) {
            names << seen(button).name;
            EXPECT_TRUE(seen(button).state.checkable);
        }
        EXPECT_EQ(names, (QStringList{"System", "Light", "Dark"}));
        EXPECT_TRUE(seen(buttons[1]).state.checked);
        EXPECT_FALSE(seen(buttons[2]).state.checked);

        // The press and the click below use different paths, and each must change the owner's
        // value and not just the look of the buttons.
        press(buttons[2]);
        EXPECT_EQ(root->property("chosenValue").toString(), "dark");
        EXPECT_TRUE(seen(buttons[2]).state.checked);
        EXPECT_FALSE(seen(buttons[1]).state.checked);
        QTest::mouseClick(view.get(), Qt::LeftButton, {}, buttons[0]->mapToScene({8, 8}).toPoint());
        EXPECT_EQ(root->property("chosenValue").toString(), "system");

        // Going back from the next control reaches the checked choice only; the arrow key chooses the
        // one before it; Tab leaves the group.
        press(buttons[2]);
        find(root, "after")->forceActiveFocus();
        QTest::keyClick(view.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return buttons[2]->hasActiveFocus(); }));
        QTest::keyClick(view.get(), c.previous);
        EXPECT_EQ(root->property("chosenValue").toString(), "light");
        // The focus moves along with the choice, so a further arrow key would continue from Light.
        EXPECT_TRUE(buttons[1]->hasActiveFocus());
        QTest::keyClick(view.get(), Qt::Key_Tab);
        // Dark comes after Light inside the group, so reaching the next control with one Tab
        // proves that the unchecked buttons are no stops of their own.
        ASSERT_TRUE(QTest::qWaitFor([&] { return find(root, "after")->hasActiveFocus(); }));
    }
}

class SettingsKitShell : public SettingsKitParts {
protected:
    // Shows a shell with five sections whose handler stores the activated index, and fills list on
    // the way. If the snippet fails, list stays null, so tests that use it check both pointers.
    QQuickItem* showShell() {
        QQuickItem* root = show(R"qml(
SKShell {
    width: 780; height: 560
    sections: [{title: "General", symbol: "gearshape"}, {title: "Translate", symbol: "character.bubble"},
               {title: "OpenAI", symbol: "key"}, {title: "Privacy", symbol: "hand.raised"},
               {title: "About", symbol: "info.circle"}]
    sidebarLabel: "Settings"; closeText: "Close"
    linkTitle: "Buy Me a Coffee…"; linkURL: "https://example.org/coffee"
    appName: "Vazud"; versionLine: "0.1.0 (1)"
    onActivated: index => currentIndex = index
})qml",
                                {780, 560});
        if (root) list = find(root, "sectionList");
        return root;
    }

    int selected(QQuickItem* root) { return root->property("currentIndex").toInt(); }

    QQuickItem* list = nullptr;
};

TEST_F(SettingsKitShell, SidebarKeysMoveTheSelectionWithinTheSections) {
    QQuickItem* root = showShell();
    ASSERT_TRUE(root && list);
    // Nothing is clicked first: the section list has to take the focus by itself when the window
    // opens.
    ASSERT_EVENTUALLY(list->hasActiveFocus());
    // Five sections have the indexes 0 to 4. Up at 0 and Down at 4 stay where they are instead of
    // wrapping round, and each step starts from the result of the one before.
    const struct {
        Qt::Key key;
        int expected;
    } steps[] = {{Qt::Key_Up, 0},   {Qt::Key_Down, 1}, {Qt::Key_End, 4},
                 {Qt::Key_Down, 4}, {Qt::Key_Up, 3},   {Qt::Key_Home, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(view.get(), step.key);
        EXPECT_EQ(selected(root), step.expected) << QTest::toString(step.key);
    }
}

TEST_F(SettingsKitShell, AssistiveTechnologySeesTheListRowsAndHeading) {
    QQuickItem* root = showShell();
    ASSERT_TRUE(root && list);
    EXPECT_EQ(seen(list).role, QAccessible::List);
    EXPECT_EQ(seen(list).name, "Settings");
    EXPECT_EQ(root->property("sidebarWidth").toInt(), 200);

    QList<QQuickItem*> rows;
    // The assignment sits inside the polled condition, so rows is filled anew on each try and has
    // five entries once this passes. The extra brackets keep it one macro argument.
    ASSERT_EVENTUALLY((rows = itemsOf(list, "SKNavRow")).size() == 5);
    EXPECT_EQ(seen(rows[0]).role, QAccessible::ListItem);
    EXPECT_EQ(seen(rows[3]).name, "Privacy");
    EXPECT_TRUE(seen(rows[0]).state.selected);
    EXPECT_FALSE(seen(rows[3]).state.selected);

    // The row only reports its index; the selection moves because the snippet stores it in
    // currentIndex.
    press(rows[3]);
    EXPECT_EQ(selected(root), 3);
    EXPECT_TRUE(seen(rows[3]).state.selected);
    EXPECT_FALSE(seen(rows[0]).state.selected);

    QList<QQuickItem*> headings;
    for (QQuickItem* text : itemsOf(itemsOf(root, "SKHeader").first(), "SKText"))
        if (seen(text).role == QAccessible::Heading) headings.append(text);
    // The role filter has to leave exactly one heading among the header's texts, and its name must
    // follow the section just pressed.
    ASSERT_EQ(headings.size(), 1);
    EXPECT_EQ(seen(headings.first()).name, "Privacy");
    EXPECT_EQ(itemsOf(root, "SKHeader").first()->height(), 52);

    // The spy has to exist before the press, because it records only signals sent while it is
    // connected.
    QSignalSpy close(root, SIGNAL(closeRequested()));
    // Takes the first button found in the shell, so a button placed ahead of the close button
    // would break this; the name check makes that visible.
    QQuickItem* closeButton = itemsOf(root, "SKButton").first();
    EXPECT_EQ(seen(closeButton).name, "Close");
    press(closeButton);
    EXPECT_EQ(close.size(), 1);
}

TEST_F(SettingsKitShell, CoffeeLinkOpensItsAddressInTheBrowser) {
    Browser browser;
    // Set before the click, since from here on https addresses go to the local object instead of a
    // real browser.
    QDesktopServices::setUrlHandler("https", &browser, "open");
    QQuickItem* root = showShell();
    ASSERT_TRUE(root);
    QQuickItem* link = itemsOf(root, "SKCoffeeLink").first();
    EXPECT_EQ(seen(link).role, QAccessible::Link);
    EXPECT_EQ(seen(link).name, "Buy Me a Coffee…");
    QTest::mouseClick(view.get(), Qt::LeftButton, {}, link->mapToScene({20, 15}).toPoint());
    // The handler is removed right after the click, so the address has to be handed over within
    // the click and not some time later.
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl("https://example.org/coffee")});
}

TEST_F(SettingsKitParts, AboutPageListsItsLinksAndReportsWhichWasPressed) {
    QQuickItem* root = show(R"qml(
SKAboutPage {
    width: 560; height: 600
    name: "Vazud"; versionLine: "Version 0.1.0 (1)"; description: "Talk instead of typing."
    linksTitle: "Links"
    links: [{title: "example.org", symbol: "arrow.up.right"}, {title: "Acknowledgements", symbol: ""}]
    privacyTitle: "Privacy"; privacyHeadline: "Free for everyone."; privacyText: "Keeps nothing."
    privacyLinkTitle: "Privacy Policy"
    legal: ["© The maker"]
})qml",
                            {560, 600});
    ASSERT_TRUE(root);
    QSignalSpy links(root, SIGNAL(linkActivated(int)));
    QSignalSpy privacy(root, SIGNAL(privacyLinkActivated()));
    QStringList names;
    // The privacy link is a link row as well and comes last, so indexes 0 and 1 are the listed
    // links and 2 is the privacy one.
    const QList<QQuickItem*> rows = itemsOf(root, "SKLinkRow");
    for (QQuickItem* row : rows)
        names.append(seen(row).name);
    EXPECT_EQ(names, (QStringList{"example.org", "Acknowledgements", "Privacy Policy"}));
    press(rows[1]);
    press(rows[2]);
    // Two rows were pressed but each signal came once: the listed link reports its index, 1, and
    // the privacy link uses its own signal without adding an index 2 here.
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().first().toInt(), 1);
    EXPECT_EQ(privacy.size(), 1);
}

} // namespace

#include "SettingsKitTest.moc"
