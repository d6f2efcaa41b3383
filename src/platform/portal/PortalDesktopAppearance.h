#pragma once

#include "DesktopAppearance.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QString>

// The desktop's appearance as the freedesktop settings portal publishes it: "color-scheme" of
// "org.freedesktop.appearance", and the animation switch of GNOME ("enable-animations") or KDE
// ("AnimationDurationFactor" 0). Values are read asynchronously and followed through SettingChanged;
// until they arrive, or without a portal, the desktop has no preference and publishes no animation
// setting.
class PortalDesktopAppearance : public DesktopAppearance {
    Q_OBJECT
public:
    explicit PortalDesktopAppearance(const QDBusConnection& bus, QObject* parent = nullptr);

    ColorScheme colorScheme() const override { return m_colorScheme; }
    std::optional<bool> animationsEnabled() const override;

private slots:
    void onSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void read(const QString& group, const QString& key);
    void take(const QString& group, const QString& key, const QVariant& value);

    QDBusConnection m_bus;
    ColorScheme m_colorScheme = ColorScheme::noPreference;
    std::optional<bool> m_gnomeAnimations;
    std::optional<double> m_kdeAnimationFactor;
};
