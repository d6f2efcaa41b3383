import QtQuick
import SettingsKit
import QtQuick.Layouts

// The page column's header: the section's title as a heading and the close button.
Item {
    id: header

    property string title
    property string closeText
    signal closeRequested()

    implicitHeight: 52

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 14
        spacing: 8

        SKText {
            text: header.title
            size: 17
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        SKButton {
            title: header.closeText
            toolTip: header.closeText
            Layout.leftMargin: 4
            Layout.alignment: Qt.AlignVCenter
            onClicked: header.closeRequested()
        }
    }
}
