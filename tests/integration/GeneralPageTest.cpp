/*
 * Drives the General page of a running settings window through the accessibility tree and checks
 * what each choice leads to. A test looks up an element by role and name, acts on it, then
 * compares the element's state with preferences.json, the autostart entry, the lines the host
 * prints or a picture of the window. The host runs as its own process, so most checks poll until
 * the effect appears. The helpers share one host and one application element, both set up before
 * each test body. Host output is consumed as it is read, so tests must ask for lines in the order
 * they are printed.
 */
#include "AtspiTree.h"
#include "ExternalKeyboard.h"
#include "SettingsHost.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Element = AtspiTree::Element;
using State = AtspiTree::State;

// The General page of the real settings window in the settings host, driven as a screen reader drives
// it, with the keys of a keyboard of its own.
class GeneralPageTest : public testing::Test {
protected:
    // The order matters: the host's pid exists only after the start, and the application is looked
    // up by that pid. A fatal failure here, also one inside showPage(), makes GoogleTest skip the
    // test body.
    void SetUp() override {
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
        showPage();
    }

    // Also called in mid-test to show a closed window again. A window number of 0 means that
    // showing failed; the heading proves that the page itself has reached the tree.
    void showPage() {
        ASSERT_NE(host.show(QStringLiteral("general")), 0u);
        ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("heading"), QStringLiteral("General")));
    }

    // A missing element comes back as a default Element, so callers test isValid() before relying
    // on it.
    Element find(const QString& role, const QString& name) const {
        return AtspiTree::find(app, role, name).value_or(Element());
    }

    // Reads the file anew on each call, so a polling caller sees later writes. A missing file or
    // one that does not parse gives an empty object, in which every key reads as an empty string.
    QJsonObject preferences() const {
        QFile file(host.configPath() + QStringLiteral("/quiblo-vazud/preferences.json"));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // Polls, since the host writes the file in its own time. A key not yet written reads as empty
    // and so keeps the wait going for any non-empty value.
    bool stored(const QString& key, const QString& value) const {
        return AtspiTree::waitUntil([&] { return preferences().value(key).toString() == value; });
    }

    // The entries of the open pop-up: the list items in its dialog.
    QList<Element> entries() const {
        QList<Element> found;
        for (const Element& item : AtspiTree::findAll(app, QStringLiteral("list item")))
            if (item.has(State::showing) && item.path().contains(QStringLiteral("dialog"))) found << item;
        return found;
    }
    // Opens the pop-up named `name` and returns its entries once they show.
    QList<Element> open(const QString& name) const {
        // An empty result stands for a missing combo box, a refused press or entries that never
        // showed; callers check the size or emptiness.
        const Element popUp = find(QStringLiteral("combo box"), name);
        if (!popUp.isValid() || !popUp.doAction(QStringLiteral("press"))) return {};
        QList<Element> found;
        // The condition keeps the list of its last poll, so the entries returned are the very ones
        // that ended the wait.
        AtspiTree::waitUntil([&] { return !(found = entries()).isEmpty(); });
        return found;
    }
    // Pressing the combo box again while its pop-up is open closes it. The wait matters because
    // entries() cannot tell one pop-up from another.
    bool close(const QString& name) const {
        return find(QStringLiteral("combo box"), name).doAction(QStringLiteral("press")) &&
               AtspiTree::waitUntil([&] { return entries().isEmpty(); });
    }
    // The first match wins; without a match the result is a default Element.
    static Element named(const QList<Element>& elements, const QString& name) {
        for (const Element& element : elements)
            if (element.name() == name) return element;
        return {};
    }
    static QStringList names(const QList<Element>& elements) {
        QStringList found;
        for (const Element& element : elements)
            found << element.name();
        return found;
    }

    // The next line the host prints unasked that starts with `prefix`.
    std::optional<QString> nextLine(const QString& prefix) {
        // Lines with another prefix are dropped for good. The 20000 limit applies to each line,
        // not to the whole search, and an empty optional means that no further line came.
        for (;;) {
            const std::optional<QString> line = host.readLine(20000);
            if (!line || line->startsWith(prefix)) return line;
        }
    }

    SettingsHost host;
    // Root of every lookup; valid only once SetUp() has found the running application.
    Element app;
};

