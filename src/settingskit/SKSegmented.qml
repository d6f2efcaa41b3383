import QtQuick
import SettingsKit

// A segmented picker: the entries of `model` (maps with `textRole` and `valueRole`) side by side in one
// rounded box, the chosen one filled. Its label is hidden: `title` names the group for assistive
// technology, which sees one named radio button per segment, as for any choice of one among a few. A
// choice asks through `chosen(value)`; the filled segment stays the one whose value is `value`. One
// stop of the Tab chain; Left and Right choose the neighbouring segment.
Item {
    id: picker

    property string title
    property var model: []
    property var value
    property string textRole: "title"
    property string valueRole: "value"
    signal chosen(var value)

    readonly property int checkedIndex: {
        for (let i = 0; model && i < model.length; ++i)
            if (model[i][valueRole] === value) return i;
        return -1;
    }

    function choose(index) {
        if (!enabled || index < 0 || !model || index >= model.length) return;
        segments.itemAt(index).forceActiveFocus();
        if (index !== checkedIndex) picker.chosen(model[index][valueRole]);
    }

    implicitWidth: row.implicitWidth + 4
    implicitHeight: 26
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        radius: 7
        color: SKColors.hover
        border.color: SKColors.border
        border.width: 1
    }

    Row {
        id: row
        x: 2
        y: 2
        height: parent.height - 4

        Repeater {
            id: segments
            model: picker.model

            Item {
                id: segment

                required property var modelData
                required property int index
                readonly property bool checked: index === picker.checkedIndex

                implicitWidth: Math.ceil(label.implicitWidth) + 24
                height: row.height
                activeFocusOnTab: checked || (picker.checkedIndex < 0 && index === 0)

                Accessible.role: Accessible.RadioButton
                Accessible.name: modelData[picker.textRole]
                Accessible.checkable: true
                Accessible.checked: checked
                Accessible.focusable: true
                Accessible.onPressAction: picker.choose(index)
                Accessible.onToggleAction: picker.choose(index)

                Keys.onSpacePressed: picker.choose(index)
                Keys.onLeftPressed: picker.choose(index - 1)
                Keys.onRightPressed: picker.choose(index + 1)

                Rectangle {
                    anchors.fill: parent
                    radius: 5
                    color: segment.checked ? SKColors.surface : "transparent"
                    border.color: segment.activeFocus ? SKColors.accent : SKColors.border
                    border.width: segment.activeFocus ? 2 : segment.checked ? 1 : 0
                }
                // A hairline between two segments that are not chosen.
                Rectangle {
                    x: -0.5
                    width: 1
                    height: parent.height - 10
                    anchors.verticalCenter: parent.verticalCenter
                    color: SKColors.border
                    visible: segment.index > 0 && !segment.checked && picker.checkedIndex !== segment.index - 1
                }
                SKText {
                    id: label
                    anchors.centerIn: parent
                    text: segment.modelData[picker.textRole]
                    size: 13
                    // The segment itself carries the name.
                    Accessible.ignored: true
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.choose(segment.index)
                }
            }
        }
    }
}
