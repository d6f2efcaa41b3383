#pragma once

#include <QDateTime>
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

// The source of every wait and date a rule depends on (time-outs, delays, daily schedules), so that
// tests can move time by hand.
class Clock {
public:
    // A scheduled wait; destroying it cancels the wait.
    class Wait {
    public:
        virtual ~Wait() = default;
    };

    virtual ~Clock() = default;

    // The wall-clock time in UTC, for rules about days and dates.
    virtual QDateTime now() const = 0;

    // Runs `then` once on the main thread after `delay`, unless the returned wait or `context` is
    // destroyed first.
    [[nodiscard]] virtual std::unique_ptr<Wait> wait(std::chrono::milliseconds delay, QObject* context,
                                                     std::function<void()> then) = 0;

    // The real clock: Qt timers on the event loop. It keeps no state.
    static Clock& system();
};
