#include "FakeRemoteDesktopPortal.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QMutexLocker>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString remoteDesktop = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");

QVariantMap mapArgument(const QVariant& value) {
    if (value.userType() == qMetaTypeId<QDBusArgument>()) return qdbus_cast<QVariantMap>(value);
    return value.toMap();
}

QString senderPart(const QString& sender) {
    QString part = sender;
    if (part.startsWith(u':')) part.remove(0, 1);
    return part.replace(u'.', u'_');
}

} // namespace

class FakeRemoteDesktopPortalObject : public QDBusVirtualObject {
public:
    mutable QMutex mutex;
    QList<FakeRemoteDesktopPortal::Call> calls;
    quint32 version = 2;
    FakeRemoteDesktopPortal::StartAnswer startAnswer = FakeRemoteDesktopPortal::StartAnswer::allow;
    QString heldRequest;
    QString lastSession;
    QStringList openSessions;
    int tokens = 0;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        const QList<QVariant> args = message.arguments();
        const QString member = message.member();
        if (message.interface() == properties) {
            QVariantMap values{{QStringLiteral("version"), version},
                               {QStringLiteral("AvailableDeviceTypes"), quint32(7)}};
            if (args.value(0).toString() != remoteDesktop) {
                connection.send(message.createErrorReply(QDBusError::InvalidArgs, "No such interface"));
            } else if (member == "GetAll") {
                connection.send(message.createReply(QVariant::fromValue(values)));
            } else if (member == "Get") {
                connection.send(message.createReply(
                    QVariant::fromValue(QDBusVariant(values.value(args.value(1).toString())))));
            } else {
                return false;
            }
            return true;
        }

        FakeRemoteDesktopPortal::Call call;
        call.method = member;
        call.path = message.path();
        QMutexLocker lock(&mutex);
        if (message.interface() == sessionInterface && member == "Close") {
            openSessions.removeAll(message.path());
            calls.append(call);
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() == requestInterface && member == "Close") {
            calls.append(call);
            connection.send(message.createReply());
            return true;
        }
        if (message.interface() != remoteDesktop || message.path() != portalPath) return false;

        if (member == "CreateSession") {
            call.options = mapArgument(args.value(0));
        } else if (member == "SelectDevices") {
            call.session = args.value(0).value<QDBusObjectPath>().path();
            call.options = mapArgument(args.value(1));
        } else if (member == "Start") {
            call.session = args.value(0).value<QDBusObjectPath>().path();
            call.options = mapArgument(args.value(2));
        } else if (member == "NotifyKeyboardKeysym") {
            call.session = args.value(0).value<QDBusObjectPath>().path();
            call.options = mapArgument(args.value(1));
            call.keysym = args.value(2).toInt();
            call.state = args.value(3).toUInt();
            calls.append(call);
            // The real portal refuses keys for a session that is not running.
            if (!openSessions.contains(call.session))
                connection.send(message.createErrorReply(QDBusError::AccessDenied, "Invalid session"));
            else
                connection.send(message.createReply());
            return true;
        } else {
            return false;
        }
        calls.append(call);

        const QString request = portalPath + "/request/" + senderPart(message.service()) + '/' +
                                call.options.value("handle_token").toString();
        connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(request))));
        if (member == "CreateSession") {
            const QString session = portalPath + "/session/" + senderPart(message.service()) + '/' +
                                    call.options.value("session_handle_token").toString();
            lastSession = session;
            openSessions.append(session);
            respond(connection, request, 0, {{QStringLiteral("session_handle"), session}});
        } else if (member == "SelectDevices") {
            respond(connection, request, 0, {});
        } else if (startAnswer == FakeRemoteDesktopPortal::StartAnswer::allow) {
            respond(connection, request, 0, started());
        } else if (startAnswer == FakeRemoteDesktopPortal::StartAnswer::refuse) {
            respond(connection, request, 1, {});
        } else {
            heldRequest = request;
        }
        return true;
    }

    QVariantMap started() {
        return {{QStringLiteral("devices"), quint32(1)},
                {QStringLiteral("restore_token"), QStringLiteral("token-%1").arg(++tokens)}};
    }

    static void respond(const QDBusConnection& connection, const QString& request, quint32 code,
                        const QVariantMap& results) {
        QDBusMessage signal =
            QDBusMessage::createSignal(request, requestInterface, QStringLiteral("Response"));
        signal << code << results;
        connection.send(signal);
    }
};

FakeRemoteDesktopPortal::FakeRemoteDesktopPortal()
    : m_object(std::make_unique<FakeRemoteDesktopPortalObject>()) {
    m_object->moveToThread(&m_thread);
    m_thread.start();
}

FakeRemoteDesktopPortal::~FakeRemoteDesktopPortal() {
    if (m_served) {
        QMetaObject::invokeMethod(
            m_object.get(),
            [this] {
                m_bus.unregisterObject(portalPath, QDBusConnection::UnregisterTree);
                m_bus.unregisterService(portalService);
            },
            Qt::BlockingQueuedConnection);
        QDBusConnection::disconnectFromBus(m_bus.name());
    }
    m_thread.quit();
    m_thread.wait();
}

bool FakeRemoteDesktopPortal::serve(quint32 version) {
    static int connections = 0;
    m_object->version = version;
    m_bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                          QStringLiteral("fakeRemoteDesktopPortal%1").arg(++connections));
    // Registered from the thread the object answers on: the connection gives it helpers of its own.
    QMetaObject::invokeMethod(
        m_object.get(),
        [this] {
            m_served = m_bus.registerVirtualObject(portalPath, m_object.get(), QDBusConnection::SubPath) &&
                       m_bus.registerService(portalService);
        },
        Qt::BlockingQueuedConnection);
    return m_served;
}

void FakeRemoteDesktopPortal::setStartAnswer(StartAnswer answer) {
    QMutexLocker lock(&m_object->mutex);
    m_object->startAnswer = answer;
}

void FakeRemoteDesktopPortal::answerStart(quint32 response) {
    QMutexLocker lock(&m_object->mutex);
    if (m_object->heldRequest.isEmpty()) return;
    FakeRemoteDesktopPortalObject::respond(m_bus, std::exchange(m_object->heldRequest, QString()), response,
                                           response == 0 ? m_object->started() : QVariantMap());
}

void FakeRemoteDesktopPortal::closeSession() {
    QMutexLocker lock(&m_object->mutex);
    const QString session = m_object->lastSession;
    m_object->openSessions.removeAll(session);
    QDBusMessage signal = QDBusMessage::createSignal(session, sessionInterface, QStringLiteral("Closed"));
    signal << QVariantMap();
    m_bus.send(signal);
}

QList<FakeRemoteDesktopPortal::Call> FakeRemoteDesktopPortal::calls() const {
    QMutexLocker lock(&m_object->mutex);
    return m_object->calls;
}

QList<FakeRemoteDesktopPortal::Call> FakeRemoteDesktopPortal::calls(const QString& method) const {
    QList<Call> matching;
    for (const Call& call : calls())
        if (call.method == method) matching.append(call);
    return matching;
}

std::vector<std::pair<qint32, bool>> FakeRemoteDesktopPortal::keys() const {
    std::vector<std::pair<qint32, bool>> keys;
    for (const Call& call : calls("NotifyKeyboardKeysym"))
        keys.emplace_back(call.keysym, call.state == 1);
    return keys;
}
