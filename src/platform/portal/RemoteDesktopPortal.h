#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <utility>
#include <vector>

class PreferencesStore;

// A keyboard session with the desktop's RemoteDesktop portal (xdg-desktop-portal; GNOME and KDE serve
// it). Starting asks the user once; the desktop's restore token, kept in the preferences, lets the next
// run start without asking. Every step is asynchronous except sending keys. Use from the main thread.
class RemoteDesktopPortal : public QObject {
    Q_OBJECT
public:
    enum class State {
        idle,
        // Creating the session, or waiting for the user to answer the desktop's dialog.
        starting,
        started,
        // The user said no, or the desktop ended the dialog without a keyboard.
        refused,
        // The portal answered with an error.
        failed,
        // The desktop ended a started session (the user revoked it, or the portal went away).
        closed,
    };
    Q_ENUM(State)

    // A keysym and whether it goes down (true) or up.
    using KeyEvent = std::pair<quint32, bool>;

    RemoteDesktopPortal(QDBusConnection bus, PreferencesStore& preferences, QObject* parent = nullptr);
    // Closes the session, so the desktop stops showing that someone controls it.
    ~RemoteDesktopPortal() override;

    void start();
    State state() const { return m_state; }

    // Sends the events in order and waits until the portal has taken all of them. False when the
    // session is not started or the portal refused one of them.
    bool sendKeys(const std::vector<KeyEvent>& events);

    static inline const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    static inline const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    static inline const QString interface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");

signals:
    void stateChanged(RemoteDesktopPortal::State state);

private slots:
    void onResponse(const QDBusMessage& message);
    void onSessionClosed(const QDBusMessage& message);

private:
    enum class Step { none, createSession, selectDevices, start };

    // Calls a method that answers later through a Request object's Response signal.
    void call(Step step, const QString& method, QList<QVariant> arguments, QVariantMap options);
    void listenForResponse(const QString& requestPath);
    void stopListening();
    void sessionCreated(const QVariantMap& results);
    void started(const QVariantMap& results);
    void setState(State state);
    void closeSession();
    QString requestPath(const QString& token) const;

    QDBusConnection m_bus;
    PreferencesStore& m_preferences;
    State m_state = State::idle;
    Step m_step = Step::none;
    QString m_requestPath;
    QString m_sessionHandle;
};
