#include "ApplicationService.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>

#include <utility>

namespace {

const QString interfaceName = QStringLiteral("org.freedesktop.Application");
const QString activationTokenKey = QStringLiteral("activation-token");
const QString startupIdKey = QStringLiteral("desktop-startup-id");

struct NamedAction {
    ApplicationService::Action action;
    QLatin1StringView name;
};
constexpr NamedAction actionNames[] = {
    {ApplicationService::Action::startDictating, QLatin1StringView("start-dictating")},
    {ApplicationService::Action::startTranslating, QLatin1StringView("start-translating")},
    {ApplicationService::Action::finish, QLatin1StringView("finish")},
    {ApplicationService::Action::cancel, QLatin1StringView("cancel")},
};

bool noOwner(const QDBusError& error) {
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

// Activation tokens and startup ids are short printable ASCII; anything else is not one, and must not
// reach the environment or the window system.
bool isToken(const QByteArray& token) {
    if (token.isEmpty() || token.size() > 1024) return false;
    for (const char c : token)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

QByteArray tokenIn(const QVariantMap& data, const QString& key) {
    const auto found = data.constFind(key);
    if (found == data.constEnd() || found->metaType() != QMetaType::fromType<QString>()) return {};
    const QString text = found->toString();
    for (const QChar c : text)
        if (c.unicode() > 0x7e) return {};
    const QByteArray token = text.toLatin1();
    return isToken(token) ? token : QByteArray();
}

} // namespace

QString ApplicationService::id() {
    return QStringLiteral(VAZUD_APP_ID);
}

QString ApplicationService::objectPath(const QString& id) {
    return u'/' + QString(id).replace(u'.', u'/').replace(u'-', u'_');
}

std::optional<ApplicationService::Action> ApplicationService::actionNamed(const QString& name) {
    for (const NamedAction& named : actionNames)
        if (name == named.name) return named.action;
    return std::nullopt;
}

QString ApplicationService::nameOf(Action action) {
    for (const NamedAction& named : actionNames)
        if (named.action == action) return named.name;
    return {};
}

ApplicationService::ApplicationService(QDBusConnection bus, QString name, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_name(std::move(name)) {}

ApplicationService::~ApplicationService() {
    if (m_owner) m_bus.unregisterService(m_name);
    if (m_exported) m_bus.unregisterObject(objectPath(m_name));
}

ApplicationService::Start ApplicationService::start(const QProcessEnvironment& environment,
                                                    int timeoutMilliseconds, std::optional<Action> action) {
    if (!m_bus.isConnected() || !m_bus.interface()) return Start::withoutBus;
    // The owner of a name that quits hands it to nobody: try again once if it went in between.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Exported before the name is taken, so that a launch that sees the name finds the object.
        if (!m_exported)
            m_exported =
                m_bus.registerObject(objectPath(m_name), this, QDBusConnection::ExportScriptableSlots);
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> owned =
            m_bus.interface()->registerService(m_name, QDBusConnectionInterface::DontQueueService,
                                               QDBusConnectionInterface::DontAllowReplacement);
        if (!owned.isValid()) return Start::withoutBus;
        if (owned.value() == QDBusConnectionInterface::ServiceRegistered) {
            m_owner = true;
            return Start::owner;
        }
        if (m_exported) {
            m_bus.unregisterObject(objectPath(m_name));
            m_exported = false;
        }

        QDBusMessage call = QDBusMessage::createMethodCall(m_name, objectPath(m_name), interfaceName,
                                                           action ? QStringLiteral("ActivateAction")
                                                                  : QStringLiteral("Activate"));
        if (action) call << nameOf(*action) << QVariantList();
        call << platformData(environment);
        const QDBusMessage reply = m_bus.call(call, QDBus::Block, timeoutMilliseconds);
        if (reply.type() == QDBusMessage::ReplyMessage) return Start::handedOver;
        if (!noOwner(QDBusError(reply))) return Start::ownerUnresponsive;
    }
    return Start::ownerUnresponsive;
}

ApplicationService::Sent ApplicationService::send(QDBusConnection bus, Action action, int timeoutMilliseconds,
                                                  const QString& name) {
    if (!bus.isConnected()) return Sent::failed;
    QDBusMessage call = QDBusMessage::createMethodCall(name, objectPath(name), interfaceName,
                                                       QStringLiteral("ActivateAction"));
    call << nameOf(action) << QVariantList() << QVariantMap();
    // The desktop entry makes the name activatable: a finish must not start the app to finish nothing.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMilliseconds);
    if (reply.type() == QDBusMessage::ReplyMessage) return Sent::delivered;
    return noOwner(QDBusError(reply)) ? Sent::noCopy : Sent::failed;
}

void ApplicationService::setOnActivate(std::function<void(const QByteArray&)> handler) {
    m_onActivate = std::move(handler);
    if (m_onActivate && m_pendingToken) {
        const QByteArray token = *std::exchange(m_pendingToken, std::nullopt);
        m_onActivate(token);
    }
}

QVariantMap ApplicationService::platformData(const QProcessEnvironment& environment) {
    QVariantMap data;
    const QByteArray activation = environment.value(QStringLiteral("XDG_ACTIVATION_TOKEN")).toLatin1();
    if (isToken(activation)) data.insert(activationTokenKey, QString::fromLatin1(activation));
    const QByteArray startup = environment.value(QStringLiteral("DESKTOP_STARTUP_ID")).toLatin1();
    if (isToken(startup)) data.insert(startupIdKey, QString::fromLatin1(startup));
    return data;
}

QByteArray ApplicationService::activationToken(const QVariantMap& platformData) {
    const QByteArray activation = tokenIn(platformData, activationTokenKey);
    return activation.isEmpty() ? tokenIn(platformData, startupIdKey) : activation;
}

void ApplicationService::Activate(const QVariantMap& platform_data) {
    activate(activationToken(platform_data));
}

void ApplicationService::Open(const QStringList& uris, const QVariantMap& platform_data) {
    // The app opens no files; saying it did would lose them without a word.
    if (!uris.isEmpty()) {
        sendErrorReply(QDBusError::NotSupported, QStringLiteral("This app opens no files."));
        return;
    }
    activate(activationToken(platform_data));
}

void ApplicationService::setOnAction(std::function<void(Action)> handler) {
    m_onAction = std::move(handler);
    while (m_onAction && !m_pendingActions.isEmpty())
        m_onAction(m_pendingActions.takeFirst());
}

void ApplicationService::ActivateAction(const QString& action_name, const QVariantList& parameter,
                                        const QVariantMap&) {
    const std::optional<Action> action = actionNamed(action_name);
    // The name is not repeated back: it is the caller's text, of any length.
    if (!action) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such action."));
        return;
    }
    if (!parameter.isEmpty()) {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("This action takes no parameter."));
        return;
    }
    // No window comes forward for an action: the activation token stays unused.
    if (m_onAction)
        m_onAction(*action);
    else
        m_pendingActions.append(*action);
}

void ApplicationService::activate(const QByteArray& token) {
    if (m_onActivate)
        m_onActivate(token);
    else
        m_pendingToken = token;
}
