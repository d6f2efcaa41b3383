#pragma once

#include <QColor>
#include <QObject>

// How a text link looks: accent text colour, dimmed while pressed, not underlined, and the pointing hand
// over the whole label. Qt Quick views read it from AppearanceModel.linkStyle and give their link's
// MouseArea this cursorShape; an item's cursor goes back by itself when the pointer leaves or the item
// goes away, so every change of the cursor is undone exactly once.
struct AccentLinkStyle {
    Q_GADGET
    Q_PROPERTY(QColor color MEMBER color)
    Q_PROPERTY(qreal pressedOpacity MEMBER pressedOpacity)
    Q_PROPERTY(Qt::CursorShape cursorShape MEMBER cursorShape)
    Q_PROPERTY(bool underline MEMBER underline)

public:
    QColor color;
    qreal pressedOpacity = 0.7;
    Qt::CursorShape cursorShape = Qt::PointingHandCursor;
    bool underline = false;

    Q_INVOKABLE qreal opacity(bool pressed) const { return pressed ? pressedOpacity : 1.0; }

    friend bool operator==(const AccentLinkStyle&, const AccentLinkStyle&) = default;
};
