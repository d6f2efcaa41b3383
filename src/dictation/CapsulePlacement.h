#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QScreen;

// Where the capsule goes, in Qt's global coordinates (origin top left, y growing downwards).
namespace CapsulePlacement {

inline constexpr int margin = 12;

// The screen the user works on: the one the target window overlaps most (the earlier one on a tie),
// else the one under the pointer, else the first. None only when there are no screens.
std::optional<qsizetype> screenIndex(const QList<QRect>& screens, const std::optional<QRect>& window,
                                     QPoint pointer);

// The screen for the panel now, from the target window and the pointer; the primary screen when
// the rule finds none (which may itself be none).
QScreen* activeScreen(const std::optional<QRect>& window);

// Centred, 12 px above the bottom of the available area, kept 12 px from its sides where it fits and
// never left of the area.
QRect frame(const QRect& available, QSize size);

} // namespace CapsulePlacement
