/*
 * Measures text in the same font family that QML is given and derives column widths from it. Both
 * width methods go through font(), so a change of family or weight there moves the measurements
 * too.
 */
#include "SKLayout.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

qreal width(const QString& text, int pixelSize, QFont::Weight weight = QFont::Normal) {
    return QFontMetricsF(SKLayout::font(pixelSize, weight)).horizontalAdvance(text);
}

} // namespace

QString SKLayout::fontFamily() {
    return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

QFont SKLayout::font(int pixelSize, QFont::Weight weight) {
    QFont font(fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

int SKLayout::labelMinWidth(const QString& title) {
    // A title 80.2 wide gives 81 + 1 = 82; one 170 wide gives 171 and is cut to 160.
    return std::min(int(std::ceil(width(title, 15))) + 1, 160);
}

int SKLayout::sidebarWidth(const QStringList& sectionTitles, const QString& footerLinkTitle,
                           const QString& appName, const QString& versionLine) {
    // The widths stay fractional until the end, so rounding happens once: a section title 150.3
    // wide needs 212.3, which becomes 213. With short texts the result is 200.
    qreal widest = 200;
    for (const QString& title : sectionTitles)
        widest = std::max(widest, width(title, 14, QFont::DemiBold) + 62);
    widest = std::max(widest, width(footerLinkTitle, 12) + 58);
    widest = std::max(widest, width(appName, 11) + width(versionLine, 11) + 64);
    return int(std::ceil(widest));
}
