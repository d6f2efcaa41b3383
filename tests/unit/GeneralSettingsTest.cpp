#include "GeneralSettings.h"
#include "AppLanguage.h"
#include "ManualClock.h"
#include "MemoryPreferences.h"
#include "Translation.h"
#include "VoiceSettings.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

// Readable failure messages.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

static void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

namespace {

QStringList field(const QVariantList& rows, const char* name) {
    QStringList values;
    for (const QVariant& row : rows)
        values.append(row.toMap().value(QLatin1String(name)).toString());
    return values;
}

// The values of the entries that cannot be chosen.
QStringList disabled(const QVariantList& choices) {
    QStringList values;
    for (const QVariant& choice : choices)
        if (!choice.toMap().value(QStringLiteral("enabled")).toBool())
            values.append(choice.toMap().value(QStringLiteral("value")).toString());
    return values;
}

std::optional<QVariantMap> row(const QVariantList& rows, const QString& id) {
    for (const QVariant& entry : rows)
        if (entry.toMap().value(QStringLiteral("id")) == id) return entry.toMap();
    return std::nullopt;
}

class GeneralSettingsTest : public testing::Test {
protected:
    GeneralSettingsTest() {
        permissions.accessibilityTrusted = [this] { return trusted; };
        permissions.microphoneProbe = [this](std::function<void(bool)> answer) {
            ++probes;
            answer(microphoneWorks);
        };
        permissions.desktop = QStringLiteral("GNOME");
        permissions.helpDirectory = folder.path() + QStringLiteral("/help");
        permissions.launch = [this](const QString& program, const QStringList& arguments) {
            launched.append(program + u' ' + arguments.join(u' '));
            return true;
        };
        permissions.openUrl = [this](const QUrl& url) {
            opened.append(url.fileName());
            return true;
        };
        QDir().mkpath(catalogues());
    }

    QString catalogues() const { return folder.path() + QStringLiteral("/i18n"); }

    GeneralSettings& model() {
        if (!made)
            made = std::make_unique<GeneralSettings>(GeneralSettings::Services{
                store,
                permissions,
                clock,
                language,
                [this](const VoiceSettings& settings) { applied.append(settings); },
                [this] {
                    ++starts;
                    return true;
                },
                [this] { return readable; },
                [this] { return microphones; },
                {folder.path() + QStringLiteral("/autostart"), folder.path() + QStringLiteral("/data"),
                 QStringLiteral("/usr/bin/quiblo-vazud")},
                [this](Appearance appearance) { appearances.append(appearance); }});
        return *made;
    }

