import QtQuick
import SettingsKit
import QtQuick.Controls.Basic

// The kit's button: a title on a rounded surface; destructive buttons draw their title in `danger`.
Item {
    id: button

    property string title
    property bool destructive
    property string toolTip
    signal clicked()

    function activate() {
        if (enabled) button.clicked();
    }

    implicitWidth: Math.ceil(label.implicitWidth) + 24
    implicitHeight: Math.max(30, Math.ceil(label.implicitHeight) + 8)
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.description: toolTip
    Accessible.focusable: true
    Accessible.onPressAction: activate()

    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: area.pressed ? SKColors.hover : SKColors.surface
        border.color: button.activeFocus ? SKColors.accent : SKColors.border
        border.width: button.activeFocus ? 2 : 1
    }

    SKText {
        id: label
        anchors.centerIn: parent
        text: button.title
        size: 14
        font.weight: Font.Medium
        maximumLineCount: 1
        color: button.destructive ? SKColors.danger : SKColors.text
        // The control itself carries the name.
        Accessible.ignored: true
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: button.toolTip !== ""
        onClicked: button.activate()
    }

    ToolTip.text: toolTip
    ToolTip.visible: toolTip !== "" && area.containsMouse
    ToolTip.delay: 700
}
