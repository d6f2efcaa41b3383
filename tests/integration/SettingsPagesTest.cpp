/*
 * Runs the settings window in a separate host process, works it through the accessibility tree and
 * xdotool key strokes, and checks what comes out on the other side: the keyring, the preferences
 * file and the clipboard. Before each test the stored key is cleared and the host is pointed at a
 * fake API server, and the process id then leads to the root element that the lookups start from.
 * Tests show a page first and only then look for its controls. Since the host reacts in its own
 * time, most results are polled for rather than read once.
 */
#include "AtspiTree.h"
#include "FakeOpenAI.h"
#include "SettingsHost.h"
#include "Translation.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Element = AtspiTree::Element;

// Both keys have the same form, but only this one is given to the fake server, so the other one
// can be refused only when it is tested there.
const QString goodKey = QStringLiteral("sk-good-0123456789abcdefghij");
const QString refusedKey = QStringLiteral("sk-wrong-0123456789abcdefghij");

// The pages of the real settings window in the settings host, driven as a screen reader drives them.
class SettingsPagesTest : public testing::Test {
protected:
    void SetUp() override {
        // A key left behind by an interrupted run would otherwise make the "No key saved yet."
        // checks fail.
        removeStoredKey();
        FakeOpenAI::Options options;
        options.key = goodKey;
        fake = std::make_unique<FakeOpenAI>(options);
        // The address has to be in the environment before start(), because a process gets its
        // environment when it is launched.
        host.environment().insert(QStringLiteral("QUIBLO_VOICE_API_BASE"), fake->base());
        ASSERT_TRUE(host.start());
        const std::optional<Element> found = AtspiTree::application(host.pid());
        ASSERT_TRUE(found);
        app = *found;
    }
    void TearDown() override { removeStoredKey(); }

    // The key the app keeps in the session's keyring; absent when there is none.
    static std::optional<QString> storedKey() {
        // A lookup that cannot start, takes longer than 20 seconds or exits with an error reads as
        // no key. Trimming drops white space around the output, so the result can be compared with
        // the key as typed.
        QProcess lookup;
        lookup.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"),
                                                     QStringLiteral("com.brenk.QuibloVoice.openai"),
                                                     QStringLiteral("account"), QStringLiteral("api-key")});
        if (!lookup.waitForFinished(20000) || lookup.exitCode() != 0) return std::nullopt;
        return QString::fromUtf8(lookup.readAllStandardOutput()).trimmed();
    }
    static void removeStoredKey() {
        // The exit code is ignored, so clearing when nothing is stored does not fail a test.
        QProcess::execute(QStringLiteral("secret-tool"),
                          {QStringLiteral("clear"), QStringLiteral("service"),
                           QStringLiteral("com.brenk.QuibloVoice.openai"), QStringLiteral("account"),
                           QStringLiteral("api-key")});
    }

    // Shows `section` and waits until its page is built (the header names it).
    void show(const QString& section, const QString& title) {
        // A failed ASSERT in this helper is recorded but leaves only the helper; the calling test
        // goes on to its next line.
        ASSERT_NE(host.show(section), 0u);
        ASSERT_TRUE(AtspiTree::find(app, QStringLiteral("heading"), title));
    }
    // The key field, the page's one password text.
    Element keyField() const {
        // If no such field turns up before the wait ends, value(0) gives a default Element, which
        // callers can detect with isValid().
        QList<Element> fields;
        AtspiTree::waitUntil([&] {
            fields = AtspiTree::findAll(app, QStringLiteral("password text"));
            return !fields.isEmpty();
        });
        return fields.value(0);
    }
    Element find(const QString& role, const QString& name) const {
        return AtspiTree::find(app, role, name).value_or(Element());
    }
    // Waits for an element (any role) whose name contains `text`.
    bool shows(const QString& text, int milliseconds = 20000) const {
        return AtspiTree::waitUntil([&] { return !named(app, text).isEmpty(); }, milliseconds);
    }
    // Walks the tree depth first, root included, and looks just once. Checks that a text is absent
    // use it directly; shows() repeats it until the text appears.
    static QList<Element> named(const Element& root, const QString& text) {
        QList<Element> found;
        if (root.name().contains(text)) found << root;
        for (const Element& child : root.children())
            found << named(child, text);
        return found;
    }
    // Types `text` into `field` as a user does: the field takes the focus, the keys come from the X server.
    static bool type(const Element& field, const QString& text) {
        // xdotool sends its keys to whatever holds the focus, so nothing may be typed before the
        // field reports that it has it.
        if (!field.grabFocus() || !AtspiTree::waitUntil([&] { return field.has(AtspiTree::State::focused); }))
            return false;
        // Clears earlier input; otherwise the new text would be added to it and the length check
        // below would not match.
        QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                                          QStringLiteral("30"), text}) != 0)
            return false;
        // Compares lengths only, so it works whatever characters a password field reports: "not a
        // key" is complete at 9. Text that cannot be read counts as length 0.
        return AtspiTree::waitUntil([&] { return field.text().value_or(QString()).size() == text.size(); });
    }
    bool press(const QString& name) const {
        const Element button = find(QStringLiteral("push button"), name);
        // The action is sent only once the button is enabled, as a button may become usable a
        // moment after the typing that allows it.
        return AtspiTree::waitUntil([&] { return button.has(AtspiTree::State::enabled); }) &&
               button.doAction();
    }
    // Members are destroyed in reverse order, so the host object goes before the server its
    // process talks to.
    std::unique_ptr<FakeOpenAI> fake;
    SettingsHost host;
    Element app;
};

