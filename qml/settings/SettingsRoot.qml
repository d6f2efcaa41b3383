import QtQuick
import QtQuick.Controls.Basic
import Vazud

// The settings window's root: the sidebar of sections, the header with the selected section's title
// and the Close button, and the page area.
Rectangle {
    id: root

    required property SettingsWindow settings

    signal closeRequested

    color: "#ffffff"

    ListView {
        id: sidebar

        width: 200
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        topMargin: 54
        leftMargin: 8
        rightMargin: 8
        spacing: 2
        focus: true
        activeFocusOnTab: true
        model: root.settings.sections
        currentIndex: root.settings.sections.findIndex(s => s.section === root.settings.section)

        Accessible.role: Accessible.List
        Accessible.name: root.settings.sidebarLabel

        function select(index) {
            if (index >= 0 && index < count)
                root.settings.section = root.settings.sections[index].section
        }

        Keys.onUpPressed: select(currentIndex - 1)
        Keys.onDownPressed: select(currentIndex + 1)
        Keys.onPressed: event => {
            if (event.key === Qt.Key_Home) {
                select(0)
                event.accepted = true
            } else if (event.key === Qt.Key_End) {
                select(count - 1)
                event.accepted = true
            }
        }

        delegate: Rectangle {
            id: row

            required property var modelData
            required property int index
            readonly property bool selected: modelData.section === root.settings.section

            width: ListView.view.width - 16
            height: 32
            radius: 8
            color: selected ? Qt.rgba(0.08, 0.36, 0.53, 0.16) : "transparent"

            Accessible.role: Accessible.ListItem
            Accessible.name: modelData.title
            Accessible.selectable: true
            Accessible.selected: selected
            Accessible.onPressAction: choose()

            function choose() {
                sidebar.forceActiveFocus()
                sidebar.select(index)
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                x: 8
                text: row.modelData.title
                font.pointSize: 14
                font.weight: row.selected ? Font.DemiBold : Font.Normal
                Accessible.ignored: true
            }

            MouseArea {
                anchors.fill: parent
                onClicked: row.choose()
            }
        }
    }

    Rectangle {
        id: separator

        anchors.left: sidebar.right
        width: 1
        height: parent.height
        color: "#d9d9d9"
        Accessible.ignored: true
    }

    Item {
        id: header

        anchors.left: separator.right
        anchors.right: parent.right
        height: 52

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 20
            anchors.verticalCenter: parent.verticalCenter
            text: root.settings.title
            font.pointSize: 17
            font.weight: Font.DemiBold
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }

        Button {
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            text: root.settings.closeText
            onClicked: root.closeRequested()
            // Qt 6.4's Button does not click on the accessibility press action by itself.
            Accessible.onPressAction: root.closeRequested()
        }
    }

    Item {
        id: page

        anchors.left: separator.right
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
    }
}
