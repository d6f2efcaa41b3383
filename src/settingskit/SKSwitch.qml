import QtQuick
import SettingsKit

// An on/off switch. A click asks for the other value through `toggled`; the owner's binding of
// `checked` stays in charge, so a value that changes elsewhere still shows.
Item {
    id: control

    property bool checked
    property string title
    // True while the knob slides to the other side.
    readonly property bool sliding: slide.running
    signal toggled(bool checked)

    function toggle() {
        if (enabled) control.toggled(!checked);
    }

    implicitWidth: 30
    implicitHeight: 18
    opacity: enabled ? 1 : 0.5
    activeFocusOnTab: true

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.focusable: true
    Accessible.onPressAction: toggle()
    Accessible.onToggleAction: toggle()

    Keys.onSpacePressed: toggle()
    Keys.onReturnPressed: toggle()
    Keys.onEnterPressed: toggle()

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: control.checked ? SKColors.accent : SKColors.switchOff
    }

    // The knob's shadow: a plain circle half a pixel lower and a little wider, standing in for a blur.
    Rectangle {
        x: knob.x - 0.5
        y: knob.y
        width: knob.width + 1
        height: knob.height + 1
        radius: width / 2
        color: "black"
        opacity: 0.18
    }

    Rectangle {
        id: knob
        objectName: "knob"
        x: control.checked ? 14 : 2
        y: (control.height - height) / 2
        width: 14
        height: 14
        radius: 7
        color: SKColors.surface

        Behavior on x {
            enabled: !SKColors.reduceMotion
            NumberAnimation {
                id: slide
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.color: SKColors.accent
        border.width: 2
        visible: control.activeFocus
    }

    MouseArea {
        anchors.fill: parent
        onClicked: control.toggle()
    }
}
