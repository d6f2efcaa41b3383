import QtQuick
import SettingsKit

// A note above the page that the app says once: its text and a button that hides it.
Item {
    id: banner

    property string text
    property string dismissText
    signal dismissed()

    implicitHeight: visible ? Math.max(message.implicitHeight, dismiss.implicitHeight) + 24 : 0

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        radius: 10
        color: SKColors.surface
        border.color: SKColors.accent
        border.width: 1
    }

    Text {
        id: message
        anchors.left: parent.left
        anchors.right: dismiss.left
        anchors.leftMargin: 32
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: banner.text
        wrapMode: Text.Wrap
        color: SKColors.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    SKButton {
        id: dismiss
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        title: banner.dismissText
        onClicked: banner.dismissed()
    }
}
