#pragma once

#include "Clock.h"

#include <QDateTime>
#include <QPointer>
#include <chrono>
#include <list>

// A clock that only moves when a test advances it (or sets the date). Waits that come due run in the order of
// their deadlines, each on the calling thread.
class ManualClock final : public Clock {
public:
    // Starts at 2026-03-01 12:00 UTC unless a test sets another date.
    QDateTime now() const override { return start.addMSecs(elapsed.count()); }
    void setNow(const QDateTime& date) { start = date.toUTC().addMSecs(-elapsed.count()); }

    std::unique_ptr<Wait> wait(std::chrono::milliseconds delay, QObject* context,
                               std::function<void()> then) override {
        const int id = ++lastId;
        pending.push_back({id, delay, elapsed + delay, QPointer<QObject>(context), std::move(then)});
        return std::make_unique<Handle>(this, id);
    }

    void advance(std::chrono::milliseconds by) {
        const std::chrono::milliseconds end = elapsed + by;
        while (true) {
            auto due = pending.end();
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (it->deadline <= end && (due == pending.end() || it->deadline < due->deadline)) due = it;
            }
            if (due == pending.end()) break;
            elapsed = std::max(elapsed, due->deadline);
            Entry entry = std::move(*due);
            pending.erase(due);
            if (entry.context) entry.then();
        }
        elapsed = end;
    }

    // Waits that have neither run nor been cancelled.
    int pendingCount() const { return int(pending.size()); }

    // Whether a wait of this length was started and is still pending.
    bool hasWait(std::chrono::milliseconds delay) const {
        for (const Entry& entry : pending)
            if (entry.delay == delay) return true;
        return false;
    }

private:
    struct Entry {
        int id;
        std::chrono::milliseconds delay;
        std::chrono::milliseconds deadline;
        QPointer<QObject> context;
        std::function<void()> then;
    };

    class Handle final : public Wait {
    public:
        Handle(ManualClock* clock, int id) : clock(clock), id(id) {}
        ~Handle() override {
            clock->pending.remove_if([this](const Entry& entry) { return entry.id == id; });
        }

    private:
        ManualClock* clock;
        int id;
    };

    std::chrono::milliseconds elapsed{0};
    QDateTime start = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    int lastId = 0;
    std::list<Entry> pending;
};
