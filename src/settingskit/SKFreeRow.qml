import QtQuick
import SettingsKit

// A row of free content (notes, buttons, text fields) with a label row's height and padding.
Item {
    id: row

    default property alias content: slot.data

    width: parent ? parent.width : implicitWidth
    implicitWidth: slot.implicitWidth
    implicitHeight: Math.max(30, slot.implicitHeight) + 16

    Column {
        id: slot
        width: row.width
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6
    }
}
