#pragma once

#include <QDBusConnection>
#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>
#include <QVariantMap>

#include <memory>
#include <utility>
#include <vector>

class FakeRemoteDesktopPortalObject;

// The desktop's RemoteDesktop portal as xdg-desktop-portal serves it on the session bus: methods that
// answer with a Request path and then a Response signal on it, a Session object per session, and the
// keyboard notifications. Every call is recorded.
//
// It answers from a thread and a bus connection of its own: the client under test waits for its key
// calls with the main thread blocked, and a portal answering on that thread would never answer.
class FakeRemoteDesktopPortal {
public:
    struct Call {
        QString method;
        // The object called: the portal, a session or a request.
        QString path;
        // The session handle passed in, where the method takes one.
        QString session;
        QVariantMap options;
        qint32 keysym = 0;
        quint32 state = 0;
    };
    enum class StartAnswer { allow, refuse, wait };

    FakeRemoteDesktopPortal();
    ~FakeRemoteDesktopPortal();

    // Takes the portal's name on the session bus; `version` is the interface's version property.
    bool serve(quint32 version = 2);

    // How Start answers: with the keyboard and a new restore token ("token-1", "token-2", …), with
    // response 1 (the user cancelled), or not until answerStart().
    void setStartAnswer(StartAnswer answer);
    // Answers a Start held by StartAnswer::wait with the given response code.
    void answerStart(quint32 response);
    // The desktop ends the most recent session (Session.Closed).
    void closeSession();

    QList<Call> calls() const;
    QList<Call> calls(const QString& method) const;
    // Keysym and pressed (true) or released, in the order they came.
    std::vector<std::pair<qint32, bool>> keys() const;

private:
    QThread m_thread;
    QDBusConnection m_bus{QString()};
    std::unique_ptr<FakeRemoteDesktopPortalObject> m_object;
    bool m_served = false;
};
