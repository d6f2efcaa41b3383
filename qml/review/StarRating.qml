import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Shapes
import SettingsKit

// Five stars for a rating of 1 to 5 (0: none chosen). Clicking star n chooses n; the arrow keys step.
// Assistive technology sees one adjustable element: a slider whose value is the rating, stepped by its
// increase and decrease actions or set through its value.
Item {
    id: stars

    // The rating shown; the owner sets it from what `chosen` asked for.
    property int rating: 0
    // What the bridge reads and writes as the element's value. A write from outside goes to `chosen`
    // and the value follows the rating again.
    property int value: rating
    readonly property int from: 0
    readonly property int to: 5
    readonly property int minimumValue: from
    readonly property int maximumValue: to
    readonly property int stepSize: 1

    property string label
    // "3 of 5 stars"
    property string valueText
    // The tooltip of star n.
    property var tipFor: number => ""
    property color filledColor
    property color emptyColor: SKColors.secondaryText

    readonly property real starSize: 26
    readonly property real gap: 6

    signal chosen(int number)
    signal increased()
    signal decreased()

    onValueChanged: {
        if (value === rating) return;
        const asked = value;
        value = Qt.binding(() => stars.rating);
        stars.chosen(asked);
    }

    // A five-pointed star on the 24-unit grid.
    function starPath() {
        let path = "";
        for (let i = 0; i < 10; ++i) {
            const radius = i % 2 === 0 ? 11.5 : 4.9;
            const angle = -Math.PI / 2 + i * Math.PI / 5;
            const x = 12 + radius * Math.cos(angle);
            const y = 12.8 + radius * Math.sin(angle);
            path += (i === 0 ? "M" : "L") + x.toFixed(2) + " " + y.toFixed(2) + " ";
        }
        return path + "Z";
    }

    implicitWidth: 5 * starSize + 4 * gap + 4
    implicitHeight: starSize + 4
    activeFocusOnTab: true

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.description: valueText
    Accessible.focusable: true
    Accessible.onIncreaseAction: stars.increased()
    Accessible.onDecreaseAction: stars.decreased()

    Keys.onRightPressed: stars.increased()
    Keys.onUpPressed: stars.increased()
    Keys.onLeftPressed: stars.decreased()
    Keys.onDownPressed: stars.decreased()

    // The keyboard focus ring around all five.
    Rectangle {
        anchors.fill: parent
        radius: 6
        color: "transparent"
        border.color: SKColors.accent
        border.width: 2
        visible: stars.activeFocus
    }

    Row {
        x: 2
        y: 2
        spacing: stars.gap

        Repeater {
            model: 5

            Item {
                id: star

                required property int index
                readonly property int number: index + 1
                readonly property bool filled: stars.rating >= number

                width: stars.starSize
                height: stars.starSize
                Accessible.ignored: true

                Shape {
                    width: 24
                    height: 24
                    scale: stars.starSize / 24
                    transformOrigin: Item.TopLeft
                    antialiasing: true

                    ShapePath {
                        strokeColor: star.filled ? stars.filledColor : stars.emptyColor
                        strokeWidth: 1.4
                        fillColor: star.filled ? stars.filledColor : "transparent"
                        joinStyle: ShapePath.RoundJoin
                        PathSvg { path: stars.starPath() }
                    }
                }

                MouseArea {
                    id: area
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: {
                        stars.forceActiveFocus();
                        stars.chosen(star.number);
                    }
                }

                ToolTip.text: stars.tipFor(star.number)
                ToolTip.visible: area.containsMouse
                ToolTip.delay: 500
            }
        }
    }
}
