#pragma once

#include "Accessibility.h"
#include "x11/X11WindowSystem.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QThread>

#include <chrono>
#include <optional>

// A line edit in another process (the typing-helper program), and ways to wait for the desktop.
class TypingTarget {
public:
    static QString helperPath() { return QStringLiteral(VAZUD_BUILD_DIR "/tests/typing-helper"); }

    explicit TypingTarget(const QString& title,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(helperPath(), {title});
        const QString ready = readLine();
        if (ready.startsWith("ready ")) window_ = ready.mid(6).toULongLong();
    }
    ~TypingTarget() { stop(); }

    bool started() const { return window_ != 0; }
    qint32 pid() const { return qint32(process_.processId()); }
    quint64 window() const { return window_; }

    QString text() {
        process_.write("text\n");
        const QString line = readLine();
        return line.startsWith("text:") ? line.mid(5) : QString();
    }
    // When the text last changed, on the steady clock shared by every process; absent before any change.
    std::optional<std::chrono::steady_clock::time_point> lastChange() {
        process_.write("changed\n");
        const QString line = readLine();
        const qint64 nanoseconds = line.startsWith("changed:") ? line.mid(8).toLongLong() : 0;
        if (nanoseconds == 0) return std::nullopt;
        return std::chrono::steady_clock::time_point(std::chrono::nanoseconds(nanoseconds));
    }
    void clear() {
        process_.write("clear\n");
        readLine();
    }
    // Announces the line edit's focus again.
    void refocus() {
        process_.write("refocus\n");
        readLine();
    }
    // Typing arrives asynchronously: the text once it equals `expected`, or as it stands at the deadline.
    QString waitForText(const QString& expected, int milliseconds = 3000) {
        QDeadlineTimer deadline(milliseconds);
        QString current = text();
        while (current != expected && !deadline.hasExpired()) {
            QThread::msleep(20);
            current = text();
        }
        return current;
    }
    void stop() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.closeWriteChannel();
        if (!process_.waitForFinished(3000)) {
            process_.kill();
            process_.waitForFinished(3000);
        }
    }

private:
    QString readLine() {
        QDeadlineTimer deadline(10000);
        while (!process_.canReadLine() && !deadline.hasExpired()) {
            if (!process_.waitForReadyRead(int(deadline.remainingTime()))) break;
        }
        QByteArray line = process_.readLine();
        if (line.endsWith('\n')) line.chop(1);
        return QString::fromUtf8(line);
    }

    QProcess process_;
    quint64 window_ = 0;
};

// A window mapped before the window manager runs is never made active: wait for it to name an active
// window (the test session starts it in the background).
inline bool waitForWindowManager(int milliseconds = 15000) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        if (QProcess::execute("sh", {"-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window"}) == 0)
            return true;
        QThread::msleep(50);
    }
    return false;
}

// Waits until the window manager has made `window` the active one and it has the keyboard focus (or,
// with 0, until any other window than `other` is active).
inline bool waitForActive(X11WindowSystem& windows, quint64 window, quint64 other = 0,
                          int milliseconds = 15000) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        const auto active = windows.activeWindow();
        const quint64 now = active ? active->window : 0;
        if (window != 0 ? now == window && windows.hasKeyboardFocus(window) : now != other) return true;
        QThread::msleep(20);
    }
    return false;
}

// An application that took the focus before its accessibility bridge knew that anyone listened
// announces it only at its next change: nudged until the accessibility service has heard of it.
inline bool waitForTrackedFocus(Accessibility& accessibility, TypingTarget& app, int milliseconds = 20000) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired()) {
        // The focus events come in through the event loop.
        QDeadlineTimer nudge(1000);
        while (!nudge.hasExpired()) {
            if (accessibility.focusedElement(app.pid())) return true;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(20);
        }
        app.refocus();
    }
    return false;
}
