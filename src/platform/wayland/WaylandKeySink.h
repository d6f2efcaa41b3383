#pragma once

#include "KeyEventSink.h"

#include <QtGlobal>

#include <memory>

class WaylandConnection;

// Types through the connection's virtual keyboard: each burst uploads a keymap of exactly its
// characters, waits until the compositor has it, asks the check, and presses and releases one key per
// character. Keys go out only while `window` (an id of the connection's toplevels) has the focus.
class WaylandKeySink : public KeyEventSink {
public:
    WaylandKeySink(std::shared_ptr<WaylandConnection> connection, quint64 window);
    ~WaylandKeySink() override;

    bool post(const QString& piece, const Check& mayType) override;
    void finish() override;

private:
    bool targetActive() const;

    std::shared_ptr<WaylandConnection> m_connection;
    quint64 m_window;
};
