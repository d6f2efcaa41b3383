#pragma once

#include "AccentLinkStyle.h"
#include "Appearance.h"
#include "DynamicColor.h"

#include <QColor>
#include <QObject>
#include <QPalette>

#include <optional>

class DesktopAppearance;

// The app's light or dark look and the accent colours resolved for it, for every view to bind to.
// `system` follows the desktop's colour scheme (light when it states none); reduce motion follows the
// desktop's animation switch where it publishes one. With a QGuiApplication running, the application
// palette follows as well, so every open window changes at once and text selections are drawn in the
// accent colours.
class AppearanceModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool dark READ dark NOTIFY darkChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY reduceMotionChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged)
    Q_PROPERTY(QColor accentText READ accentText NOTIFY darkChanged)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY darkChanged)
    Q_PROPERTY(QColor kitOnAccent READ kitOnAccent NOTIFY darkChanged)
    Q_PROPERTY(AccentLinkStyle linkStyle READ linkStyle NOTIFY darkChanged)

public:
    // `desktop` must outlive the model.
    explicit AppearanceModel(DesktopAppearance& desktop, QObject* parent = nullptr);

    // Sets the look of the whole app; `system` follows the desktop again.
    void apply(Appearance appearance);
    Appearance appearance() const { return m_appearance; }

    bool dark() const { return m_dark; }
    bool reduceMotion() const { return m_reduceMotion; }

    QColor resolved(const DynamicColor& color) const { return color.resolved(m_dark); }
    QColor accent() const;
    QColor accentText() const;
    QColor onAccent() const;
    QColor kitOnAccent() const;
    AccentLinkStyle linkStyle() const;

    // The palette for widgets and Qt Quick controls: `theme` (the desktop theme's palette) when it is as
    // dark or light as asked, a built-in one otherwise; selections and links in the accent colours.
    static QPalette palette(const QPalette& theme, bool dark);

signals:
    void darkChanged();
    void reduceMotionChanged();

private:
    void refresh();
    void installPalette();

    DesktopAppearance& m_desktop;
    Appearance m_appearance = Appearance::system;
    // The palette is the app's own only once an appearance has been applied.
    bool m_applied = false;
    bool m_dark = false;
    bool m_reduceMotion = false;
    // The desktop theme's palette, taken before the app first replaces it.
    std::optional<QPalette> m_themePalette;
};
