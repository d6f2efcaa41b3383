#include "GeneralSettings.h"

#include "AppLanguage.h"
#include "Permissions.h"
#include "PreferencesStore.h"
#include "Shortcut.h"
#include "Translation.h"
#include "VoiceSettings.h"

#include <QThreadPool>

#include <chrono>
#include <utility>

namespace {

// permissions() puts these ids into its rows and allow() compares against them, so both must use
// the same constants.
const QString microphoneID = QStringLiteral("microphone");
const QString accessibilityID = QStringLiteral("accessibility");
const QString inputMonitoringID = QStringLiteral("inputMonitoring");

QVariantMap permissionRow(const QString& id, const QString& title, const QString& sub, bool allowed) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("sub"), sub},
            {QStringLiteral("allowed"), allowed}};
}

// The keys of the other action stay in the list but are disabled, so the user can see that they
// exist and are taken.
QVariantList shortcutChoices(const Shortcut& other) {
    QVariantList choices;
    for (const Shortcut& shortcut : Shortcut::all())
        choices.append(QVariantMap{{QStringLiteral("value"), shortcut.text()},
                                   {QStringLiteral("title"), shortcut.title()},
                                   {QStringLiteral("enabled"), shortcut != other}});
    return choices;
}

// Only the exact text of a known shortcut is accepted; anything else gives no value, which the
// setters treat as a refusal.
std::optional<Shortcut> shortcutFromText(const QString& text) {
    for (const Shortcut& shortcut : Shortcut::all())
        if (shortcut.text() == text) return shortcut;
    return std::nullopt;
}

} // namespace

// The later initialisers read m_services and not the parameter, which has been moved from by then,
// so m_services has to be declared before them in the class.
GeneralSettings::GeneralSettings(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)),
      m_loginItem(std::make_unique<LoginItem>(m_services.loginItem)),
      m_language(m_services.appLanguage.current()) {
    if (m_services.microphones) m_microphones = m_services.microphones();
    // Until the probe answers, a listed input is the best guess; the row does not flicker on each build.
    m_microphoneAllowed = !m_microphones.isEmpty();
    // The first snapshot has to exist before the probe starts, because the probe's answer goes
    // through refreshPermissions() and is compared with it.
    m_shownPermissions = permissions();
    probeMicrophone();
    // Likewise the baseline for refreshStored(), taken before the store's signal is connected.
    m_shownStored = stored();
    // Another window, another process or the sync file may change what the page shows. Only a real
    // change is announced: a new list under an open pop-up would close it.
    connect(&m_services.preferences, &PreferencesStore::changed, this, &GeneralSettings::refreshStored);
    connect(m_loginItem.get(), &LoginItem::startAtLoginChanged, this, &GeneralSettings::startAtLoginChanged);
}

GeneralSettings::~GeneralSettings() = default;

// The values are matched to the members of Stored by position, so a new setting must be added at
// the same place in both, and compared in refreshStored() to be announced. The appearance is not
// part of VoiceSettings and is read separately.
GeneralSettings::Stored GeneralSettings::stored() const {
    const VoiceSettings settings = VoiceSettings::read(m_services.preferences);
    return {settings.mode,      settings.dictate,        settings.translate, settings.microphone,
            settings.showWords, settings.spokenLanguage, appearance()};
}

void GeneralSettings::refreshStored() {
    const Stored now = stored();
    // The snapshot is replaced before any signal goes out, so a handler that changes a setting and
    // comes back here compares with the new state. It also makes a second call harmless: when the
    // store's own signal has already led here, the setter's call finds no difference and stays
    // silent.
    const Stored shown = std::exchange(m_shownStored, now);
    // Mode and both shortcuts share one signal, since each action's list of choices depends on the
    // keys of the other.
    if (now.mode != shown.mode || now.dictate != shown.dictate || now.translate != shown.translate)
        emit shortcutsChanged();
    if (now.microphone != shown.microphone) emit microphoneChanged();
    if (now.spokenLanguage != shown.spokenLanguage) emit spokenLanguageChanged();
    if (now.showWords != shown.showWords) emit showWordsChanged();
    if (now.appearance != shown.appearance) emit appearanceChanged();
}