// Takes one key through its whole life: none, saved, tested, kept while another is refused,
// removed. Each step starts from the state the one before it left.
TEST_F(SettingsPagesTest, SavesTestsAndRemovesTheKeyInTheKeyring) {
    show(QStringLiteral("openAI"), QStringLiteral("OpenAI"));
    const Element field = keyField();
    ASSERT_TRUE(field.isValid());
    EXPECT_TRUE(shows(QStringLiteral("No key saved yet.")));

    ASSERT_TRUE(type(field, goodKey));
    ASSERT_TRUE(press(QStringLiteral("Save")));
    EXPECT_TRUE(AtspiTree::waitUntil([] { return storedKey() == goodKey; }, 20000));
    EXPECT_TRUE(shows(QStringLiteral("Key saved.")));
    EXPECT_TRUE(shows(QStringLiteral("A key is saved.")));
    // The row shows the masked key, never the key itself.
    EXPECT_TRUE(named(app, goodKey).isEmpty());
    // The "?" stands for text that could not be read, so an unreadable field is not mistaken for
    // an empty one.
    EXPECT_EQ(field.text().value_or(QStringLiteral("?")), QString());

    // The field is empty: Test Key asks OpenAI about the stored key.
    ASSERT_TRUE(press(QStringLiteral("Test Key")));
    EXPECT_TRUE(shows(QStringLiteral("The key works")));

    ASSERT_TRUE(type(field, refusedKey));
    ASSERT_TRUE(press(QStringLiteral("Test Key")));
    EXPECT_TRUE(shows(QStringLiteral("OpenAI didn't accept the API key")));
    // Testing a typed key must not store it: the keyring still holds the key saved earlier.
    EXPECT_EQ(storedKey(), goodKey);

    ASSERT_TRUE(press(QStringLiteral("Remove")));
    EXPECT_TRUE(AtspiTree::waitUntil([] { return !storedKey(); }, 20000));
    EXPECT_TRUE(shows(QStringLiteral("Key removed.")));
    EXPECT_TRUE(shows(QStringLiteral("No key saved yet.")));
}

TEST_F(SettingsPagesTest, TypedKeyAndMessageGoAwayWithThePage) {
    show(QStringLiteral("openAI"), QStringLiteral("OpenAI"));
    Element field = keyField();
    ASSERT_TRUE(type(field, QStringLiteral("not a key")));
    ASSERT_TRUE(press(QStringLiteral("Save")));
    EXPECT_TRUE(shows(QStringLiteral("doesn't look like an OpenAI API key")));

    show(QStringLiteral("privacy"), QStringLiteral("Privacy"));
    show(QStringLiteral("openAI"), QStringLiteral("OpenAI"));
    // Looks the field up again, since the page was left and shown anew in between.
    field = keyField();
    EXPECT_EQ(field.text().value_or(QStringLiteral("?")), QString());
    EXPECT_TRUE(named(app, QStringLiteral("doesn't look like")).isEmpty());
    EXPECT_FALSE(storedKey());
}

