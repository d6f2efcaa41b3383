#include "RemoteDesktopWindowSystem.h"

#include "Accessibility.h"
#include "RemoteDesktopPortal.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>

#include <xkbcommon/xkbcommon.h>

namespace {

constexpr quint32 keyboardDevice = 1;
// The version that keeps a permission with a restore token.
constexpr quint32 persistingVersion = 2;
// Long enough for the bus to start the portal service.
constexpr int openTimeoutMs = 10000;

constexpr quint32 returnKeysym = 0xff0d;
constexpr quint32 tabKeysym = 0xff09;

class PortalKeySink : public KeyEventSink {
public:
    explicit PortalKeySink(RemoteDesktopPortal& portal) : m_portal(portal) {}

    bool post(const QString& piece, const Check& mayType) override {
        const auto events = RemoteDesktopWindowSystem::keyEvents(piece);
        if (mayType && !mayType()) return false;
        if (events.empty()) return true;
        return m_portal.sendKeys(events);
    }

private:
    RemoteDesktopPortal& m_portal;
};

} // namespace

std::unique_ptr<WindowSystem> RemoteDesktopWindowSystem::open(QDBusConnection bus,
                                                              PreferencesStore& preferences,
                                                              Accessibility& accessibility,
                                                              QString* unavailable) {
    const auto fail = [unavailable](const QString& why) {
        if (unavailable) *unavailable = why;
        return nullptr;
    };
    if (!bus.isConnected())
        //: Why typing into other applications is not available
        //% "The desktop session has no message bus."
        return fail(qtTrId("Platform_NoSessionBus.linux"));
    QDBusMessage get = QDBusMessage::createMethodCall(RemoteDesktopPortal::service, RemoteDesktopPortal::path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("GetAll"));
    get.setArguments({RemoteDesktopPortal::interface});
    const QDBusMessage reply = bus.call(get, QDBus::Block, openTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        if (reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown))
            //: Why typing into other applications is not available
            //% "The desktop has no portal service (xdg-desktop-portal)."
            return fail(qtTrId("Platform_NoPortal.linux"));
        return fail(
            //: Why typing into other applications is not available
            //% "The desktop's portal does not let applications type (no RemoteDesktop portal)."
            qtTrId("Platform_NoRemoteDesktop.linux"));
    }
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const quint32 version = properties.value(QStringLiteral("version")).toUInt();
    if (version < persistingVersion)
        //: Why typing into other applications is not available
        //% "The desktop's RemoteDesktop portal is too old to remember your permission."
        return fail(qtTrId("Platform_OldRemoteDesktop.linux"));
    const QVariant devices = properties.value(QStringLiteral("AvailableDeviceTypes"));
    if (devices.isValid() && !(devices.toUInt() & keyboardDevice))
        //: Why typing into other applications is not available
        //% "The desktop's RemoteDesktop portal offers no keyboard."
        return fail(qtTrId("Platform_NoPortalKeyboard.linux"));
    std::unique_ptr<RemoteDesktopWindowSystem> system(
        new RemoteDesktopWindowSystem(std::move(bus), preferences, accessibility));
    system->m_portal->start();
    accessibility.followActiveProcess();
    return system;
}

RemoteDesktopWindowSystem::RemoteDesktopWindowSystem(QDBusConnection bus, PreferencesStore& preferences,
                                                     Accessibility& accessibility)
    : m_portal(std::make_unique<RemoteDesktopPortal>(std::move(bus), preferences)),
      m_accessibility(accessibility) {}

RemoteDesktopWindowSystem::~RemoteDesktopWindowSystem() = default;

std::optional<ActiveWindow> RemoteDesktopWindowSystem::activeWindow() {
    const std::optional<qint32> pid = m_accessibility.focusedProcess();
    if (!pid) return std::nullopt;
    return ActiveWindow{*pid, 0, std::nullopt};
}

bool RemoteDesktopWindowSystem::canType() {
    return m_portal->state() == RemoteDesktopPortal::State::started;
}

std::unique_ptr<KeyEventSink> RemoteDesktopWindowSystem::keyEventSink(quint64) {
    if (m_portal->state() != RemoteDesktopPortal::State::started) return nullptr;
    return std::make_unique<PortalKeySink>(*m_portal);
}

std::vector<std::pair<quint32, bool>> RemoteDesktopWindowSystem::keyEvents(QStringView text) {
    std::vector<std::pair<quint32, bool>> events;
    const QList<uint> codePoints = text.toUcs4();
    events.reserve(codePoints.size() * 2);
    for (qsizetype i = 0; i < codePoints.size(); ++i) {
        const uint codePoint = codePoints[i];
        quint32 keysym = 0;
        if (codePoint == '\r' || codePoint == '\n') {
            // One line break, however it is written.
            if (codePoint == '\r' && i + 1 < codePoints.size() && codePoints[i + 1] == '\n') ++i;
            keysym = returnKeysym;
        } else if (codePoint == '\t') {
            keysym = tabKeysym;
        } else if (codePoint < 0x20 || codePoint == 0x7f) {
            continue;
        } else {
            keysym = xkb_utf32_to_keysym(codePoint);
            if (keysym == XKB_KEY_NoSymbol) continue;
        }
        events.emplace_back(keysym, true);
        events.emplace_back(keysym, false);
    }
    return events;
}
