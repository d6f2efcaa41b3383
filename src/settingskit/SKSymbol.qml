import QtQuick
import SettingsKit
import QtQuick.Shapes

// The symbols the settings pages use, drawn as tintable line drawings on a 24-unit grid.
// Decorative: the text beside a symbol names it for assistive technology.
Item {
    id: symbol

    property string name
    property color color: SKColors.text
    property real size: 16
    // Stroke width in pixels at the drawn size.
    property real lineWidth: 1.5

    readonly property bool known: paths[name] !== undefined
    readonly property var paths: ({
        "gearshape": gear(),
        "character.bubble": "M5 4.5 H19 A2.5 2.5 0 0 1 21.5 7 V15 A2.5 2.5 0 0 1 19 17.5 H11 L6.5 21 V17.5 H5 "
                            + "A2.5 2.5 0 0 1 2.5 15 V7 A2.5 2.5 0 0 1 5 4.5 Z M8.8 14.5 L12 7.5 L15.2 14.5 "
                            + "M10 12 H14",
        "key": "M7.5 8.5 A4.5 4.5 0 1 0 7.5 17.5 A4.5 4.5 0 1 0 7.5 8.5 Z M12 13 H21.5 M18.5 13 V16.5 "
               + "M21.5 13 V15.5 M6 13 A1.5 1.5 0 1 0 9 13 A1.5 1.5 0 1 0 6 13",
        "hand.raised": "M8 13 V6 A1.5 1.5 0 0 1 11 6 V11.5 M11 11.5 V3.8 A1.5 1.5 0 0 1 14 3.8 V11.5 "
                       + "M14 11.5 V5.5 A1.5 1.5 0 0 1 17 5.5 V12 M17 12 V8.5 A1.5 1.5 0 0 1 20 8.5 V14 "
                       + "C20 18.5 17.5 21.5 13.5 21.5 C10.5 21.5 9 20 7.5 17.8 L4.6 13.6 "
                       + "A1.6 1.6 0 0 1 7.3 11.9 L8 13",
        "info.circle": "M12 2.5 A9.5 9.5 0 1 0 12 21.5 A9.5 9.5 0 1 0 12 2.5 Z M12 10.5 V17 "
                       + "M11.999 7.2 L12 7.2",
        "arrow.up.right": "M6.5 17.5 L17.5 6.5 M8.5 6.5 H17.5 V15.5",
        "checkmark": "M6 12.5 L10 16.5 L18 7.5",
        "chevron.up.chevron.down": "M8 9.5 L12 5.5 L16 9.5 M8 14.5 L12 18.5 L16 14.5",
        "mug": "M4 8 H16 V14.5 A4.5 4.5 0 0 1 11.5 19 H8.5 A4.5 4.5 0 0 1 4 14.5 Z "
               + "M16 10 H17.5 A2.5 2.5 0 0 1 17.5 15 H16 M7.5 3.5 V5.5 M10 3.5 V5.5 M12.5 3.5 V5.5"
    })

    // An eight-toothed gear with its axle hole.
    function gear() {
        const teeth = 8, outer = 10, inner = 7.6, hole = 3.2;
        let path = "";
        for (let i = 0; i < teeth; ++i) {
            const step = 2 * Math.PI / teeth;
            const a = i * step;
            const points = [[inner, a - step * 0.28], [outer, a - step * 0.16], [outer, a + step * 0.16],
                            [inner, a + step * 0.28]];
            for (let j = 0; j < points.length; ++j) {
                const x = 12 + points[j][0] * Math.cos(points[j][1]);
                const y = 12 + points[j][0] * Math.sin(points[j][1]);
                path += (i === 0 && j === 0 ? "M" : "L") + x.toFixed(2) + " " + y.toFixed(2) + " ";
            }
        }
        return path + "Z M" + (12 + hole) + " 12 A" + hole + " " + hole + " 0 1 0 " + (12 - hole) + " 12 A"
            + hole + " " + hole + " 0 1 0 " + (12 + hole) + " 12 Z";
    }

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true
    // The software renderer draws shapes past the clip of a scrolled page (over the header): drawn
    // into a layer first, a symbol is clipped like any picture.
    layer.enabled: true

    Shape {
        width: 24
        height: 24
        scale: symbol.size / 24
        transformOrigin: Item.TopLeft
        antialiasing: true
        visible: symbol.known

        ShapePath {
            strokeColor: symbol.color
            strokeWidth: symbol.lineWidth * 24 / symbol.size
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg {
                path: symbol.known ? symbol.paths[symbol.name] : ""
            }
        }
    }
}