TEST_F(GeneralPageTest, KeysChosenForOneActionAreDisabledForTheOther) {
    QList<Element> dictate = open(QStringLiteral("Dictate"));
    ASSERT_EQ(dictate.size(), 6) << names(dictate).join(", ").toStdString();
    // Translate's default keys cannot dictate; every other entry can.
    for (const Element& entry : dictate)
        EXPECT_EQ(entry.has(State::enabled), entry.name() != QStringLiteral("Shift + Right Alt"))
            << entry.name().toStdString();

    ASSERT_TRUE(named(dictate, QStringLiteral("Right Ctrl")).doAction());
    EXPECT_TRUE(stored(QStringLiteral("dictateShortcut"), QStringLiteral("rightControl")));
    // Without this wait, open("Translate") could return the entries of the Dictate pop-up while it
    // is still closing.
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return entries().isEmpty(); }));

    const QList<Element> translate = open(QStringLiteral("Translate"));
    ASSERT_EQ(translate.size(), 6);
    for (const Element& entry : translate)
        EXPECT_EQ(entry.has(State::enabled), entry.name() != QStringLiteral("Right Ctrl"))
            << entry.name().toStdString();
    // Pressing the disabled entry changes nothing.
    named(translate, QStringLiteral("Right Ctrl")).doAction();
    // The same elements still serve after the disabled entry was pressed, so that press must have
    // left the pop-up open.
    ASSERT_TRUE(named(translate, QStringLiteral("Right Alt")).doAction());
    EXPECT_TRUE(stored(QStringLiteral("translateShortcut"), QStringLiteral("rightOption")));
    // Read once without polling: the file already holds the new translateShortcut, and
    // dictateShortcut must have survived that write.
    EXPECT_EQ(preferences().value(QStringLiteral("dictateShortcut")).toString(),
              QStringLiteral("rightControl"));

    // Now Right Alt cannot dictate and Shift + Right Alt can again.
    dictate = open(QStringLiteral("Dictate"));
    EXPECT_FALSE(named(dictate, QStringLiteral("Right Alt")).has(State::enabled));
    EXPECT_TRUE(named(dictate, QStringLiteral("Shift + Right Alt")).has(State::enabled));
    EXPECT_TRUE(named(dictate, QStringLiteral("Right Ctrl")).has(State::selected));
}

TEST_F(GeneralPageTest, ToggleModeWorksAtTheNextKeyTap) {
    using Key = ExternalKeyboard::Key;
    // One tap is two events, down and then up, which is what separates the modes: holding reacts
    // to both, toggling only to the first.
    const std::vector<Key> tap{{ExternalKeyboard::altR, true}, {ExternalKeyboard::altR, false}};
    const std::vector<Key> escape{{ExternalKeyboard::escape, true}, {ExternalKeyboard::escape, false}};
    const Element hold = find(QStringLiteral("radio button"), QStringLiteral("Hold to talk"));
    ASSERT_TRUE(hold.isValid());
    EXPECT_TRUE(hold.has(State::checked));

    // Holding: the dictation ends as the key goes up.
    ASSERT_TRUE(ExternalKeyboard::send(tap));
    EXPECT_EQ(nextLine(QStringLiteral("command")), QStringLiteral("command start dictate"));
    EXPECT_EQ(nextLine(QStringLiteral("command")), QStringLiteral("command finish dictate"));

    const Element toggle =
        find(QStringLiteral("radio button"), QStringLiteral("Press once to start, again to stop"));
    ASSERT_TRUE(toggle.doAction(QStringLiteral("press")));
    // Both waits come before the next tap, so the keys are not sent while the old mode may still
    // be in force.
    EXPECT_TRUE(stored(QStringLiteral("shortcutMode"), QStringLiteral("toggle")));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return toggle.has(State::checked); }));

    // Toggling, without a restart: the tap (shorter than half a second) starts a dictation that runs on
    // until Esc cancels it.
    ASSERT_TRUE(ExternalKeyboard::send(tap));
    ASSERT_TRUE(ExternalKeyboard::send(escape));
    // Were the hold mode still active, releasing Right Alt would print "command finish dictate"
    // and the second line would not match.
    EXPECT_EQ(nextLine(QStringLiteral("command")), QStringLiteral("command start dictate"));
    EXPECT_EQ(nextLine(QStringLiteral("command")), QStringLiteral("command cancel dictate"));
}

