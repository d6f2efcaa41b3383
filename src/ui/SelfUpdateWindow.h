#pragma once

#include "SelfUpdateProgress.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>

namespace SettingsKit {
class Engine;
}
class QQuickView;
class QWindow;
class SelfUpdate;

// The progress window of a self-update, and the model its view reads. A window is made when an
// installation shows its first step, brought forward when the updater asks, and closed when the
// installation ends or is cancelled; the next installation gets a fresh one.
class SelfUpdateWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString statusText READ statusText NOTIFY phaseChanged)
    Q_PROPERTY(Bar bar READ bar NOTIFY phaseChanged)
    // 0.0 to 1.0 for a determinate bar; 0 otherwise.
    Q_PROPERTY(double fraction READ fraction NOTIFY phaseChanged)
    // The determinate bar's share as screen readers read it ("50 %"); empty otherwise.
    Q_PROPERTY(QString percentText READ percentText NOTIFY phaseChanged)
    Q_PROPERTY(Button button READ button NOTIFY phaseChanged)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QString restartTitle READ restartTitle CONSTANT)

public:
    enum class Bar { None, Determinate, Indeterminate };
    Q_ENUM(Bar)
    enum class Button { None, Cancel, Restart };
    Q_ENUM(Button)

    static constexpr QSize size{380, 150};
    static constexpr const char* source = "qrc:/qt/qml/Vazud/update/SelfUpdateView.qml";

    // The window's QML shares `engine` with the settings window.
    SelfUpdateWindow(SettingsKit::Engine& engine, SelfUpdate& selfUpdate, QObject* parent = nullptr);
    ~SelfUpdateWindow() override;

    static Bar barFor(const SelfUpdateProgress::Phase& phase);
    static Button buttonFor(const SelfUpdateProgress::Phase& phase);

    static QString title();
    QString statusText() const;
    Bar bar() const;
    double fraction() const;
    QString percentText() const;
    Button button() const;
    static QString cancelTitle();
    static QString restartTitle();

    // The window of the running installation; absent while none is shown.
    QWindow* window() const;

    // "Cancel" (Esc): stops the check or download.
    Q_INVOKABLE void cancel();
    // "Restart Vazud" (Return): asks the updater to quit the app again.
    Q_INVOKABLE void restart();

signals:
    void phaseChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show();
    void raise();
    void close();

    SettingsKit::Engine& m_engine;
    SelfUpdate& m_selfUpdate;
    QPointer<QQuickView> m_view;
};
