import QtQuick
import QtQuick.Layouts
import SettingsKit
import Vazud

// The updates group of the General page: the daily check, the running version or the build that is
// available, the button that checks now or installs it, and what the check sends.
SKGroup {
    id: group

    required property UpdateSettingsSection model

    title: model.header
    footer: [model.footnote]

    SKToggleRow {
        title: group.model.switchTitle
        checked: group.model.checksAutomatically
        onToggled: on => group.model.checksAutomatically = on
    }
    SKFreeRow {
        RowLayout {
            width: parent.width
            spacing: 8

            SKText {
                objectName: "updateStatus"
                Layout.fillWidth: true
                text: group.model.hasUpdate ? group.model.availableText : group.model.status
                size: 13
                color: group.model.hasUpdate ? SKColors.text : SKColors.secondaryText
                wrapMode: Text.Wrap
            }
            // A small spinner while a check runs.
            Item {
                id: spinner
                visible: !group.model.hasUpdate && group.model.isChecking
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                Accessible.ignored: true

                Repeater {
                    model: 8
                    Rectangle {
                        required property int index
                        width: 3
                        height: 3
                        radius: 1.5
                        color: SKColors.secondaryText
                        opacity: 0.25 + 0.75 * index / 7
                        x: 6.5 + 6.5 * Math.cos(index * Math.PI / 4)
                        y: 6.5 + 6.5 * Math.sin(index * Math.PI / 4)
                    }
                }
                RotationAnimation on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: spinner.visible && !SKColors.reduceMotion
                }
            }
            SKButton {
                visible: !group.model.hasUpdate
                enabled: !group.model.isChecking
                title: group.model.checkTitle
                onClicked: group.model.checkNow()
            }
            SKButton {
                visible: group.model.hasUpdate
                title: group.model.installTitle
                onClicked: group.model.install()
            }
        }
    }
}
