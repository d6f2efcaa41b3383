#pragma once

#include "SettingsSection.h"

#include <QByteArray>
#include <QObject>
#include <QRect>
#include <QVariantList>

#include <functional>
#include <memory>
#include <optional>

class PreferencesStore;
class QQmlEngine;
class QQuickView;
class QWindow;

// The one settings window: created on the first show and kept for the life of the process (closing
// only hides it); remembers the selected section and, between launches, its frame.
class SettingsWindow : public QObject {
    Q_OBJECT
    Q_PROPERTY(SettingsSections::SettingsSection section READ section WRITE setSection NOTIFY sectionChanged)
    Q_PROPERTY(QString title READ title NOTIFY sectionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString sidebarLabel READ sidebarLabel CONSTANT)
    Q_PROPERTY(QString closeText READ closeText CONSTANT)

public:
    // The preference that holds the frame: "x,y,width,height" of the content in global coordinates.
    static constexpr const char* frameKey = "settingsWindowFrame";
    static constexpr QSize defaultSize{780, 560};
    static constexpr QSize minimumSize{720, 460};
    static constexpr const char* rootSource = "qrc:/qt/qml/Vazud/settings/SettingsRoot.qml";

    // The window's QML shares `engine` with the app's other settings-like windows.
    SettingsWindow(PreferencesStore& preferences, QQmlEngine& engine, QObject* parent = nullptr);
    ~SettingsWindow() override;

    // The start-up code makes the controller once and hands it over here for the whole run.
    static SettingsWindow& shared();
    static void setShared(SettingsWindow* window);

    SettingsSection section() const { return m_section; }
    void setSection(SettingsSection section);
    QString title() const;
    // One map per section in sidebar order: "section" (the enum value), "title", "symbol".
    QVariantList sections() const;
    QString sidebarLabel() const;
    QString closeText() const;

    // Selects `section` when one is given, creates the window on first use and brings it to the front.
    // `activationToken` is the desktop's startup-notification or activation token of the request that
    // asked for the window (D-Bus activation, a launcher), when there is one.
    void show(std::optional<SettingsSection> section = std::nullopt, const QByteArray& activationToken = {});

    // Absent until the first show.
    QWindow* window() const;

    // Asked before Esc closes the window; empty or true: it closes.
    std::function<bool()> mayCloseOnEscape;

    // Where the window goes when it is made: the saved frame while it still meets a screen (its size
    // at least the minimum), otherwise the default size centred in `pointerScreen`.
    static QRect initialFrame(const QString& saved, const QList<QRect>& screens, const QRect& pointerScreen);

public slots:
    // Closes the window as its title-bar button does.
    void requestClose();

signals:
    void sectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void makeWindow();
    void saveFrame();

    PreferencesStore& m_preferences;
    QQmlEngine& m_engine;
    SettingsSection m_section = SettingsSection::general;
    std::unique_ptr<QQuickView> m_view;
};
