import QtQuick
import QtQuick.Shapes

// An exclamation mark in a filled triangle, before a message that asks the user to act or wait.
Item {
    id: sign

    property color color
    property color markColor: "white"
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        width: 24
        height: 24
        scale: sign.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: sign.color
            strokeWidth: 2
            fillColor: sign.color
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M12 2.5 L22.5 21 L1.5 21 Z" }
        }
        ShapePath {
            strokeColor: sign.markColor
            strokeWidth: 2.4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathSvg { path: "M12 8.5 L12 14 M12 17.6 L12 17.7" }
        }
    }
}