// Listing the inputs may take time, so it happens on a pool thread, and `answer` is called on that
// thread too and not on the caller's. Each run copies the lister, because the probe can be used
// many times. A missing lister and an empty list both answer false.
Permissions::MicrophoneProbe GeneralSettings::sourceProbe(std::function<QList<Microphone>()> microphones) {
    return [microphones = std::move(microphones)](std::function<void(bool)> answer) {
        // The global pool is waited for when the application ends, so no answer outlives it.
        QThreadPool::globalInstance()->start(
            [microphones, answer = std::move(answer)] { answer(microphones && !microphones().isEmpty()); });
    };
}

// Permissions.

QString GeneralSettings::permissionsTitle() {
    //: Settings › General: title of the permissions group
    //% "Permissions"
    return qtTrId("Permissions_Title.linux");
}

QString GeneralSettings::permissionsNote() {
    //: Settings › General: under the permissions group; XTEST and X11 are technical names
    //% "Linux asks nothing: the microphone comes from your sound server, typing from the X server's "
    //% "XTEST extension, and the shortcut keys from the X server or, outside X11, from the keyboard "
    //% "devices. Allow… explains how to fix what is missing."
    return qtTrId("Permissions_Note.linux");
}

QString GeneralSettings::allowedTitle() {
    //: Settings › General: a permission the app has
    //% "Allowed"
    return qtTrId("Permissions_Allowed.linux");
}

QString GeneralSettings::allowTitle() {
    //: Settings › General: button that shows how to give the app a permission
    //% "Allow…"
    return qtTrId("Permissions_Allow.linux");
}

QVariantList GeneralSettings::permissions() const {
    // Each answer may ask the X server or the keyboard devices: once per reading.
    const bool trusted = accessibilityAllowed();
    const bool readable = m_services.keyEventsReadable && m_services.keyEventsReadable();
    QVariantList rows;
    rows.append(permissionRow(microphoneID,
                              //: Settings › General: the microphone row
                              //% "Microphone"
                              qtTrId("Settings_Microphone"),
                              //: Settings › General: why the app needs the microphone
                              //% "To hear you while a shortcut is active."
                              qtTrId("Permissions_MicrophoneWhy.linux"), m_microphoneAllowed));
    rows.append(permissionRow(accessibilityID,
                              //: Settings › General: the permission to type into other windows
                              //% "Typing"
                              qtTrId("Permissions_Accessibility.linux"),
                              //: Settings › General: why the app needs to type; X11 is a technical name
                              //% "To type the text where you were writing. Needs an X11 session."
                              qtTrId("Permissions_AccessibilityWhy.linux"), trusted));
    // Only while the shortcut keys reach the app by no way at all.
    if (!readable && !trusted)
        rows.append(permissionRow(
            inputMonitoringID,
            //: Settings › General: the permission to read the shortcut keys
            //% "Keyboard"
            qtTrId("Permissions_InputMonitoring.linux"),
            //: Settings › General: why the app reads the keyboard; keep /dev/input and \"input\"
            //% "To notice the shortcut keys, Vazud reads the keyboard in /dev/input, which needs membership of "
            //% "the group \"input\". It reacts only to its own shortcut keys and Esc."
            qtTrId("Permissions_InputMonitoringWhy.linux"), false));
    return rows;
}

bool GeneralSettings::accessibilityAllowed() const {
    return m_services.permissions.isAccessibilityTrusted();
}

// Handles the button of one permission row; an unknown id does nothing. The microphone and typing
// branches also look at the state again at once, so the page need not wait for the next tick.
void GeneralSettings::allow(const QString& id) {
    Permissions& permissions = m_services.permissions;
    if (id == microphoneID) {
        // No desktop prompts for a microphone: the sound settings are where a missing one is fixed.
        permissions.openPrivacyPane(QStringLiteral("Privacy_Microphone"));
        // The answer may arrive later, and the row is updated from the probe's callback.
        probeMicrophone();
    } else if (id == accessibilityID) {
        // The prompt is for the first attempt only. Once access is there, or the preferences say
        // that it has been asked for, the button opens the settings pane instead.
        if (accessibilityAllowed() || m_services.preferences.isTrue(PreferenceKey::askedAccessibility))
            permissions.openPrivacyPane(QStringLiteral("Privacy_Accessibility"));
        else
            permissions.askAccessibilityOnce(m_services.preferences);
        // The tick moves on even when the rows turn out the same, whereas refreshPermissions()
        // would stay silent in that case.
        ++m_tick;
        emit tickChanged();
        refreshPermissions();
    } else if (id == inputMonitoringID) {
        permissions.openPrivacyPane(QStringLiteral("Privacy_ListenEvent"));
    }
}

