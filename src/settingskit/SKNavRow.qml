import QtQuick
import SettingsKit

// One section in the sidebar: its symbol and title on a rounded highlight when selected.
Item {
    id: row

    property string title
    property string symbol
    property bool selected
    signal clicked()

    implicitWidth: content.implicitWidth + 16
    implicitHeight: Math.max(32, content.implicitHeight + 16)

    Accessible.role: Accessible.ListItem
    Accessible.name: title
    Accessible.selectable: true
    Accessible.selected: selected
    Accessible.onPressAction: row.clicked()

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.selected ? Qt.rgba(SKColors.accent.r, SKColors.accent.g, SKColors.accent.b, 0.16)
                            : area.containsMouse ? SKColors.hover : "transparent"
    }

    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Item {
            width: 17
            height: 17
            anchors.verticalCenter: parent.verticalCenter
            SKSymbol {
                anchors.centerIn: parent
                name: row.symbol
                size: 14
                color: SKColors.accent
            }
        }
        SKText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, row.width - 16 - 17 - 8)
            text: row.title
            size: 14
            font.weight: row.selected ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            // The control itself carries the name.
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.clicked()
    }
}
