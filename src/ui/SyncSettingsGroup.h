#pragma once

#include "Clock.h"
#include "SyncSettingsSwitch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class SettingsSync;
class QWindow;

// The sync group of the general page: the switch, the folder with its chooser, the status line with
// "Sync Now", and the footnote. The status names a relative date ("2 minutes ago"), so while the
// group is on screen it is re-read as that date ages; off screen nothing runs.
class SyncSettingsGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString switchTitle READ switchTitle CONSTANT)
    Q_PROPERTY(QString folderTitle READ folderTitle CONSTANT)
    Q_PROPERTY(QString chooseTitle READ chooseTitle CONSTANT)
    Q_PROPERTY(QString syncNowTitle READ syncNowTitle CONSTANT)
    Q_PROPERTY(QStringList footer READ footer CONSTANT)
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    Q_PROPERTY(QString folderText READ folderText NOTIFY folderChanged)
    Q_PROPERTY(QString folderPath READ folderPath NOTIFY folderChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusChanged)
    Q_PROPERTY(bool unreadable READ unreadable NOTIFY statusChanged)
    // Set by the view while the group is on screen.
    Q_PROPERTY(bool showing READ showing WRITE setShowing NOTIFY showingChanged)

public:
    // `sync` and `clock` must outlive the group.
    SyncSettingsGroup(SettingsSync& sync, Clock& clock, QObject* parent = nullptr);
    ~SyncSettingsGroup() override;

    static QString title();
    static QString switchTitle();
    static QString folderTitle();
    static QString chooseTitle();
    static QString syncNowTitle();
    static QStringList footer();

    bool isOn() const { return m_switch.isOn(); }
    void setOn(bool on) { m_switch.set(on); }
    // The chosen folder with the home folder written "~"; empty when there is none.
    QString folderText() const;
    QString folderPath() const;
    QString statusText() const;
    bool unreadable() const;
    bool showing() const { return m_showing; }
    void setShowing(bool showing);

    // The settings window, for the folder chooser and the engine's question.
    void setWindow(QWindow* window) { m_switch.setWindow(window); }
    SyncSettingsSwitch& syncSwitch() { return m_switch; }

    // The group came on screen: the switch follows the engine again, then a newer file is read.
    Q_INVOKABLE void shown();
    Q_INVOKABLE void syncNow();
    Q_INVOKABLE void changeFolder() { m_switch.changeFolder(); }

signals:
    void isOnChanged();
    void folderChanged();
    void statusChanged();
    void showingChanged();

private:
    void armAging();

    SettingsSync& m_sync;
    Clock& m_clock;
    SyncSettingsSwitch m_switch;
    bool m_showing = false;
    std::unique_ptr<Clock::Wait> m_aging;
    std::unique_ptr<Clock::Wait> m_firedAging;
};
