#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

// One event as the shortcut tracker understands it: macOS virtual key codes and modifier-flag bits, the
// event time in seconds.
struct KeyReport {
    enum class Kind { keyDown, flagsChanged };
    Kind kind = Kind::keyDown;
    std::uint16_t keyCode = 0;
    // The whole modifier word after the change; only filled for flagsChanged.
    std::uint64_t flags = 0;
    double time = 0;
    // Only meaningful for keyDown.
    bool isRepeat = false;

    friend bool operator==(const KeyReport&, const KeyReport&) = default;
};

// Observes the keyboard of the whole session without taking anything away from the focused
// application. Reports arrive on the main thread in event order.
class KeySource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Begins listening. True at once when already listening. False when the session offers no way to
    // observe the keyboard (no display, no readable keyboard device); nothing is kept then, so a later
    // call may try again.
    virtual bool start() = 0;
    virtual bool isRunning() const = 0;

signals:
    // An ordinary key went down. Modifier keys never arrive here.
    void keyDown(quint16 keyCode, bool isRepeat, double time);
    // A modifier key went down or up; `flags` is the modifier word after the change.
    void flagsChanged(quint16 keyCode, quint64 flags, double time);

protected:
    void report(const KeyReport& r) {
        if (r.kind == KeyReport::Kind::keyDown)
            emit keyDown(r.keyCode, r.isRepeat, r.time);
        else
            emit flagsChanged(r.keyCode, r.flags, r.time);
    }
};

// For sessions where no key source works: never starts.
class NullKeySource : public KeySource {
    Q_OBJECT
public:
    explicit NullKeySource(QString reason = {}, QObject* parent = nullptr)
        : KeySource(parent), m_reason(std::move(reason)) {}
    bool start() override { return false; }
    bool isRunning() const override { return false; }
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