// A repeated call with the same value must not start the wait over. Turning polling off works by
// letting go of m_wait alone: onTick() does not look at m_polling.
void GeneralSettings::setPolling(bool on) {
    if (on == m_polling) return;
    m_polling = on;
    if (on)
        schedule();
    else
        m_wait.reset();
    emit pollingChanged();
}

// Arms a single tick. The chain goes on because onTick() calls this again, and keeping the result
// in m_wait is what lets setPolling() end it.
void GeneralSettings::schedule() {
    m_wait = m_services.clock.wait(std::chrono::milliseconds(pollInterval), this, [this] { onTick(); });
}

void GeneralSettings::onTick() {
    // The next wait is armed before anything is signalled. If a handler of tickChanged turns
    // polling off, it then drops this new wait; arming it at the end would start the polling
    // again.
    schedule();
    ++m_tick;
    emit tickChanged();
    probeMicrophone();
    // Shows a change in typing or keyboard access now, with the microphone's last known state. If
    // the probe's answer differs, its callback refreshes the rows once more.
    refreshPermissions();
    // Runs on each tick for as long as access lasts, so startMonitor has to bear being called when
    // the monitor is already running.
    if (accessibilityAllowed() && m_services.startMonitor) m_services.startMonitor();
}

// The callback writes members without a lock, so it counts on askMicrophone() to deliver the
// answer on this object's thread. `this` is passed along as the context of the request.
void GeneralSettings::probeMicrophone() {
    m_services.permissions.askMicrophone(this, [this](bool allowed) {
        m_microphoneAllowed = allowed;
        refreshPermissions();
    });
}

// Whole rows are compared, texts included, so a row that appears, disappears or flips its allowed
// flag counts as a change. The snapshot is stored before the signal for the same reason as in
// refreshStored().
void GeneralSettings::refreshPermissions() {
    QVariantList rows = permissions();
    if (rows == m_shownPermissions) return;
    m_shownPermissions = std::move(rows);
    emit permissionsChanged();
}

// Shortcuts.

QString GeneralSettings::shortcutsTitle() {
    //: Settings › General: title of the shortcuts group
    //% "Keyboard shortcuts"
    return qtTrId("Settings_SectionShortcuts");
}

QString GeneralSettings::shortcutsNote() {
    //: Settings › General: under the shortcuts group
    //% "Esc cancels: nothing is typed. When you let go of the keys, the text is typed where the cursor "
    //% "was when you started."
    return qtTrId("Settings_ShortcutsNote");
}

QString GeneralSettings::modeTitle() {
    //: Settings › General: how the shortcut keys work
    //% "Mode"
    return qtTrId("Settings_Mode");
}

QString GeneralSettings::modeNote() {
    //: Settings › General: explains the two shortcut modes
    //% "Hold the keys while you talk, or press once to start and again to stop."
    return qtTrId("Settings_ModeNote");
}

// The values are the raw values that setMode() accepts and the preferences store; the titles are
// only for display.
QVariantList GeneralSettings::modes() {
    QVariantList list;
    for (ShortcutMode mode : {ShortcutMode::hold, ShortcutMode::toggle})
        list.append(
            QVariantMap{{QStringLiteral("value"), rawValue(mode)}, {QStringLiteral("title"), title(mode)}});
    return list;
}

// Like the other getters of stored settings, this reads the store on each call. m_shownStored
// serves only to detect changes.
QString GeneralSettings::mode() const {
    return rawValue(VoiceSettings::read(m_services.preferences).mode);
}

// Any text other than the two raw values is dropped without a signal, so the store never receives
// an unknown mode from here.
void GeneralSettings::setMode(const QString& mode) {
    if (mode != rawValue(ShortcutMode::hold) && mode != rawValue(ShortcutMode::toggle)) return;
    storeShortcuts(PreferenceKey::shortcutMode, mode);
}

QString GeneralSettings::dictateTitle() {
    //: Settings › General: the shortcut that types what you say
    //% "Dictate"
    return qtTrId("Settings_DictateKeys");
}

QString GeneralSettings::translateTitle() {
    //: Settings › General: the shortcut that types what you say in another language
    //% "Translate"
    return qtTrId("Settings_TranslateKeys");
}

// Passes the translate keys as the ones to disable; translateChoices() does the reverse with the
// dictate keys.
QVariantList GeneralSettings::dictateChoices() const {
    return shortcutChoices(VoiceSettings::read(m_services.preferences).translate);
}