TEST_F(GeneralPageTest, MicrophonePluggedInShowsWhenTheGroupIsShownAgain) {
    const QString micName = QStringLiteral("GenpageTestMicrophone");
    QStringList listed = names(open(QStringLiteral("Microphone")));
    ASSERT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed.first(), QStringLiteral("Default microphone"));
    EXPECT_FALSE(listed.contains(micName));
    ASSERT_TRUE(close(QStringLiteral("Microphone")));

    // Returns what pactl prints, which for load-module is the index of the new module;
    // unload-module takes that index. An empty string means that nothing was loaded.
    auto load = [](const QStringList& arguments) {
        QProcess pactl;
        pactl.start(QStringLiteral("pactl"), QStringList{QStringLiteral("load-module")} + arguments);
        pactl.waitForFinished(20000);
        return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
    };
    // The sink comes first because the source below takes the sink's monitor as its master.
    const QString sink = load({QStringLiteral("module-null-sink"), QStringLiteral("sink_name=genpage_sink")});
    const QString source =
        load({QStringLiteral("module-remap-source"), QStringLiteral("master=genpage_sink.monitor"),
              QStringLiteral("source_name=genpage_mic"),
              QStringLiteral("source_properties=device.description=") + micName});
    // Set up before the assertion that follows, so a failed test also removes its modules. The
    // source goes before the sink it is built on, and an index that was never obtained is skipped.
    auto unload = qScopeGuard([&] {
        for (const QString& module : {source, sink})
            if (!module.isEmpty())
                QProcess::execute(QStringLiteral("pactl"), {QStringLiteral("unload-module"), module});
    });
    ASSERT_FALSE(source.isEmpty());

    // The window closed and shown again: the page is the same, its microphones are read again.
    ASSERT_TRUE(find(QStringLiteral("push button"), QStringLiteral("Close")).doAction());
    showPage();
    listed = names(open(QStringLiteral("Microphone")));
    EXPECT_TRUE(listed.contains(micName)) << listed.join(", ").toStdString();
    ASSERT_TRUE(named(entries(), micName).doAction());
    // The list shows the device's description, GenpageTestMicrophone, while the setting keeps the
    // source's name, genpage_mic.
    EXPECT_TRUE(stored(QStringLiteral("microphone"), QStringLiteral("genpage_mic")));
}

TEST_F(GeneralPageTest, StartAtSignInShowsWhatIsOnDisk) {
    const QString folder = host.configPath() + QStringLiteral("/autostart");
    const QString entry = folder + QStringLiteral("/quiblo-vazud.desktop");
    const QString title = QStringLiteral("Start Vazud when I sign in");
    const Element toggle = find(QStringLiteral("check box"), title);
    ASSERT_TRUE(toggle.isValid());
    EXPECT_FALSE(toggle.has(State::checked));

    ASSERT_TRUE(toggle.doAction());
    // File and check box are awaited separately, as either may change first; the second press must
    // undo both.
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return QFile::exists(entry); }));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return toggle.has(State::checked); }));
    ASSERT_TRUE(toggle.doAction());
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !QFile::exists(entry); }));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !toggle.has(State::checked); }));

    // A folder that cannot be written (for root too: a file stands where the folder should be): the
    // switch asked to go on shows off, as nothing was written.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    // Opening for writing creates an empty regular file at the folder's path, so no entry can be
    // created beneath it.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The action runs to its end before the call returns.
    ASSERT_TRUE(toggle.doAction());
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !toggle.has(State::checked); }));
}

