#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

// One running copy per session: the first process owns the app's name on the session bus and answers
// org.freedesktop.Application there, the way desktops start and re-open apps. A later process hands
// its activation to that one and leaves before it listens to keys or types.
class ApplicationService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // The app id: the bus name, and (dots made slashes) the object path.
    static QString id();
    static QString objectPath(const QString& id);

    // What a compositor's shortcut or the command line can ask of the running copy.
    enum class Action { startDictating, startTranslating, finish, cancel };
    static std::optional<Action> actionNamed(const QString& name);
    static QString nameOf(Action action);

    enum class Start {
        // This process owns the name and answers calls.
        owner,
        // Another process owned it and took the activation: this one exits.
        handedOver,
        // The owner did not answer: this one exits too, since two copies would both listen.
        ownerUnresponsive,
        // No session bus (or it refused the name for another reason): the app runs on its own.
        withoutBus,
    };

    explicit ApplicationService(QDBusConnection bus, QString name = id(), QObject* parent = nullptr);
    ~ApplicationService() override;

    // Owns the name or, when another process has it, activates that one with the launch's tokens (or,
    // given an action, asks it for that action instead).
    Start start(const QProcessEnvironment& environment, int timeoutMilliseconds = 10000,
                std::optional<Action> action = std::nullopt);

    enum class Sent {
        delivered,
        // No copy runs, and none was started for the call.
        noCopy,
        // The running copy refused the call or did not answer in time.
        failed,
    };
    // Asks the running copy for an action without ever starting one.
    static Sent send(QDBusConnection bus, Action action, int timeoutMilliseconds = 10000,
                     const QString& name = id());

    // Called for each activation with the launcher's activation token (may be empty). Activations that
    // arrive before it is set are kept and delivered (once) when it is.
    void setOnActivate(std::function<void(const QByteArray& activationToken)> handler);

    // Called for each action in the order they came; those that arrive before it is set are kept and
    // delivered when it is.
    void setOnAction(std::function<void(Action)> handler);

    // The token a launch hands on: XDG_ACTIVATION_TOKEN, DESKTOP_STARTUP_ID, as platform data.
    static QVariantMap platformData(const QProcessEnvironment& environment);
    // The token found in a caller's platform data, or empty when there is none or it is malformed.
    static QByteArray activationToken(const QVariantMap& platformData);

public Q_SLOTS:
    Q_SCRIPTABLE void Activate(const QVariantMap& platform_data);
    Q_SCRIPTABLE void Open(const QStringList& uris, const QVariantMap& platform_data);
    Q_SCRIPTABLE void ActivateAction(const QString& action_name, const QVariantList& parameter,
                                     const QVariantMap& platform_data);

private:
    void activate(const QByteArray& token);

    QDBusConnection m_bus;
    QString m_name;
    bool m_exported = false;
    bool m_owner = false;
    std::function<void(const QByteArray&)> m_onActivate;
    std::optional<QByteArray> m_pendingToken;
    std::function<void(Action)> m_onAction;
    QList<Action> m_pendingActions;
};