TEST_F(SettingsPagesTest, EveryPageNamesItsControlsAndTakesTheFocus) {
    // The first of each pair is the section passed to the host, the second is the heading that
    // proves its page is up.
    const QList<std::pair<QString, QString>> sections{{"general", "General"},
                                                      {"translate", "Translate"},
                                                      {"openAI", "OpenAI"},
                                                      {"privacy", "Privacy"},
                                                      {"about", "About"}};
    for (const auto& [section, title] : sections) {
        SCOPED_TRACE(section.toStdString());
        show(section, title);
        const QStringList unnamed = AtspiTree::unnamedInteractive(app);
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(QLatin1Char('\n')).toStdString();
        // Every control a user can work is in the Tab chain.
        for (const QString role : {"push button", "check box", "combo box", "link", "password text"}) {
            for (const Element& control : AtspiTree::findAll(app, role)) {
                // Controls that are not showing are skipped, so only those on the visible page
                // have to be focusable.
                if (control.has(AtspiTree::State::showing)) {
                    EXPECT_TRUE(control.has(AtspiTree::State::focusable)) << control.path().toStdString();
                }
            }
        }
    }
}

TEST_F(SettingsPagesTest, TranslatePickerListsTheTargetsAndStoresTheChoice) {
    show(QStringLiteral("translate"), QStringLiteral("Translate"));
    const Element picker = find(QStringLiteral("combo box"), QStringLiteral("Translate into"));
    ASSERT_TRUE(picker.isValid());
    // The pop-up opens from the keyboard, as a screen reader user opens it.
    ASSERT_TRUE(picker.grabFocus());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return picker.has(AtspiTree::State::focused); }));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}),
              0);

    const QList<TargetLanguage> table = Translation::languages();
    QStringList expected;
    for (const TargetLanguage& target : table)
        expected << target.nativeName;
    QStringList listed;
    // The list is rebuilt on each try, so a half-filled pop-up does not leave duplicates behind.
    // Waiting for "at least" as many lets a surplus entry fail in the exact comparison below,
    // which also checks the order.
    ASSERT_TRUE(AtspiTree::waitUntil([&] {
        listed.clear();
        for (const Element& item : AtspiTree::findAll(app, QStringLiteral("list item")))
            if (item.has(AtspiTree::State::showing) && !item.description().isEmpty()) listed << item.name();
        return listed.size() >= expected.size();
    }));
    EXPECT_EQ(listed, expected);

    // Esc closes the pop-up and leaves the window open; the pop-up then opens again.
    const auto popUpShowing = [&] {
        // Uses the same filter as the listing above: the item is showing and has a description.
        for (const Element& item : AtspiTree::findAll(app, QStringLiteral("list item")))
            if (item.has(AtspiTree::State::showing) && !item.description().isEmpty()) return true;
        return false;
    };
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}),
              0);
    EXPECT_TRUE(AtspiTree::waitUntil([&] { return !popUpShowing(); }));
    EXPECT_TRUE(picker.has(AtspiTree::State::showing)) << "Esc in the pop-up closed the window";
    ASSERT_TRUE(picker.grabFocus());
    ASSERT_TRUE(AtspiTree::waitUntil([&] { return picker.has(AtspiTree::State::focused); }));
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("space")}),
              0);
    ASSERT_TRUE(AtspiTree::waitUntil(popUpShowing));

    // Takes the fourth language of the table; its name finds the list item and its code is what
    // the file must hold.
    const TargetLanguage chosen = table.value(3);
    ASSERT_TRUE(find(QStringLiteral("list item"), chosen.nativeName).doAction());
    const QString path = host.configPath() + QStringLiteral("/quiblo-vazud/preferences.json");
    // A file that is missing or only partly written gives no matching value, so the wait simply
    // tries again.
    EXPECT_TRUE(AtspiTree::waitUntil([&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        return QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("translateTarget")) ==
               chosen.code;
    })) << path.toStdString();
}

TEST_F(SettingsPagesTest, CopyPutsTheInstallationIDOnTheClipboard) {
    show(QStringLiteral("privacy"), QStringLiteral("Privacy"));
    ASSERT_TRUE(press(QStringLiteral("Copy")));
    EXPECT_TRUE(AtspiTree::waitUntil(
        [&] { return find(QStringLiteral("push button"), QStringLiteral("Copied")).isValid(); }));
    // Reading the clipboard needs a QGuiApplication in the test process, and the wait runs its
    // event loop so that the host's data can arrive.
    QString copied;
    // The host owns the selection; the clipboard is read from this process's own event loop.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            copied = QGuiApplication::clipboard()->text();
            return !copied.isEmpty();
        },
        20000));
    // The copied text must also be part of some element's name, which ties the clipboard to what
    // the page shows.
    EXPECT_FALSE(named(app, copied).isEmpty()) << copied.toStdString();
    EXPECT_EQ(copied.size(), 36);
}

} // namespace
