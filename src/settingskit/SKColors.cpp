/*
 * Keeps the fixed colours as pairs of compile-time constants and answers QML's reads from them.
 * Getters look at m_dark when they are called and cache nothing, so a setter only has to store its
 * value and emit the one shared changed signal for bindings to read again. The accent pairs are
 * members instead of constants, because they can be replaced at run time.
 */
#include "SKColors.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace {

struct Values {
    QRgb light;
    QRgb dark;
};

constexpr Values backgroundValues{0xF5F5F7, 0x1C1C1E};
constexpr Values sidebarValues{0xEBEBF0, 0x232325};
constexpr Values surfaceValues{0xFFFFFF, 0x2A2A2C};
constexpr Values hoverValues{0xECECF0, 0x38383A};
constexpr Values textValues{0x1D1D1F, 0xF5F5F7};
constexpr Values secondaryValues{0x5B5B62, 0xA8A8AE};
constexpr Values borderValues{0xD8D8DE, 0x424245};
constexpr Values dangerValues{0xC4251C, 0xFF8F86};
constexpr Values switchOffValues{0xA5A5A9, 0x6F6F73};

// The tables store 0xRRGGBB with a zero alpha byte; setting the top byte turns 0x1C1C1E into
// 0xFF1C1C1E, an opaque colour.
QColor rgb(QRgb value) {
    return QColor::fromRgb(value | 0xFF000000u);
}

} // namespace

SKColors::SKColors() : m_accent{rgb(0x0066D6), rgb(0x64B0FF)}, m_onAccent{rgb(0xFFFFFF), rgb(0x05172B)} {}

SKColors& SKColors::shared() {
    static SKColors colors;
    return colors;
}

SKColors* SKColors::create(QQmlEngine*, QJSEngine*) {
    SKColors* colors = &shared();
    // The object is a function-local static, so a QML engine that took ownership and deleted it
    // would free memory that never came from new.
    QJSEngine::setObjectOwnership(colors, QJSEngine::CppOwnership);
    return colors;
}

void SKColors::setDark(bool dark) {
    if (m_dark == dark) return;
    m_dark = dark;
    emit changed();
}

void SKColors::setReduceMotion(bool reduce) {
    if (m_reduceMotion == reduce) return;
    m_reduceMotion = reduce;
    emit changed();
}

// Unlike setDark, this does not compare first: changed is emitted on each call, even for the same
// two colours.
void SKColors::setAccent(const QColor& light, const QColor& dark) {
    m_accent = {light, dark};
    emit changed();
}

void SKColors::setOnAccent(const QColor& light, const QColor& dark) {
    m_onAccent = {light, dark};
    emit changed();
}

// Builds a getter that picks from one table by the current m_dark; the accent getters use pick in
// the header, as their pairs hold QColor rather than QRgb.
#define SK_COLOR(getter, values)                                                                             \
    QColor SKColors::getter() const {                                                                        \
        return rgb(m_dark ? values.dark : values.light);                                                     \
    }

SK_COLOR(background, backgroundValues)
SK_COLOR(sidebar, sidebarValues)
SK_COLOR(surface, surfaceValues)
SK_COLOR(hover, hoverValues)
SK_COLOR(text, textValues)
SK_COLOR(secondaryText, secondaryValues)
SK_COLOR(border, borderValues)
SK_COLOR(danger, dangerValues)
SK_COLOR(switchOff, switchOffValues)

#undef SK_COLOR
