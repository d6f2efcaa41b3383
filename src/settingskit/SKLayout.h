#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The kit's measured sizes. One point of the layout rules is one device-independent pixel of Qt
// Quick, and a font size in points is a pixel size (QFont::setPixelSize, QML's font.pixelSize) of the
// platform's general font; semibold is QFont::DemiBold and medium QFont::Medium. Widths are measured
// with QFontMetricsF and rounded up to a whole pixel as the rules say. Titles are short and pages
// small, so nothing is cached.
class SKLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;

    // The family every kit text uses, so that what QML draws is what was measured.
    static QString fontFamily();
    static QFont font(int pixelSize, QFont::Weight weight = QFont::Normal);

    // The label column of a row: the title's width at 15 px, rounded up, plus one; never above 160.
    Q_INVOKABLE static int labelMinWidth(const QString& title);
    // The sidebar and its separator together: the smallest whole width not below 200 nor below what
    // the widest section title, the footer link and the application line need.
    Q_INVOKABLE static int sidebarWidth(const QStringList& sectionTitles, const QString& footerLinkTitle,
                                        const QString& appName, const QString& versionLine);
};
