import QtQuick
import QtQuick.Shapes

// A check mark in a filled circle: the sign that this installation has sent its review.
Item {
    id: sign

    property color color
    // The check mark, cut out of the circle.
    property color markColor
    property real size: 16

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: sign.color
    }

    Shape {
        width: 24
        height: 24
        scale: sign.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: sign.markColor
            strokeWidth: 2.4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: "M7 12.5 L10.5 16 L17 8.5" }
        }
    }
}
