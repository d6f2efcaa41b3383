import QtQuick
import SettingsKit
import QtQuick.Controls.Basic

// A page: a scrolling column of groups on the shell's background, which shows through.
Flickable {
    id: page

    default property alias content: column.data

    clip: true
    contentWidth: width
    contentHeight: column.implicitHeight + 6 + 18
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        x: 20
        y: 6
        width: page.width - 20 - 14
        spacing: 18
    }
}
