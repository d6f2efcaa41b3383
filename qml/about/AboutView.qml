import QtQuick
import SettingsKit
import Vazud

// The About window: the app's icon, name and version, what it does, the way to settings and the
// acknowledgements, the maker's links, the rights notice and the privacy policy. As large as its content.
Rectangle {
    id: root

    required property AboutContent model
    // How text links behave (pressed opacity, pointer, underline); their colour is the kit's accent,
    // which is the app's accent text colour.
    required property var linkStyle

    readonly property real inset: 32
    readonly property real calloutSize: 12
    readonly property real captionSize: 11

    // A text link in the accent colour; `button` makes it announce itself as a button (it opens a
    // window of the app rather than a page).
    component AccentLink: Item {
        id: link

        property string title
        property real size: root.calloutSize
        property bool button: false
        signal clicked()

        function activate() {
            if (enabled) link.clicked();
        }

        implicitWidth: Math.ceil(label.implicitWidth)
        implicitHeight: Math.ceil(label.implicitHeight)
        activeFocusOnTab: true

        Accessible.role: button ? Accessible.Button : Accessible.Link
        Accessible.name: title
        Accessible.focusable: true
        Accessible.onPressAction: activate()

        Keys.onSpacePressed: activate()
        Keys.onReturnPressed: activate()
        Keys.onEnterPressed: activate()

        SKText {
            id: label
            text: link.title
            size: link.size
            color: SKColors.accent
            opacity: area.pressed ? root.linkStyle.pressedOpacity : 1
            font.underline: root.linkStyle.underline || link.activeFocus
        }

        MouseArea {
            id: area
            anchors.fill: parent
            cursorShape: root.linkStyle.cursorShape
            onClicked: link.activate()
        }
    }

    width: 440
    implicitWidth: 440
    implicitHeight: stack.implicitHeight + 2 * 28
    color: SKColors.background

    Column {
        id: stack

        x: root.inset
        y: 28
        width: root.width - 2 * root.inset

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 128
            height: 128
            sourceSize: Qt.size(256, 256)
            source: "qrc:/icons/quiblo-vazud.svg"
            Accessible.ignored: true
        }
        Item { width: 1; height: 8 }
        SKText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.name
            size: 28
            font.weight: Font.Bold
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item { width: 1; height: 2 }
        TextEdit {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.versionLine
            readOnly: true
            selectByMouse: true
            textFormat: TextEdit.PlainText
            font.family: SKLayout.fontFamily
            font.pixelSize: root.calloutSize
            color: SKColors.secondaryText
            selectionColor: SKColors.accent
            selectedTextColor: SKColors.onAccent
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { width: 1; height: 10 }
        SKText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(340, implicitWidth)
            text: root.model.description
            size: 13
            color: SKColors.secondaryText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 10 }
        SKText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitWidth)
            text: root.model.familyLine
            size: root.calloutSize
            font.weight: Font.DemiBold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 20 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10

            SKButton {
                title: root.model.settingsTitle
                onClicked: root.model.showSettings()
            }
            SKButton {
                title: root.model.acknowledgementsTitle
                onClicked: root.model.showAcknowledgements()
            }
        }
        Item { width: 1; height: 14 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18

            Repeater {
                model: root.model.windowLinks

                AccentLink {
                    required property var modelData
                    required property int index
                    title: modelData.title
                    button: modelData.isButton
                    onClicked: root.model.activateWindowLink(index)
                }
            }
        }
        Item { width: 1; height: 14 }
        SKText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitWidth)
            text: root.model.legal
            size: root.captionSize
            color: SKColors.secondaryText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 6 }
        AccentLink {
            anchors.horizontalCenter: parent.horizontalCenter
            title: root.model.privacyLinkTitle
            size: root.captionSize
            onClicked: root.model.openPrivacy()
        }
    }
}
