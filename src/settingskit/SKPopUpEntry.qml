import QtQuick
import QtQuick.Controls.Basic
import SettingsKit

// One entry of an open SKPopUp: its title, a check mark when it is the chosen one. Assistive technology
// reads it through SKEntryAccessible, which also reports it disabled when it cannot be chosen.
ItemDelegate {
    id: choice

    required property var modelData
    required property int index
    required property ComboBox popUp
    readonly property bool current: popUp.currentIndex === index

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitWidth: leftPadding + Math.ceil(label.implicitWidth) + rightPadding
    implicitHeight: 24
    leftPadding: 26
    rightPadding: 12
    enabled: popUp.isEnabled(index)
    highlighted: popUp.highlightedIndex === index

    Accessible.role: Accessible.ListItem
    Accessible.name: popUp.entryText(index)
    Accessible.description: String(modelData[popUp.valueRole])
    Accessible.selectable: true
    Accessible.selected: current
    Accessible.onPressAction: {
        if (!choice.enabled) return;
        popUp.choose(index);
        popUp.popup.close();
    }

    background: Rectangle {
        radius: 4
        color: choice.highlighted && choice.enabled ? SKColors.accent : "transparent"
    }
    contentItem: SKText {
        id: label
        text: choice.popUp.entryText(choice.index)
        size: 13
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: choice.highlighted && choice.enabled ? SKColors.onAccent : SKColors.text
        opacity: choice.enabled ? 1 : 0.4
        Accessible.ignored: true
    }
    SKSymbol {
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "checkmark"
        size: 13
        lineWidth: 1.8
        color: label.color
        visible: choice.current
    }
}
