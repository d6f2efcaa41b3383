#include "CapsulePlacement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace CapsulePlacement {

std::optional<qsizetype> screenIndex(const QList<QRect>& screens, const std::optional<QRect>& window,
                                     QPoint pointer) {
    if (screens.isEmpty()) return std::nullopt;
    if (window) {
        qsizetype best = 0;
        qint64 bestArea = 0;
        for (qsizetype i = 0; i < screens.size(); ++i) {
            const QRect overlap = screens[i].intersected(*window);
            const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
            if (area > bestArea) {
                best = i;
                bestArea = area;
            }
        }
        if (bestArea > 0) return best;
    }
    for (qsizetype i = 0; i < screens.size(); ++i)
        if (screens[i].contains(pointer)) return i;
    return 0;
}

QScreen* activeScreen(const std::optional<QRect>& window) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QList<QRect> frames;
    frames.reserve(screens.size());
    for (const QScreen* screen : screens)
        frames.append(screen->geometry());
    if (const auto index = screenIndex(frames, window, QCursor::pos())) return screens[*index];
    return QGuiApplication::primaryScreen();
}

QRect frame(const QRect& available, QSize size) {
    const double midX = available.x() + available.width() / 2.0;
    // std::lround rounds halves away from zero.
    const long centred = std::lround(midX - size.width() / 2.0);
    const long left = std::max<long>(centred, available.x() + margin);
    const long rightLimit =
        std::max<long>(available.x(), long(available.x()) + available.width() - size.width() - margin);
    const int x = int(std::min(left, rightLimit));
    const int y = available.y() + available.height() - margin - size.height();
    return QRect(QPoint(x, y), size);
}

} // namespace CapsulePlacement
