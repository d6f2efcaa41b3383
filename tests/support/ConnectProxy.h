#pragma once

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <memory>

// An HTTP proxy on loopback that only tunnels (CONNECT), as company proxies do for WebSockets and
// TLS. It runs on its own thread and records every request it was sent. Whatever host a tunnel is asked
// for, it leads to that port on this machine: the app never sends loopback traffic to a proxy, so
// tests name the fake server by a made-up host.
class ConnectProxy {
public:
    struct Tunnel {
        QByteArray method;
        QByteArray target;
        QByteArray proxyAuthorization;
        // The whole request head as it came, to check what else was sent to the proxy.
        QByteArray head;
    };

    ConnectProxy();
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

    std::uint16_t port() const;
    // Answers every request with this status instead of opening a tunnel (when not 0).
    void refuseWith(int status);
    QList<Tunnel> tunnels() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl;
};
