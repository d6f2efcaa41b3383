import QtQuick
import SettingsKit
import Vazud

// The progress window of an update: the app's icon, the title, what is happening, a bar, and the one
// button the step allows (Cancel on Esc, Restart Vazud on Return).
Rectangle {
    id: root

    required property SelfUpdateWindow model

    readonly property bool cancellable: model.button === SelfUpdateWindow.Cancel
    readonly property bool restartable: model.button === SelfUpdateWindow.Restart

    implicitWidth: 380
    implicitHeight: 150
    color: SKColors.background

    Shortcut {
        sequence: "Escape"
        enabled: root.cancellable
        onActivated: root.model.cancel()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: root.restartable
        onActivated: root.model.restart()
    }

    Image {
        id: icon
        x: 20
        y: 20
        width: 52
        height: 52
        sourceSize: Qt.size(104, 104)
        source: "qrc:/icons/quiblo-vazud.svg"
        Accessible.ignored: true
    }

    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 18
        spacing: 6

        SKText {
            width: parent.width
            text: root.model.title
            size: 15
            font.weight: Font.DemiBold
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
        }
        SKText {
            objectName: "status"
            width: parent.width
            text: root.model.statusText
            size: 13
            color: SKColors.secondaryText
            wrapMode: Text.Wrap
            maximumLineCount: 2
        }
        Item {
            width: 1
            height: 2
        }
        // The bar: a filled share while the size is known, a sliding stripe while it is not.
        Item {
            id: bar
            objectName: "progressBar"

            readonly property bool determinate: root.model.bar === SelfUpdateWindow.Determinate
            readonly property bool indeterminate: root.model.bar === SelfUpdateWindow.Indeterminate
            // The filled share in percent.
            readonly property real value: determinate ? Math.min(Math.max(root.model.fraction, 0), 1) * 100 : 0

            width: parent.width
            height: 6
            visible: determinate || indeterminate
            clip: true

            Accessible.role: Accessible.ProgressBar
            Accessible.name: root.model.statusText
            // Qt Quick 6.4 gives a progress bar no value to assistive technology: the share goes in the
            // description.
            Accessible.description: root.model.percentText
            // An amount that cannot be told yet, as AT-SPI's "indeterminate" state.
            Accessible.checkStateMixed: indeterminate

            Rectangle {
                anchors.fill: parent
                radius: 3
                color: SKColors.switchOff
            }
            Rectangle {
                id: fill
                height: parent.height
                radius: 3
                color: SKColors.accent
                width: bar.determinate ? bar.width * bar.value / 100 : bar.width / 3
                x: bar.determinate ? 0 : (SKColors.reduceMotion ? bar.width / 3 : slide.x)
            }
            // The stripe's position while it slides; still when motion is reduced.
            QtObject {
                id: slide
                property real x: 0
            }
            NumberAnimation {
                target: slide
                property: "x"
                from: -bar.width / 3
                to: bar.width
                duration: 1400
                loops: Animation.Infinite
                running: bar.indeterminate && bar.visible && !SKColors.reduceMotion
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 8

        SKButton {
            objectName: "cancelButton"
            visible: root.cancellable
            title: root.model.cancelTitle
            onClicked: root.model.cancel()
        }
        SKButton {
            objectName: "restartButton"
            visible: root.restartable
            title: root.model.restartTitle
            onClicked: root.model.restart()
        }
    }
}