QVariantList GeneralSettings::translateChoices() const {
    return shortcutChoices(VoiceSettings::read(m_services.preferences).dictate);
}

QString GeneralSettings::dictateShortcut() const {
    return VoiceSettings::read(m_services.preferences).dictate.text();
}

void GeneralSettings::setDictateShortcut(const QString& text) {
    // The other action's keys are not on offer: one press cannot start both.
    const std::optional<Shortcut> shortcut = shortcutFromText(text);
    // The test for a value comes first because an empty optional must not be dereferenced.
    if (!shortcut || *shortcut == VoiceSettings::read(m_services.preferences).translate) return;
    storeShortcuts(PreferenceKey::dictateShortcut, text);
}

QString GeneralSettings::translateShortcut() const {
    return VoiceSettings::read(m_services.preferences).translate.text();
}

// Mirrors setDictateShortcut() with the roles exchanged. With dictate on A and translate on B,
// neither can take the other's keys directly, so swapping them goes through a third shortcut.
void GeneralSettings::setTranslateShortcut(const QString& text) {
    const std::optional<Shortcut> shortcut = shortcutFromText(text);
    if (!shortcut || *shortcut == VoiceSettings::read(m_services.preferences).dictate) return;
    storeShortcuts(PreferenceKey::translateShortcut, text);
}

// Shared by the mode and both shortcuts. The value is stored first, because the monitor is handed
// a complete set of settings read back from the store and would otherwise get the old keys.
void GeneralSettings::storeShortcuts(const QString& key, const QString& value) {
    m_services.preferences.setValue(key, value);
    // The monitor keeps its own copy; it must not wait for a restart to hear the new keys.
    if (m_services.applyShortcuts) m_services.applyShortcuts(VoiceSettings::read(m_services.preferences));
    refreshStored();
}

// Dictation.

QString GeneralSettings::dictationTitle() {
    //: Settings › General: title of the dictation group
    //% "Dictation"
    return qtTrId("Settings_SectionDictation");
}

QString GeneralSettings::microphoneTitle() {
    //: Settings › General: the microphone row
    //% "Microphone"
    return qtTrId("Settings_Microphone");
}

QVariantList GeneralSettings::microphones() const {
    QVariantList list{QVariantMap{{QStringLiteral("id"), QString()},
                                  //: Settings › General: the sound server's default input
                                  //% "Default microphone"
                                  {QStringLiteral("name"), qtTrId("Settings_DefaultMicrophone")}}};
    for (const Microphone& microphone : m_microphones)
        list.append(
            QVariantMap{{QStringLiteral("id"), microphone.id}, {QStringLiteral("name"), microphone.name}});
    return list;
}

QString GeneralSettings::microphone() const {
    return VoiceSettings::read(m_services.preferences).microphone;
}

// The id is stored as given, without a look at m_microphones, so a choice does not depend on the
// device being listed at the moment.
void GeneralSettings::setMicrophone(const QString& id) {
    m_services.preferences.setValue(PreferenceKey::microphone, id);
    refreshStored();
}

// Compares before it signals, so an unchanged listing does not rebuild the choices. The permission
// row is not touched here: its state comes from probeMicrophone(). Without a lister the list
// becomes empty.
void GeneralSettings::reloadMicrophones() {
    QList<Microphone> found = m_services.microphones ? m_services.microphones() : QList<Microphone>();
    if (found == m_microphones) return;
    m_microphones = std::move(found);
    emit microphonesChanged();
}

QString GeneralSettings::spokenLanguageTitle() {
    //: Settings › General: the language the user speaks
    //% "Spoken language"
    return qtTrId("Settings_SpokenLanguage");
}

QString GeneralSettings::spokenLanguageNote() {
    //: Settings › General: under the spoken language row
    //% "Choosing your language helps with punctuation and questions."
    return qtTrId("Settings_SpokenLanguageNote");
}

QVariantList GeneralSettings::spokenLanguages() {
    QVariantList list{QVariantMap{{QStringLiteral("code"), QStringLiteral("auto")},
                                  {QStringLiteral("name"),
                                   //: Settings › General: the transcription detects the spoken language
                                   //% "Automatic"
                                   qtTrId("Settings_SpokenLanguageAutomatic")}}};
    for (const TargetLanguage& language : Translation::languages())
        list.append(QVariantMap{{QStringLiteral("code"), language.code},
                                {QStringLiteral("name"), language.nativeName}});
    return list;
}

