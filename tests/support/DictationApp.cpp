// AT-SPI's GLib headers name struct members `signals`, which Qt defines as a keyword.
#include <atspi/atspi.h>

#include "DictationApp.h"
#include "VoiceSettings.h"

#include "ExternalKeyboard.h"
#include "Preferences.h"
#include "libsecret/KeychainStore.h"
#include "x11/X11Properties.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

#include <deque>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

constexpr int maxVisited = 2000;

bool startAtspi() {
    static const bool started = [] {
        if (atspi_init() > 1) return false;
        atspi_set_timeout(1000, 3000);
        return true;
    }();
    return started;
}

// The app's root accessible on the desktop, with a reference the caller drops.
AtspiAccessible* accessibleApplication(qint64 pid) {
    if (!startAtspi()) return nullptr;
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (!desktop) return nullptr;
    AtspiAccessible* found = nullptr;
    const gint count = atspi_accessible_get_child_count(desktop, nullptr);
    for (gint i = 0; i < count && !found; ++i) {
        AtspiAccessible* application = atspi_accessible_get_child_at_index(desktop, i, nullptr);
        if (!application) continue;
        if (qint64(atspi_accessible_get_process_id(application, nullptr)) == pid)
            found = application;
        else
            g_object_unref(application);
    }
    g_object_unref(desktop);
    return found;
}

QString takeString(gchar* text) {
    const QString result = QString::fromUtf8(text ? text : "");
    g_free(text);
    return result;
}

template <class Condition> bool waitUntil(int milliseconds, Condition condition) {
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(25);
    }
    return true;
}

} // namespace

DictationApp::DictationApp() : DictationApp(Options{}) {}

DictationApp::DictationApp(Options options)
    : options_(std::move(options)), server_(std::make_unique<FakeOpenAI>(options_.server)) {}

DictationApp::~DictationApp() {
    if (speech_.state() != QProcess::NotRunning) {
        speech_.kill();
        speech_.waitForFinished(3000);
    }
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }
}

QProcessEnvironment DictationApp::targetEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    return environment;
}

void DictationApp::setPreference(const QString& key, const QVariant& value) {
    Preferences preferences(config_.filePath("quiblo-vazud/preferences.json"),
                            {QCoreApplication::applicationFilePath()});
    preferences.setValue(key, value);
}

bool DictationApp::start() {
    KeychainStore keychain = KeychainStore::application();
    if (options_.key) {
        if (keychain.write(*options_.key)) return false;
    } else if (!keychain.remove()) {
        return false;
    }

    // Without a key the first launch opens the settings window; these runs start past that welcome.
    if (!options_.key && !options_.preferences.contains(PreferenceKey::shownWelcome))
        options_.preferences.insert(PreferenceKey::shownWelcome, true);
    if (!options_.preferences.isEmpty()) {
        Preferences preferences(config_.filePath("quiblo-vazud/preferences.json"),
                                {QCoreApplication::applicationFilePath()});
        for (auto it = options_.preferences.cbegin(); it != options_.preferences.cend(); ++it)
            preferences.setValue(it.key(), it.value());
    }

    QProcessEnvironment environment = targetEnvironment();
    environment.insert("XDG_CONFIG_HOME", config_.path());
    if (options_.environment) options_.environment(environment);
    process_.setProcessEnvironment(environment);
    process_.setProcessChannelMode(QProcess::ForwardedChannels);
    process_.start(VAZUD_APP_PATH, {"-voiceAPIBase", server_->base(), "-quibloOffline", "YES"});
    if (!process_.waitForStarted(5000)) return false;

    const bool registered = waitUntil(15000, [&] {
        if (process_.state() != QProcess::Running) return true;
        AtspiAccessible* application = accessibleApplication(pid());
        if (application) g_object_unref(application);
        return application != nullptr;
    });
    if (!registered || process_.state() != QProcess::Running) return false;
    // The key source may select its events on a thread of its own.
    QThread::msleep(300);
    return true;
}

