#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusContext>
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

    // Owns the name or, when another process has it, activates that one with the launch's tokens.
    Start start(const QProcessEnvironment& environment, int timeoutMilliseconds = 10000);

    // Called for each activation with the launcher's activation token (may be empty). Activations that
    // arrive before it is set are kept and delivered (once) when it is.
    void setOnActivate(std::function<void(const QByteArray& activationToken)> handler);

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
};