QString GeneralSettings::spokenLanguage() const {
    return VoiceSettings::read(m_services.preferences).spokenLanguage;
}

void GeneralSettings::setSpokenLanguage(const QString& code) {
    // A refused code leaves both the stored value and the page as they are.
    if (!SpokenLanguage::valid(code)) return;
    m_services.preferences.setValue(PreferenceKey::spokenLanguage, code);
    refreshStored();
}

QString GeneralSettings::showWordsTitle() {
    //: Settings › General: toggle
    //% "Show words while speaking"
    return qtTrId("Settings_ShowWords");
}

QString GeneralSettings::showWordsNote() {
    //: Settings › General: under the show words toggle
    //% "The capsule grows into a card with the latest words."
    return qtTrId("Settings_ShowWordsNote");
}

bool GeneralSettings::showWords() const {
    return VoiceSettings::read(m_services.preferences).showWords;
}

void GeneralSettings::setShowWords(bool on) {
    m_services.preferences.setValue(PreferenceKey::showWords, on);
    refreshStored();
}

QString GeneralSettings::languageTitle() {
    //: Settings › General: the language of the app's own texts
    //% "Language"
    return qtTrId("Language_Label");
}

QVariantList GeneralSettings::languages() const {
    QVariantList list{QVariantMap{{QStringLiteral("code"), QString()},
                                  //: Settings › General: the app follows the desktop's language
                                  //% "System default"
                                  {QStringLiteral("name"), qtTrId("Language_System.linux")}}};
    for (const AppLanguage::Choice& choice : m_services.appLanguage.available())
        list.append(
            QVariantMap{{QStringLiteral("code"), choice.code}, {QStringLiteral("name"), choice.name}});
    return list;
}

// m_language is read once at construction and changed only here, so the page shows the new choice
// at once although the app's texts stay as they are. It is not part of Stored, hence the separate
// signal.
void GeneralSettings::setLanguage(const QString& code) {
    if (code == m_language) return;
    m_language = code;
    m_services.appLanguage.set(code);
    emit languageChanged();
}

QString GeneralSettings::restartNote() {
    //: Settings › General: shown after the user picks another language
    //% "Quiblo Vazud uses the new language after it restarts."
    return qtTrId("Language_RestartNote");
}

// Compares the choice with the language of the launch and not with the previous choice. Launched
// in de, picking fr shows the note, and going back to de hides it, since no restart is needed any
// more.
bool GeneralSettings::showsRestartNote() const {
    return m_language != m_services.appLanguage.launched();
}

QString GeneralSettings::startAtLoginTitle() {
    return LoginItem::title();
}

bool GeneralSettings::startAtLogin() const {
    return m_loginItem->startAtLogin();
}

// Emits nothing itself: LoginItem reports the change, and the constructor passes that signal on.
void GeneralSettings::setStartAtLogin(bool on) {
    m_loginItem->setStartAtLogin(on);
}

QString GeneralSettings::finalPassNote() {
    //: Settings › General: under the dictation group
    //% "When you let go of the keys, Vazud transcribes the whole recording once more for correct "
    //% "punctuation."
    return qtTrId("Settings_FinalPassNote");
}

// Appearance.

QString GeneralSettings::appearanceTitle() {
    //: Settings › General: light or dark windows
    //% "Appearance"
    return qtTrId("Appearance");
}

QVariantList GeneralSettings::appearances() {
    QVariantList list;
    for (Appearance appearance : {Appearance::system, Appearance::light, Appearance::dark})
        list.append(QVariantMap{{QStringLiteral("value"), rawValue(appearance)},
                                {QStringLiteral("title"), title(appearance)}});
    return list;
}

// The stored value goes through the enum and back, so the page gets the raw value of a real
// Appearance whatever the store contains.
QString GeneralSettings::appearance() const {
    return rawValue(appearanceFromRawValue(m_services.preferences.value(PreferenceKey::appearance)));
}

// Converting first means that only the raw value of an Appearance is stored, even for a text that
// names none. The same converted value is applied to the running app, so the stored and the
// visible look agree.
void GeneralSettings::setAppearance(const QString& value) {
    const Appearance appearance = appearanceFromRawValue(value);
    m_services.preferences.setValue(PreferenceKey::appearance, rawValue(appearance));
    if (m_services.applyAppearance) m_services.applyAppearance(appearance);
    refreshStored();
}
