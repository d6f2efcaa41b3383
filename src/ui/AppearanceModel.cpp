/*
 * Derives the dark and reduce-motion flags from the chosen appearance and the desktop's settings,
 * and gives the application a palette to match. Both a desktop change and apply() lead to
 * refresh(), which compares the new flags with the kept ones and signals only real differences.
 * The accent getters store nothing: they resolve their colour from m_dark on each call, which is
 * why darkChanged serves as their notification too.
 */
#include "AppearanceModel.h"

#include "AccentColors.h"
#include "DesktopAppearance.h"

#include <QGuiApplication>

namespace {

// Judges by the window background alone, on a scale of 0 to 255: the built-in backgrounds of 45
// and 239 come out as dark and light.
bool isDarkPalette(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Window).lightness() < 128;
}

QPalette builtInPalette(bool dark) {
    const QColor text = dark ? QColor(232, 232, 232) : QColor(0, 0, 0);
    const QColor window = dark ? QColor(45, 45, 45) : QColor(239, 239, 239);
    const QColor base = dark ? QColor(30, 30, 30) : QColor(255, 255, 255);
    const QColor button = dark ? QColor(56, 56, 56) : QColor(239, 239, 239);
    const QColor disabledText = dark ? QColor(127, 127, 127) : QColor(160, 160, 160);

    QPalette palette(text, button, button.lighter(150), button.darker(200), button.darker(130), text,
                     QColor(255, 255, 255), base, window);
    palette.setColor(QPalette::AlternateBase, dark ? QColor(38, 38, 38) : QColor(247, 247, 247));
    palette.setColor(QPalette::ToolTipBase, dark ? QColor(60, 60, 60) : QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabledText);
    // The constructor gave all groups the same colours, so the disabled texts are dimmed
    // afterwards.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

} // namespace

AppearanceModel::AppearanceModel(DesktopAppearance& desktop, QObject* parent)
    : QObject(parent), m_desktop(desktop) {
    connect(&m_desktop, &DesktopAppearance::changed, this, &AppearanceModel::refresh);
    m_dark = m_desktop.colorScheme() == ColorScheme::dark;
    // An absent value is not equal to false, so a desktop without an animation setting leaves
    // motion on.
    m_reduceMotion = m_desktop.animationsEnabled() == false;
}

void AppearanceModel::apply(Appearance appearance) {
    m_appearance = appearance;
    // Must be set before refresh(), because installPalette() does nothing until then.
    m_applied = true;
    refresh();
    // Also on the first call, when nothing changed but the palette has not been set yet.
    installPalette();
}

QColor AppearanceModel::accent() const {
    return resolved(AppVariant::accentColor());
}

QColor AppearanceModel::accentText() const {
    return resolved(AppVariant::accentTextColor());
}

QColor AppearanceModel::onAccent() const {
    return resolved(AppVariant::onAccentColor());
}

QColor AppearanceModel::kitOnAccent() const {
    return resolved(VoiceLook::kitOnAccent());
}

AccentLinkStyle AppearanceModel::linkStyle() const {
    AccentLinkStyle style;
    style.color = accentText();
    return style;
}

QPalette AppearanceModel::palette(const QPalette& theme, bool dark) {
    QPalette palette = isDarkPalette(theme) == dark ? theme : builtInPalette(dark);
    // The disabled group is left out and keeps the highlight and link colours of the palette
    // chosen above.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, AppVariant::accentColor().resolved(dark));
        palette.setColor(group, QPalette::HighlightedText, AppVariant::onAccentColor().resolved(dark));
        palette.setColor(group, QPalette::Link, AppVariant::accentTextColor().resolved(dark));
        palette.setColor(group, QPalette::LinkVisited, AppVariant::accentTextColor().resolved(dark));
    }
    return palette;
}

void AppearanceModel::refresh() {
    const bool dark = m_appearance == Appearance::dark ||
                      (m_appearance == Appearance::system && m_desktop.colorScheme() == ColorScheme::dark);
    const bool reduceMotion = m_desktop.animationsEnabled() == false;

    if (dark != m_dark) {
        m_dark = dark;
        // The palette comes before the signal, so that handlers of darkChanged already find the
        // new one.
        installPalette();
        emit darkChanged();
    }
    if (reduceMotion != m_reduceMotion) {
        m_reduceMotion = reduceMotion;
        emit reduceMotionChanged();
    }
}

void AppearanceModel::installPalette() {
    // Unit tests and tools run without a GUI application; there is no palette to set then.
    if (!m_applied || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    // Taken only once: after the first setPalette() the application would return the palette set
    // here instead of the theme's.
    if (!m_themePalette) m_themePalette = QGuiApplication::palette();
    QGuiApplication::setPalette(palette(*m_themePalette, m_dark));
}
