/*
 * Implements waits as single-shot timers owned by the handle the caller receives, so dropping the
 * handle destroys the timer and its callback never runs.
 */
#include "Clock.h"

#include <QTimer>

namespace {

class TimerWait final : public Clock::Wait {
public:
    TimerWait(std::chrono::milliseconds delay, QObject* context, std::function<void()> then) {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        // With `context` as the receiver, Qt cuts the connection when that object is destroyed,
        // even while the handle still exists.
        QObject::connect(&timer, &QTimer::timeout, context, std::move(then));
        timer.start(delay);
    }

private:
    QTimer timer;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }

    std::unique_ptr<Wait> wait(std::chrono::milliseconds delay, QObject* context,
                               std::function<void()> then) override {
        return std::make_unique<TimerWait>(delay, context, std::move(then));
    }
};

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}
