#include "WaylandKeySink.h"

#include "WaylandConnection.h"
#include "WaylandKeymap.h"

WaylandKeySink::WaylandKeySink(std::shared_ptr<WaylandConnection> connection, quint64 window)
    : m_connection(std::move(connection)), m_window(window) {}

WaylandKeySink::~WaylandKeySink() {
    finish();
}

bool WaylandKeySink::targetActive() const {
    const auto* active = m_connection->activated();
    return m_window != 0 && active && active->id == m_window;
}

bool WaylandKeySink::post(const QString& piece, const Check& mayType) {
    // A piece of nothing but control characters has no keys, and counts as typed.
    for (const auto& batch : WaylandKeymap::batches(piece)) {
        if (!m_connection->setKeymap(batch.keymap)) return false;
        // The compositor has the keymap, and the window events that came before it have been read.
        if (!m_connection->roundtrip()) return false;
        if (!mayType() || !targetActive()) return false;
        m_connection->clearModifiers();
        // Each release goes out with its press, in the same write: no key is left down, whatever
        // happens to the connection afterwards.
        for (const quint32 key : batch.keys) {
            m_connection->key(key, true);
            m_connection->key(key, false);
        }
        if (!m_connection->flush()) return false;
    }
    return true;
}

void WaylandKeySink::finish() {
    m_connection->flush();
}
