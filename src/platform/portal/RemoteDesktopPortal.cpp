#include "RemoteDesktopPortal.h"

#include "PreferencesStore.h"
#include "VoiceSettings.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QRegularExpression>

namespace {

const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

constexpr quint32 keyboardDevice = 1;
// Until the user revokes it, not only for this run.
constexpr quint32 persistUntilRevoked = 2;
// A portal that takes longer than this to accept a key has hung; the text then goes to the copy card.
constexpr int keyTimeoutMs = 5000;

// Tokens name the Request and Session objects; unique within this connection is enough.
QString nextToken() {
    static int counter = 0;
    return QStringLiteral("quiblo%1").arg(++counter);
}

QVariantMap resultsOf(const QDBusMessage& message) {
    const QVariant value = message.arguments().value(1);
    if (value.userType() == qMetaTypeId<QDBusArgument>()) return qdbus_cast<QVariantMap>(value);
    return value.toMap();
}

QString handleOf(const QVariant& value) {
    // Documented as a string, sent as an object path by some portals.
    if (value.userType() == qMetaTypeId<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
    return value.toString();
}

} // namespace

RemoteDesktopPortal::RemoteDesktopPortal(QDBusConnection bus, PreferencesStore& preferences, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_preferences(preferences) {}

RemoteDesktopPortal::~RemoteDesktopPortal() {
    // Still creating the session: ending the request is all there is to close.
    if (!m_requestPath.isEmpty() && m_sessionHandle.isEmpty())
        m_bus.send(QDBusMessage::createMethodCall(service, m_requestPath, requestInterface,
                                                  QStringLiteral("Close")));
    stopListening();
    closeSession();
}

void RemoteDesktopPortal::start() {
    if (m_state == State::starting || m_state == State::started) return;
    setState(State::starting);
    QVariantMap options;
    options.insert(QStringLiteral("session_handle_token"), nextToken());
    call(Step::createSession, QStringLiteral("CreateSession"), {}, options);
}

bool RemoteDesktopPortal::sendKeys(const std::vector<KeyEvent>& events) {
    if (m_state != State::started) return false;
    // Queued at once and then awaited: the bus keeps them in order, and one round trip per key would
    // make long texts slow.
    std::vector<QDBusPendingCall> calls;
    calls.reserve(events.size());
    for (const auto& [keysym, down] : events) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("NotifyKeyboardKeysym"));
        message.setArguments({QVariant::fromValue(QDBusObjectPath(m_sessionHandle)), QVariantMap(),
                              qint32(keysym), quint32(down ? 1 : 0)});
        calls.push_back(m_bus.asyncCall(message, keyTimeoutMs));
    }
    bool all = true;
    for (QDBusPendingCall& pending : calls) {
        pending.waitForFinished();
        if (pending.isError()) all = false;
    }
    return all;
}

void RemoteDesktopPortal::call(Step step, const QString& method, QList<QVariant> arguments,
                               QVariantMap options) {
    const QString token = nextToken();
    options.insert(QStringLiteral("handle_token"), token);
    // The Response may follow the method's reply at once: listen on the path the portal will use before
    // asking.
    listenForResponse(requestPath(token));
    m_step = step;
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    arguments.append(options);
    message.setArguments(arguments);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, step] {
        watcher->deleteLater();
        if (m_step != step) return;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() != QDBusMessage::ReplyMessage) {
            stopListening();
            m_step = Step::none;
            closeSession();
            setState(State::failed);
            return;
        }
        // Portals older than the predictable request path answer on the one they return.
        const QString handle = reply.arguments().value(0).value<QDBusObjectPath>().path();
        if (!handle.isEmpty() && handle != m_requestPath) listenForResponse(handle);
    });
}

QString RemoteDesktopPortal::requestPath(const QString& token) const {
    QString sender = m_bus.baseService();
    if (sender.startsWith(u':')) sender.remove(0, 1);
    sender.replace(u'.', u'_');
    return path + QStringLiteral("/request/") + sender + u'/' + token;
}

void RemoteDesktopPortal::listenForResponse(const QString& requestPath) {
    stopListening();
    m_requestPath = requestPath;
    m_bus.connect(service, requestPath, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onResponse(QDBusMessage)));
}

