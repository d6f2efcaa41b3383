import QtQuick
import SettingsKit

// Radio buttons under one another, one per entry of `model` (maps with `textRole` and `valueRole`).
// Its label is hidden: `title` names the group for assistive technology. A choice asks through
// `chosen(value)`; the checked button stays the one whose value is `value`. The group is one stop of
// the Tab chain (the checked button); the arrow keys choose the previous or next entry.
Column {
    id: group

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
        buttons.itemAt(index).forceActiveFocus();
        if (index !== checkedIndex) group.chosen(model[index][valueRole]);
    }

    spacing: 4

    Accessible.role: Accessible.Grouping
    Accessible.name: title

    Repeater {
        id: buttons
        model: group.model

        Item {
            id: button

            required property var modelData
            required property int index
            readonly property bool checked: index === group.checkedIndex

            implicitWidth: row.implicitWidth
            implicitHeight: Math.max(18, row.implicitHeight)
            opacity: group.enabled ? 1 : 0.5
            activeFocusOnTab: checked || (group.checkedIndex < 0 && index === 0)

            Accessible.role: Accessible.RadioButton
            Accessible.name: modelData[group.textRole]
            Accessible.checkable: true
            Accessible.checked: checked
            Accessible.focusable: true
            Accessible.onPressAction: group.choose(index)

            Keys.onSpacePressed: group.choose(index)
            Keys.onUpPressed: group.choose(index - 1)
            Keys.onLeftPressed: group.choose(index - 1)
            Keys.onDownPressed: group.choose(index + 1)
            Keys.onRightPressed: group.choose(index + 1)

            Row {
                id: row
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 8
                    color: button.checked ? SKColors.accent : SKColors.surface
                    border.color: button.activeFocus ? SKColors.accent : button.checked ? SKColors.accent
                                                                                       : SKColors.border
                    border.width: button.activeFocus ? 2 : 1

                    Rectangle {
                        anchors.centerIn: parent
                        width: 6
                        height: 6
                        radius: 3
                        color: SKColors.onAccent
                        visible: button.checked
                    }
                }
                SKText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.modelData[group.textRole]
                    size: 13
                    // The button itself carries the name.
                    Accessible.ignored: true
                }
            }

            MouseArea {
                anchors.fill: parent
                onClicked: group.choose(button.index)
            }
        }
    }
}
