import QtQuick
import QtQuick.Layouts
import SettingsKit
import Vazud

// Settings sync on the general page: the switch and, while it is on, the folder and the status.
SKGroup {
    id: group

    // Null when the app runs without sync: the group is not shown.
    required property SyncSettingsModel model
    // The status counts the time since the last sync only while someone can see it.
    readonly property bool onScreen: visible && Window.window !== null && Window.window.visible

    visible: model !== null
    title: model ? model.title : ""
    footer: model ? model.footer : []

    onOnScreenChanged: if (model) model.showing = onScreen
    Component.onCompleted: if (model) model.showing = onScreen
    Component.onDestruction: if (model) model.showing = false

    SKToggleRow {
        title: group.model ? group.model.switchTitle : ""
        checked: group.model ? group.model.isOn : false
        onToggled: on => group.model.isOn = on
    }
    SKRow {
        visible: group.model ? group.model.isOn : false
        title: group.model ? group.model.folderTitle : ""

        PathText {
            anchors.verticalCenter: parent.verticalCenter
            text: group.model ? group.model.folderText : ""
            path: group.model ? group.model.folderPath : ""
        }
        SKButton {
            anchors.verticalCenter: parent.verticalCenter
            title: group.model ? group.model.chooseTitle : ""
            onClicked: group.model.changeFolder()
        }
    }
    SKFreeRow {
        visible: group.model ? group.model.isOn : false

        RowLayout {
            width: parent.width
            spacing: 12

            SKText {
                Layout.fillWidth: true
                size: 13
                text: group.model ? group.model.statusText : ""
                color: group.model && group.model.unreadable ? SKColors.danger : SKColors.secondaryText
                wrapMode: Text.Wrap
            }
            SKButton {
                title: group.model ? group.model.syncNowTitle : ""
                onClicked: group.model.syncNow()
            }
        }
    }
}