    QTemporaryDir folder;
    MemoryPreferences store;
    Permissions permissions;
    ManualClock clock;
    AppLanguage language{store, catalogues()};
    bool trusted = false;
    bool readable = true;
    bool microphoneWorks = true;
    int probes = 0;
    int starts = 0;
    QList<Microphone> microphones;
    QList<VoiceSettings> applied;
    QList<Appearance> appearances;
    QStringList launched;
    QStringList opened;
    std::unique_ptr<GeneralSettings> made;
};

// Shortcuts.

TEST_F(GeneralSettingsTest, EachPickerDisablesTheOtherActionsShortcut) {
    const QStringList all{"rightOption",        "shift+rightOption", "rightCommand",
                          "shift+rightCommand", "rightControl",      "shift+rightControl"};
    struct Case {
        QVariant dictate, translate;
        QString disabledForDictate, disabledForTranslate;
    };
    const QList<Case> cases{
        // Nothing stored: the defaults.
        {{}, {}, "shift+rightOption", "rightOption"},
        {{}, QStringLiteral("shift+rightOption"), "shift+rightOption", "rightOption"},
        {QStringLiteral("rightCommand"), QStringLiteral("shift+rightControl"), "shift+rightControl",
         "rightCommand"},
        // A clash is never in effect: both fall back to their defaults.
        {QStringLiteral("rightControl"), QStringLiteral("rightControl"), "shift+rightOption", "rightOption"},
    };
    for (const Case& c : cases) {
        store.values.clear();
        if (c.dictate.isValid()) store.values.insert(PreferenceKey::dictateShortcut, c.dictate);
        if (c.translate.isValid()) store.values.insert(PreferenceKey::translateShortcut, c.translate);
        made.reset();
        SCOPED_TRACE(c.disabledForDictate.toStdString() + " / " + c.disabledForTranslate.toStdString());
        EXPECT_EQ(field(model().dictateChoices(), "value"), all);
        EXPECT_EQ(disabled(model().dictateChoices()), QStringList{c.disabledForDictate});
        EXPECT_EQ(disabled(model().translateChoices()), QStringList{c.disabledForTranslate});
        EXPECT_EQ(model().translateShortcut(), c.disabledForDictate);
        EXPECT_EQ(model().dictateShortcut(), c.disabledForTranslate);
    }
    EXPECT_EQ(field(model().dictateChoices(), "title")[1], QStringLiteral("Shift + Right Alt"));
}

TEST_F(GeneralSettingsTest, ChangingAShortcutOrTheModeStoresAndReappliesAtOnce) {
    struct Case {
        const char* name;
        std::function<void(GeneralSettings&)> change;
        QString key;
        QString stored;
    };
    const QList<Case> cases{
        {"dictate", [](GeneralSettings& m) { m.setDictateShortcut("rightCommand"); },
         PreferenceKey::dictateShortcut, "rightCommand"},
        {"translate", [](GeneralSettings& m) { m.setTranslateShortcut("shift+rightControl"); },
         PreferenceKey::translateShortcut, "shift+rightControl"},
        {"mode", [](GeneralSettings& m) { m.setMode("toggle"); }, PreferenceKey::shortcutMode, "toggle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.values.clear();
        applied.clear();
        made.reset();
        QSignalSpy changed(&model(), &GeneralSettings::shortcutsChanged);
        c.change(model());
        EXPECT_EQ(store.values.value(c.key), c.stored);
        ASSERT_EQ(applied.size(), 1);
        EXPECT_EQ(applied.first(), VoiceSettings::read(store));
        EXPECT_GE(changed.size(), 1);
    }
    EXPECT_EQ(applied.first().mode, ShortcutMode::toggle);

    // Choosing Right Command for dictate takes it out of the translate picker.
    store.values.clear();
    model().setDictateShortcut("rightCommand");
    EXPECT_EQ(disabled(model().translateChoices()), QStringList{"rightCommand"});
}

TEST_F(GeneralSettingsTest, RefusesShortcutsThatAreTakenOrUnknown) {
    struct Case {
        const char* name;
        std::function<void(GeneralSettings&)> change;
    };
    const QList<Case> cases{
        {"dictate on translate's keys",
         [](GeneralSettings& m) { m.setDictateShortcut("shift+rightOption"); }},
        {"translate on dictate's keys", [](GeneralSettings& m) { m.setTranslateShortcut("rightOption"); }},
        {"unknown keys", [](GeneralSettings& m) { m.setDictateShortcut("leftOption"); }},
        {"an empty shortcut", [](GeneralSettings& m) { m.setTranslateShortcut(QString()); }},
        {"unknown mode", [](GeneralSettings& m) { m.setMode("latch"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(model());
        EXPECT_TRUE(store.values.isEmpty());
        EXPECT_TRUE(applied.isEmpty());
    }
    EXPECT_EQ(field(GeneralSettings::modes(), "value"), (QStringList{"hold", "toggle"}));
}

TEST_F(GeneralSettingsTest, AnnouncesOnlyStoredValuesThatChanged) {
    QSignalSpy shortcuts(&model(), &GeneralSettings::shortcutsChanged);
    QSignalSpy microphone(&model(), &GeneralSettings::microphoneChanged);
    QSignalSpy appearance(&model(), &GeneralSettings::appearanceChanged);
    // The window's frame is saved as it moves: an open pop-up must not lose its list.
    store.setValue(QStringLiteral("settingsWindowFrame"), QStringLiteral("10,10,780,560"));
    store.setValue(PreferenceKey::shortcutMode, QStringLiteral("hold"));
    EXPECT_EQ(shortcuts.size() + microphone.size() + appearance.size(), 0);

    // Another process or the sync file.
    store.setValue(PreferenceKey::translateShortcut, QStringLiteral("rightControl"));
    EXPECT_EQ(shortcuts.size(), 1);
    EXPECT_EQ(disabled(model().dictateChoices()), QStringList{"rightControl"});
    store.setValue(PreferenceKey::appearance, QStringLiteral("dark"));
    EXPECT_EQ(appearance.size(), 1);
    EXPECT_EQ(microphone.size(), 0);
}

// Permissions.

TEST_F(GeneralSettingsTest, KeyboardRowShowsOnlyWhileNeitherTypingNorReadingKeysWorks) {
    struct Case {
        bool trusted, readable, shown;
    };
    for (const Case& c :
         QList<Case>{{true, true, false}, {true, false, false}, {false, true, false}, {false, false, true}}) {
        SCOPED_TRACE(testing::Message() << "trusted " << c.trusted << ", readable " << c.readable);
        trusted = c.trusted;
        readable = c.readable;
        made.reset();
        const QVariantList rows = model().permissions();
        const QStringList ids = field(rows, "id");
        EXPECT_EQ(ids.contains("inputMonitoring"), c.shown);
        EXPECT_EQ(ids.mid(0, 2), (QStringList{"microphone", "accessibility"}));
        EXPECT_EQ(row(rows, "accessibility")->value("allowed").toBool(), c.trusted);
        if (c.shown) {
            EXPECT_FALSE(row(rows, "inputMonitoring")->value("allowed").toBool());
        }
    }
}

TEST_F(GeneralSettingsTest, ClockRunsOnlyWhilePolling) {
    model();
    clock.advance(10s);
    EXPECT_EQ(model().tick(), 0);
    EXPECT_EQ(clock.pendingCount(), 0);

    model().setPolling(true);
    clock.advance(2s);
    EXPECT_EQ(model().tick(), 1);
    clock.advance(4s);
    EXPECT_EQ(model().tick(), 3);

    model().setPolling(false);
    clock.advance(10s);
    EXPECT_EQ(model().tick(), 3);
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST_F(GeneralSettingsTest, GrantingTypingStartsTheMonitorOnTheNextTick) {
    readable = false;
    model().setPolling(true);
    QSignalSpy rowsChanged(&model(), &GeneralSettings::permissionsChanged);
    clock.advance(2s);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(rowsChanged.size(), 0);

    trusted = true;
    clock.advance(1999ms);
    EXPECT_EQ(starts, 0);
    clock.advance(1ms);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(rowsChanged.size(), 1);
    EXPECT_TRUE(row(model().permissions(), "accessibility")->value("allowed").toBool());
    EXPECT_FALSE(row(model().permissions(), "inputMonitoring"));
    // Each tick asks again; starting a listening monitor changes nothing.
    clock.advance(2s);
    EXPECT_EQ(starts, 2);
}

TEST_F(GeneralSettingsTest, MicrophoneRowShowsTheLastProbeAnswerAndEachTickProbesAgain) {
    // Before the first answer the listed inputs stand in for it.
    microphones = {{"builtin", "Built-in Audio"}};
    EXPECT_TRUE(row(model().permissions(), "microphone")->value("allowed").toBool());
    made.reset();
    microphones.clear();
    EXPECT_FALSE(row(model().permissions(), "microphone")->value("allowed").toBool());
    made.reset();
    probes = 0;

    microphoneWorks = false;
    model().setPolling(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return probes == 1; }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(row(model().permissions(), "microphone")->value("allowed").toBool());

    microphoneWorks = true;
    QSignalSpy rowsChanged(&model(), &GeneralSettings::permissionsChanged);
    clock.advance(2s);
    EXPECT_EQ(probes, 2);
    // The answer comes later, on the event loop.
    ASSERT_TRUE(rowsChanged.wait(5000));
    EXPECT_TRUE(row(model().permissions(), "microphone")->value("allowed").toBool());
}

TEST_F(GeneralSettingsTest, AllowOpensWhereEachPermissionIsFixed) {
    struct Case {
        QString id;
        bool askedBefore;
        QStringList launched, opened;
        bool askedAfter;
    };
    const QList<Case> cases{
        {"microphone", false, {"gnome-control-center sound"}, {}, false},
        // The first time the app explains typing itself and remembers that it did.
        {"accessibility", false, {}, {"privacy-accessibility.html"}, true},
        {"accessibility", true, {}, {"privacy-accessibility.html"}, true},
        {"inputMonitoring", false, {}, {"privacy-listenevent.html"}, false},
        {"camera", false, {}, {}, false},
    };
    readable = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        store.values.clear();
        if (c.askedBefore) store.values.insert(PreferenceKey::askedAccessibility, true);
        launched.clear();
        opened.clear();
        model().allow(c.id);
        EXPECT_EQ(launched, c.launched);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(store.isTrue(PreferenceKey::askedAccessibility), c.askedAfter);
    }
}

TEST_F(GeneralSettingsTest, SourceProbeAnswersWhetherTheServerHasAnInput) {
    for (const QList<Microphone>& found : {QList<Microphone>{}, QList<Microphone>{{"mic", "Mic"}}}) {
        std::optional<bool> answer;
        Permissions probed;
        probed.microphoneProbe = GeneralSettings::sourceProbe([found] { return found; });
        probed.askMicrophone(&probed, [&](bool allowed) { answer = allowed; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
        EXPECT_EQ(*answer, !found.isEmpty());
    }
}

// Dictation.

TEST_F(GeneralSettingsTest, MicrophonePickerStartsWithTheDefaultAndKeepsAStoredOneThatIsGone) {
    EXPECT_EQ(field(model().microphones(), "name"), QStringList{"Default microphone"});
    EXPECT_EQ(field(model().microphones(), "id"), QStringList{QString()});

    store.values.insert(PreferenceKey::microphone, QStringLiteral("usb-headset"));
    microphones = {{"builtin", "Built-in Audio"}, {"usb-headset", "Headset"}};
    QSignalSpy listChanged(&model(), &GeneralSettings::microphonesChanged);
    model().reloadMicrophones();
    EXPECT_EQ(listChanged.size(), 1);
    EXPECT_EQ(field(model().microphones(), "id"), (QStringList{"", "builtin", "usb-headset"}));
    EXPECT_EQ(field(model().microphones(), "name"),
              (QStringList{"Default microphone", "Built-in Audio", "Headset"}));

    // Unplugged: no entry matches, and the choice waits for the headset to come back.
    microphones = {{"builtin", "Built-in Audio"}};
    model().reloadMicrophones();
    EXPECT_EQ(field(model().microphones(), "id"), (QStringList{"", "builtin"}));
    EXPECT_EQ(model().microphone(), QStringLiteral("usb-headset"));
    EXPECT_EQ(store.values.value(PreferenceKey::microphone), QStringLiteral("usb-headset"));

    model().setMicrophone(QString());
    EXPECT_EQ(store.values.value(PreferenceKey::microphone), QString());
}

TEST_F(GeneralSettingsTest, SpokenLanguagesFollowTheTableOrder) {
    QStringList codes{"auto"};
    QStringList names{"Automatic"};
    for (const TargetLanguage& language : Translation::languages()) {
        codes.append(language.code);
        names.append(language.nativeName);
    }
    EXPECT_EQ(field(GeneralSettings::spokenLanguages(), "code"), codes);
    EXPECT_EQ(field(GeneralSettings::spokenLanguages(), "name"), names);

    EXPECT_EQ(model().spokenLanguage(), QStringLiteral("auto"));
    model().setSpokenLanguage(codes.at(2));
    EXPECT_EQ(store.values.value(PreferenceKey::spokenLanguage), codes.at(2));
    model().setSpokenLanguage(QStringLiteral("xx"));
    EXPECT_EQ(store.values.value(PreferenceKey::spokenLanguage), codes.at(2));
}

TEST_F(GeneralSettingsTest, InterfaceLanguagesComeFromTheShippedCatalogues) {
    for (const char* file : {"quiblo-vazud_fr.qm", "quiblo-vazud_de.qm", "quiblo-vazud_pt_BR.qm",
                             "other_it.qm", "quiblo-vazud_es.ts"}) {
        QFile catalogue(catalogues() + u'/' + QLatin1String(file));
        ASSERT_TRUE(catalogue.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(field(model().languages(), "code"), (QStringList{"", "de", "fr", "pt-BR"}));
    EXPECT_EQ(field(model().languages(), "name")[0], QStringLiteral("System default"));
    EXPECT_EQ(field(model().languages(), "name")[1], QStringLiteral("Deutsch"));
}

TEST_F(GeneralSettingsTest, RestartNoteShowsWhileTheChoiceDiffersFromThisRun) {
    store.values.insert(AppLanguage::preferenceKey, QStringList{"de"});
    EXPECT_EQ(model().language(), QStringLiteral("de"));
    EXPECT_FALSE(model().showsRestartNote());

    QSignalSpy changed(&model(), &GeneralSettings::languageChanged);
    model().setLanguage(QStringLiteral("fr"));
    EXPECT_EQ(store.values.value(AppLanguage::preferenceKey), QStringList{"fr"});
    EXPECT_TRUE(model().showsRestartNote());

    model().setLanguage(QString());
    EXPECT_FALSE(store.values.contains(AppLanguage::preferenceKey));
    EXPECT_TRUE(model().showsRestartNote());

    model().setLanguage(QStringLiteral("de"));
    EXPECT_FALSE(model().showsRestartNote());
    EXPECT_EQ(changed.size(), 3);

    // A page built later in the same run starts from what is stored, against the same launch language.
    model().setLanguage(QStringLiteral("fr"));
    made.reset();
    EXPECT_EQ(model().language(), QStringLiteral("fr"));
    EXPECT_TRUE(model().showsRestartNote());
}

TEST_F(GeneralSettingsTest, AppLanguageReadsOnlyAListOfTexts) {
    struct Case {
        const char* name;
        QVariant stored;
        QString current;
    };
    const QList<Case> cases{
        {"absent", {}, ""},
        {"empty list", QStringList{}, ""},
        {"one language", QStringList{"pt_BR"}, "pt_BR"},
        {"several", QStringList{"de", "fr"}, "de"},
        {"a plain text", QStringLiteral("de"), ""},
        {"a number", qint64(3), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store.values.clear();
        if (c.stored.isValid()) store.values.insert(AppLanguage::preferenceKey, c.stored);
        EXPECT_EQ(AppLanguage(store).current(), c.current);
    }

    store.values.insert(AppLanguage::preferenceKey, QStringList{"de"});
    AppLanguage run(store);
    EXPECT_EQ(run.launched(), QStringLiteral("de"));
    run.set(QStringLiteral("fr"));
    EXPECT_EQ(run.current(), QStringLiteral("fr"));
    EXPECT_EQ(run.launched(), QStringLiteral("de"));
}

TEST_F(GeneralSettingsTest, ShowWordsIsStored) {
    EXPECT_FALSE(model().showWords());
    model().setShowWords(true);
    EXPECT_TRUE(store.isTrue(PreferenceKey::showWords));
    EXPECT_TRUE(model().showWords());
}

TEST_F(GeneralSettingsTest, StartAtSignInShowsWhatTheDiskSays) {
    const QString entry = folder.path() + QStringLiteral("/autostart/quiblo-vazud.desktop");
    EXPECT_FALSE(model().startAtLogin());
    QSignalSpy changed(&model(), &GeneralSettings::startAtLoginChanged);

    model().setStartAtLogin(true);
    EXPECT_TRUE(QFile::exists(entry));
    EXPECT_TRUE(model().startAtLogin());
    EXPECT_EQ(changed.size(), 1);

    model().setStartAtLogin(false);
    EXPECT_FALSE(QFile::exists(entry));
    EXPECT_FALSE(model().startAtLogin());

    // The folder cannot be made: the toggle falls back to off.
    ASSERT_TRUE(QDir(folder.path() + QStringLiteral("/autostart")).removeRecursively());
    QFile blocker(folder.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    model().setStartAtLogin(true);
    EXPECT_FALSE(model().startAtLogin());
}

// Appearance.

TEST_F(GeneralSettingsTest, AppearanceIsMappedBackStoredAndApplied) {
    EXPECT_EQ(field(GeneralSettings::appearances(), "value"), (QStringList{"system", "light", "dark"}));
    EXPECT_EQ(field(GeneralSettings::appearances(), "title"), (QStringList{"System", "Light", "Dark"}));
    EXPECT_EQ(model().appearance(), QStringLiteral("system"));
    struct Case {
        QString chosen;
        Appearance applied;
    };
    for (const Case& c : QList<Case>{{"dark", Appearance::dark},
                                     {"light", Appearance::light},
                                     {"system", Appearance::system},
                                     {"sepia", Appearance::system}}) {
        SCOPED_TRACE(c.chosen.toStdString());
        appearances.clear();
        model().setAppearance(c.chosen);
        EXPECT_EQ(appearances, QList<Appearance>{c.applied});
        EXPECT_EQ(store.values.value(PreferenceKey::appearance), rawValue(c.applied));
        EXPECT_EQ(model().appearance(), rawValue(c.applied));
    }
    // Something else stored shows as following the system.
    store.values.insert(PreferenceKey::appearance, QStringLiteral("sepia"));
    EXPECT_EQ(model().appearance(), QStringLiteral("system"));
}

} // namespace
