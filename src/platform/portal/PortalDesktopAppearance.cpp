#include "PortalDesktopAppearance.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");

const QString appearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
const QString gnomeGroup = QStringLiteral("org.gnome.desktop.interface");
const QString gnomeAnimationsKey = QStringLiteral("enable-animations");
const QString kdeGroup = QStringLiteral("org.kde.kdeglobals.KDE");
const QString kdeAnimationKey = QStringLiteral("AnimationDurationFactor");

// Read answers the value wrapped in one variant too many (kept for compatibility); SettingChanged does not.
QVariant unwrapped(QVariant value) {
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

ColorScheme colorSchemeFrom(const QVariant& value) {
    bool ok = false;
    const uint number = value.toUInt(&ok);
    if (!ok) return ColorScheme::noPreference;
    if (number == 1) return ColorScheme::dark;
    if (number == 2) return ColorScheme::light;
    return ColorScheme::noPreference;
}

// KDE's portal hands kdeglobals entries over as text; a number is taken as well.
std::optional<double> numberFrom(const QVariant& value) {
    bool ok = false;
    const double number =
        value.typeId() == QMetaType::QString ? value.toString().trimmed().toDouble(&ok) : value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}

} // namespace

PortalDesktopAppearance::PortalDesktopAppearance(const QDBusConnection& bus, QObject* parent)
    : DesktopAppearance(parent), m_bus(bus) {
    if (!m_bus.isConnected()) return;
    // The slot's argument types are looked up by name when connecting, so QDBusVariant must be known by then.
    qRegisterMetaType<QDBusVariant>();
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    read(appearanceGroup, colorSchemeKey);
    read(gnomeGroup, gnomeAnimationsKey);
    read(kdeGroup, kdeAnimationKey);
}

std::optional<bool> PortalDesktopAppearance::animationsEnabled() const {
    if (m_gnomeAnimations == false) return false;
    if (m_kdeAnimationFactor && *m_kdeAnimationFactor <= 0) return false;
    if (m_gnomeAnimations || m_kdeAnimationFactor) return true;
    return std::nullopt;
}

void PortalDesktopAppearance::read(const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QStringLiteral("Read"));
    call << group << key;
    // A missing portal or key answers with an error, which leaves the value absent.
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, group, key](QDBusPendingCallWatcher* w) {
                const QDBusPendingReply<QDBusVariant> reply = *w;
                if (!reply.isError()) take(group, key, reply.value().variant());
                w->deleteLater();
            });
}

void PortalDesktopAppearance::onSettingChanged(const QString& group, const QString& key,
                                               const QDBusVariant& value) {
    take(group, key, value.variant());
}

void PortalDesktopAppearance::take(const QString& group, const QString& key, const QVariant& rawValue) {
    const QVariant value = unwrapped(rawValue);
    const ColorScheme previousScheme = m_colorScheme;
    const std::optional<bool> previousAnimations = animationsEnabled();

    if (group == appearanceGroup && key == colorSchemeKey) {
        m_colorScheme = colorSchemeFrom(value);
    } else if (group == gnomeGroup && key == gnomeAnimationsKey) {
        m_gnomeAnimations =
            value.typeId() == QMetaType::Bool ? std::optional<bool>(value.toBool()) : std::nullopt;
    } else if (group == kdeGroup && key == kdeAnimationKey) {
        m_kdeAnimationFactor = numberFrom(value);
    } else {
        return;
    }

    if (m_colorScheme != previousScheme || animationsEnabled() != previousAnimations) emit changed();
}