bool DictationApp::press(int keycode) {
    return ExternalKeyboard::send({{keycode, true}});
}

bool DictationApp::release(int keycode) {
    return ExternalKeyboard::send({{keycode, false}});
}

bool DictationApp::tap(int keycode) {
    return ExternalKeyboard::send({{keycode, true}, {keycode, false}});
}

bool DictationApp::speak() {
    return QProcess::execute("paplay", {"-d", "vsink", qEnvironmentVariable("QUIBLO_TEST_SPEECH")}) == 0;
}

void DictationApp::startSpeaking() {
    speech_.start("paplay", {"-d", "vsink", qEnvironmentVariable("QUIBLO_TEST_SPEECH")});
}

bool DictationApp::waitForSpeech() {
    return speech_.waitForFinished(15000) && speech_.exitCode() == 0;
}

std::optional<DictationApp::Capsule> DictationApp::capsule() const {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return std::nullopt;
    std::optional<Capsule> found;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(display, children[i], &attributes)) continue;
            if (attributes.map_state != IsViewable || !attributes.override_redirect) continue;
            if (windowProperty(display, children[i], "_NET_WM_PID", XA_CARDINAL) !=
                std::vector<unsigned long>{static_cast<unsigned long>(pid())})
                continue;
            found =
                Capsule{children[i], QRect(attributes.x, attributes.y, attributes.width, attributes.height)};
        }
        if (children) XFree(children);
    }
    XCloseDisplay(display);
    return found;
}

bool DictationApp::waitForCapsule(int milliseconds) const {
    return waitUntil(milliseconds, [&] { return capsule().has_value(); });
}

bool DictationApp::waitForCapsuleGone(int milliseconds) const {
    return waitUntil(milliseconds, [&] { return !capsule().has_value(); });
}

std::optional<DictationApp::Capsule> DictationApp::waitForCard(int milliseconds) const {
    std::optional<Capsule> card;
    waitUntil(milliseconds, [&] {
        card = capsule();
        return card && card->frame.width() > 200;
    });
    return card && card->frame.width() > 200 ? card : std::nullopt;
}

QStringList DictationApp::accessibleTexts() const {
    AtspiAccessible* application = accessibleApplication(pid());
    if (!application) return {};
    // Names change as the capsule is redrawn; read them fresh.
    atspi_accessible_clear_cache(application);
    QStringList texts;
    std::deque<AtspiAccessible*> queue{application};
    int visited = 0;
    while (!queue.empty()) {
        AtspiAccessible* object = queue.front();
        queue.pop_front();
        if (++visited <= maxVisited) {
            const QString name = takeString(atspi_accessible_get_name(object, nullptr));
            if (!name.isEmpty()) texts << name;
            if (AtspiText* text = atspi_accessible_get_text_iface(object)) {
                const gint length = atspi_text_get_character_count(text, nullptr);
                const QString content = takeString(atspi_text_get_text(text, 0, length, nullptr));
                if (!content.isEmpty() && content != name) texts << content;
                g_object_unref(text);
            }
            const gint count = atspi_accessible_get_child_count(object, nullptr);
            for (gint i = 0; i < count; ++i) {
                if (AtspiAccessible* child = atspi_accessible_get_child_at_index(object, i, nullptr))
                    queue.push_back(child);
            }
        }
        g_object_unref(object);
    }
    return texts;
}

bool DictationApp::waitForAccessibleText(const QString& part, int milliseconds) const {
    return waitUntil(milliseconds, [&] {
        const QStringList texts = accessibleTexts();
        return std::any_of(texts.cbegin(), texts.cend(),
                           [&](const QString& text) { return text.contains(part); });
    });
}

int DictationApp::transcriptionRequests() const {
    int count = 0;
    for (const FakeOpenAI::HttpRecord& request : server_->requests()) {
        if (request.method == "POST" && request.target.startsWith("/v1/audio/transcriptions")) ++count;
    }
    return count;
}
