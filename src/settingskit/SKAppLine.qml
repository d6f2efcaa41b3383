import QtQuick
import SettingsKit

// The application's icon, name and version at the foot of the sidebar.
Row {
    id: line

    property string appName
    property string versionLine
    property url appIcon

    spacing: 6

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        sourceSize: Qt.size(32, 32)
        source: line.appIcon
        visible: line.appIcon.toString() !== ""
        Accessible.ignored: true
    }
    SKText {
        anchors.verticalCenter: parent.verticalCenter
        text: line.appName
        size: 11
        color: SKColors.secondaryText
    }
    SKText {
        anchors.verticalCenter: parent.verticalCenter
        text: line.versionLine
        size: 11
        color: SKColors.secondaryText
    }
}