TEST_F(GeneralPageTest, DarkAppearanceIsStoredAndPaintedAtOnce) {
    QTemporaryDir pictures;
    const QString picture = pictures.filePath(QStringLiteral("page.png"));
    // The page's background, beside the groups.
    auto background = [&] {
        // A failed grab gives an invalid colour, which equals neither expected value, so it fails
        // the comparison. Otherwise the sample lies 5 pixels from the right edge at half the
        // height.
        if (host.send(QStringLiteral("grab ") + picture) != QStringLiteral("grabbed")) return QColor();
        const QImage image(picture);
        return image.pixelColor(image.width() - 5, image.height() / 2);
    };
    EXPECT_EQ(background(), QColor(QStringLiteral("#F5F5F7")));

    const Element dark = find(QStringLiteral("radio button"), QStringLiteral("Dark"));
    ASSERT_TRUE(dark.isValid());
    EXPECT_TRUE(find(QStringLiteral("radio button"), QStringLiteral("System")).has(State::checked));
    ASSERT_TRUE(dark.doAction(QStringLiteral("press")));
    // Waiting for this line puts the second grab after the host has reported the change.
    EXPECT_EQ(nextLine(QStringLiteral("appearance")), QStringLiteral("appearance dark"));
    EXPECT_TRUE(stored(QStringLiteral("appearance"), QStringLiteral("dark")));
    EXPECT_TRUE(dark.has(State::checked));
    EXPECT_EQ(background(), QColor(QStringLiteral("#1C1C1E")));
}

} // namespace

TEST_F(GeneralPageTest, ScrollingThePageDrawsNothingOverTheHeader) {
    // The number returned is the X11 window id, which xdotool needs below to place the pointer.
    const unsigned long window = host.show(QStringLiteral("general"));
    ASSERT_NE(window, 0u);
    QTemporaryDir pictures;
    int grabs = 0;
    auto grab = [&] {
        // Each grab gets a file of its own, 1.png, 2.png and so on, so a failed one cannot be
        // mistaken for an earlier picture.
        const QString file = pictures.filePath(QStringLiteral("%1.png").arg(++grabs));
        return host.send(QStringLiteral("grab ") + file) == QStringLiteral("grabbed") ? QImage(file)
                                                                                      : QImage();
    };
    // The header above the page, right of the sidebar.
    const QRect header(210, 0, 560, 52);
    const QImage before = grab();
    ASSERT_FALSE(before.isNull());

    // Wheel clicks go to whatever lies under the pointer, so it is first moved to 500, 300 inside
    // the window, over the page.
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("--window"),
                                 QString::number(window), QStringLiteral("500"), QStringLiteral("300")}),
              0);
    QImage shown = before;
    // A wheel scrolls a few steps at a time; each step is drawn before the next.
    for (int step = 0; step < 6; ++step) {
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("5")}), 0);
        QImage next;
        // Compares rows 100 to 399, below the header, with the previous step's picture. A failed
        // grab counts as not yet scrolled and is tried again.
        ASSERT_TRUE(AtspiTree::waitUntil([&] {
            next = grab();
            return !next.isNull() &&
                   next.copy(0, 100, next.width(), 300) != shown.copy(0, 100, shown.width(), 300);
        })) << "the page did not scroll";
        // The next step must differ from this picture; measured against the first one, it would
        // pass before its own scrolling was drawn.
        shown = next;
    }
    // After six steps the strip from x 210 to 769 and y 0 to 51 must match the first picture pixel
    // for pixel.
    EXPECT_EQ(shown.copy(header), before.copy(header));
}
