import QtQuick
import SettingsKit

// A titled group: an optional header (title and accessory), the rows in a box, optional footer lines.
Column {
    id: group

    property string title
    property Component accessory: null
    property var footer: []
    default property alias rows: box.rows

    width: parent ? parent.width : implicitWidth
    spacing: 6

    Loader {
        width: group.width
        active: group.title !== "" || group.accessory !== null
        visible: active
        sourceComponent: Item {
            objectName: "groupHeader"
            implicitHeight: Math.max(titleText.implicitHeight, accessoryLoader.implicitHeight)

            SKText {
                id: titleText
                x: 2
                anchors.verticalCenter: parent.verticalCenter
                text: group.title
                size: 13
                font.weight: Font.DemiBold
                visible: text !== ""
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Loader {
                id: accessoryLoader
                anchors.right: parent.right
                anchors.rightMargin: 2
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: group.accessory
            }
        }
    }

    SKBox {
        id: box
        width: group.width
    }

    Loader {
        width: group.width
        active: group.footer && group.footer.length > 0
        visible: active
        sourceComponent: Column {
            objectName: "groupFooter"
            spacing: 6
            leftPadding: 2
            rightPadding: 2

            Repeater {
                model: group.footer
                SKSecondaryText {
                    width: group.width - 4
                    size: 12.5
                    text: modelData
                }
            }
        }
    }
}
