import QtQuick
import SettingsKit
import QtQuick.Controls.Basic

// The sidebar's link to the maker's coffee page; opens it in the default browser.
Item {
    id: link

    property string title
    property string url
    property string symbol: "mug"

    function open() {
        if (url !== "") Qt.openUrlExternally(url);
    }

    width: parent ? parent.width : implicitWidth
    implicitWidth: content.implicitWidth + 16
    implicitHeight: Math.max(30, content.implicitHeight)
    activeFocusOnTab: true

    Accessible.role: Accessible.Link
    Accessible.name: title
    Accessible.description: url
    Accessible.focusable: true
    Accessible.onPressAction: open()

    Keys.onSpacePressed: open()
    Keys.onReturnPressed: open()
    Keys.onEnterPressed: open()

    Row {
        id: content
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        SKSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: link.symbol
            size: 16
            lineWidth: 1.13
            color: SKColors.accent
        }
        SKText {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, link.width - 16 - 22)
            text: link.title
            size: 12
            color: SKColors.accent
            elide: Text.ElideRight
            font.underline: area.containsMouse || link.activeFocus
            // The control itself carries the name.
            Accessible.ignored: true
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: link.open()
    }

    ToolTip.text: url
    ToolTip.visible: area.containsMouse && url !== ""
    ToolTip.delay: 700
}