void RemoteDesktopPortal::stopListening() {
    if (m_requestPath.isEmpty()) return;
    m_bus.disconnect(service, m_requestPath, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onResponse(QDBusMessage)));
    m_requestPath.clear();
}

void RemoteDesktopPortal::onResponse(const QDBusMessage& message) {
    if (message.path() != m_requestPath) return;
    stopListening();
    const Step step = std::exchange(m_step, Step::none);
    const uint code = message.arguments().value(0).toUInt();
    const QVariantMap results = resultsOf(message);
    if (code != 0) {
        // 1: the user cancelled the dialog; 2: the desktop ended it another way.
        closeSession();
        setState(State::refused);
        return;
    }
    switch (step) {
    case Step::createSession:
        sessionCreated(results);
        break;
    case Step::selectDevices:
        call(Step::start, QStringLiteral("Start"),
             {QVariant::fromValue(QDBusObjectPath(m_sessionHandle)), QString()}, {});
        break;
    case Step::start:
        started(results);
        break;
    case Step::none:
        break;
    }
}

void RemoteDesktopPortal::sessionCreated(const QVariantMap& results) {
    m_sessionHandle = handleOf(results.value(QStringLiteral("session_handle")));
    // Every later call names it as an object path; one that is not would make malformed messages.
    static const QRegularExpression objectPath(QStringLiteral("^(/[A-Za-z0-9_]+)+$"));
    if (!objectPath.match(m_sessionHandle).hasMatch()) {
        m_sessionHandle.clear();
        setState(State::failed);
        return;
    }
    m_bus.connect(service, m_sessionHandle, sessionInterface, QStringLiteral("Closed"), this,
                  SLOT(onSessionClosed(QDBusMessage)));
    QVariantMap options;
    options.insert(QStringLiteral("types"), keyboardDevice);
    options.insert(QStringLiteral("persist_mode"), persistUntilRevoked);
    const QString restoreToken =
        m_preferences.string(PreferenceKey::remoteDesktopRestoreToken).value_or(QString());
    if (!restoreToken.isEmpty()) options.insert(QStringLiteral("restore_token"), restoreToken);
    call(Step::selectDevices, QStringLiteral("SelectDevices"),
         {QVariant::fromValue(QDBusObjectPath(m_sessionHandle))}, options);
}

void RemoteDesktopPortal::started(const QVariantMap& results) {
    // A token is good for one start only: the old one is spent whether or not a new one came. One that
    // would bring back a session without the keyboard is not worth keeping either: the user is asked
    // again next time.
    const bool keyboard = results.value(QStringLiteral("devices")).toUInt() & keyboardDevice;
    const QString restoreToken = results.value(QStringLiteral("restore_token")).toString();
    if (!keyboard || restoreToken.isEmpty())
        m_preferences.remove(PreferenceKey::remoteDesktopRestoreToken);
    else
        m_preferences.setValue(PreferenceKey::remoteDesktopRestoreToken, restoreToken);
    if (!keyboard) {
        closeSession();
        setState(State::refused);
        return;
    }
    setState(State::started);
}

void RemoteDesktopPortal::onSessionClosed(const QDBusMessage& message) {
    if (message.path() != m_sessionHandle) return;
    m_bus.disconnect(service, m_sessionHandle, sessionInterface, QStringLiteral("Closed"), this,
                     SLOT(onSessionClosed(QDBusMessage)));
    m_sessionHandle.clear();
    stopListening();
    m_step = Step::none;
    setState(State::closed);
}

void RemoteDesktopPortal::closeSession() {
    if (!m_sessionHandle.isEmpty()) {
        m_bus.disconnect(service, m_sessionHandle, sessionInterface, QStringLiteral("Closed"), this,
                         SLOT(onSessionClosed(QDBusMessage)));
        m_bus.send(QDBusMessage::createMethodCall(service, m_sessionHandle, sessionInterface,
                                                  QStringLiteral("Close")));
        m_sessionHandle.clear();
    }
}

void RemoteDesktopPortal::setState(State state) {
    if (m_state == state) return;
    m_state = state;
    emit stateChanged(state);
}
