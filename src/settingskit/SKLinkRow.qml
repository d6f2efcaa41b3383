import QtQuick
import SettingsKit

// A link row: the title in the accent colour, underlined under the pointer, and an optional symbol
// (an arrow for web pages). The whole row is clickable.
Item {
    id: link

    property string title
    property string symbol
    signal clicked()

    function activate() {
        if (enabled) link.clicked();
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.implicitWidth
    implicitHeight: Math.max(30, content.implicitHeight) + 16
    activeFocusOnTab: true

    Accessible.role: Accessible.Link
    Accessible.name: title
    Accessible.focusable: true
    Accessible.onPressAction: activate()

    Keys.onSpacePressed: activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    Row {
        id: content
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        SKText {
            anchors.verticalCenter: parent.verticalCenter
            text: link.title
            size: 15
            color: SKColors.accent
            font.underline: area.containsMouse || link.activeFocus
            // The control itself carries the name.
            Accessible.ignored: true
        }
        SKSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: link.symbol
            size: 11
            lineWidth: 1.6
            color: SKColors.secondaryText
            visible: link.symbol !== ""
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.activate()
    }
}
