import QtQuick
import QtQuick.Controls.Basic
import Vazud

// The floating capsule: a pill with the icon and the level bars while listening, a card with the
// words, or an error card with its buttons.
Item {
    id: root

    required property CapsuleModel capsule
    // The controller: style values, read weakly (null once it is gone).
    property QtObject controller: null

    property string listeningText
    property string copyText
    property string settingsText
    property string closeText
    property url iconLight
    property url iconDark

    signal copyClicked
    signal settingsClicked
    signal closeClicked

    readonly property color accent: controller ? controller.accentColor : "#155D87"
    readonly property color accentText: controller ? controller.accentTextColor : "#125279"
    readonly property bool dark: controller ? controller.dark : false
    readonly property bool reduceMotion: controller ? controller.reduceMotion : false

    readonly property bool finishing: capsule.phase === CapsuleModel.Phase.finishing
    readonly property bool isError: capsule.phase === CapsuleModel.Phase.error
    readonly property bool isCard: capsule.isCard

    // The height the panel needs at its width. Summed from the parts rather than read from the
    // column, which learns its height only when the window is next polished.
    readonly property real fittingHeight: isCard ? card.contentHeight + 24 : 44

    readonly property color primary: dark ? "#ffffff" : "#000000"
    readonly property color textColor: dark ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(0, 0, 0, 0.85)
    readonly property string targetLabel: "\u2192 " + capsule.targetNativeName

    component Icon: Item {
        width: 20
        height: 20
        Accessible.ignored: true

        readonly property url source: root.dark ? root.iconDark : root.iconLight
        readonly property var levels: root.capsule.levels

        scale: root.reduceMotion || levels.length === 0 ? 1 : 1 + 0.12 * levels[levels.length - 1]

        Image {
            anchors.fill: parent
            visible: parent.source.toString() !== ""
            source: parent.source
            sourceSize: Qt.size(40, 40)
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        // Without any icon the capsule still shows a mark that pulses with the voice.
        Rectangle {
            anchors.centerIn: parent
            visible: parent.source.toString() === ""
            width: 14
            height: 14
            radius: 7
            color: root.accent
        }
    }

    component TargetLabel: Text {
        visible: root.capsule.translating
        text: root.targetLabel
        textFormat: Text.PlainText
        color: root.accentText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    component CardButton: Button {
        id: button
        font.pixelSize: 11
        topPadding: 3
        bottomPadding: 3
        leftPadding: 9
        rightPadding: 9
        focusPolicy: Qt.NoFocus
        // Qt 6.4's Button offers the press action to assistive technology without clicking: a screen
        // reader could not use the card otherwise.
        Accessible.onPressAction: button.clicked()
        contentItem: Text {
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            color: root.textColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            implicitHeight: 22
            radius: 5
            color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, button.down ? 0.22 : (button.hovered ? 0.14 : 0.08))
            border.width: 1
            border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.15)
        }
    }

    Rectangle {
        id: background
        anchors.centerIn: parent
        width: root.isCard ? 380 : 200
        height: root.isCard ? Math.max(root.height, 44) : 44
        radius: root.isCard ? 16 : 22
        color: root.dark ? Qt.rgba(0.16, 0.16, 0.17, 0.9) : Qt.rgba(0.97, 0.97, 0.97, 0.9)
        border.width: 1
        border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.12)

        Row {
            id: pill
            visible: !root.isCard
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: root.listeningText

            Icon {
                anchors.verticalCenter: parent.verticalCenter
            }
            LevelBars {
                anchors.verticalCenter: parent.verticalCenter
                levels: root.capsule.levels
                finishing: root.finishing
                reduceMotion: root.reduceMotion
                color: root.accent
                Accessible.ignored: true
            }
            TargetLabel {
                anchors.verticalCenter: parent.verticalCenter
                // What is left of the 200 px after the padding, the icon and the bars.
                width: 200 - 28 - pill.spacing * 2 - 20 - 60
                Accessible.ignored: true
            }
        }

        Item {
            id: card
            objectName: "card"
            visible: root.isCard
            width: 380
            height: parent.height

            readonly property real contentHeight: {
                let height = firstRow.height;
                for (const part of [buttons, words, translation])
                    if (part.visible)
                        height += content.spacing + part.height;
                return height;
            }

            Column {
                id: content
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 10

                Item {
                    id: firstRow
                    width: parent.width
                    height: Math.max(20, root.isError ? message.implicitHeight : 24)

                    Icon {
                        id: cardIcon
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: message
                        objectName: "message"
                        visible: root.isError
                        anchors.left: cardIcon.right
                        anchors.leftMargin: 8
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.capsule.problemMessage
                        // Server text: never markup, and never taller than the card should get.
                        textFormat: Text.PlainText
                        maximumLineCount: 6
                        elide: Text.ElideRight
                        // Read out by screen readers: the card says what went wrong only here.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: root.textColor
                        font.pixelSize: 12
                        wrapMode: Text.Wrap
                    }
                    LevelBars {
                        visible: !root.isError
                        anchors.left: cardIcon.right
                        anchors.leftMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        levels: root.capsule.levels
                        finishing: root.finishing
                        reduceMotion: root.reduceMotion
                        color: root.accent
                    }
                    TargetLabel {
                        visible: !root.isError && root.capsule.translating
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, parent.width - 20 - 8 - 60 - 8)
                    }
                }

                Row {
                    id: buttons
                    visible: root.isError
                    x: parent.width - width
                    height: closeButton.implicitHeight
                    spacing: 8

                    CardButton {
                        objectName: "copyButton"
                        visible: root.capsule.textToCopy.length > 0
                        text: root.copyText
                        onClicked: root.copyClicked()
                    }
                    CardButton {
                        objectName: "settingsButton"
                        visible: root.capsule.offersSettings
                        text: root.settingsText
                        onClicked: root.settingsClicked()
                    }
                    CardButton {
                        id: closeButton
                        objectName: "closeButton"
                        text: root.closeText
                        onClicked: root.closeClicked()
                    }
                }

                Text {
                    id: words
                    objectName: "words"
                    visible: !root.isError && root.capsule.words.length > 0
                    width: parent.width
                    text: root.capsule.lastLines(root.capsule.words, 90)
                    textFormat: Text.PlainText
                    color: root.textColor
                    font.pixelSize: 13
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    id: translation
                    objectName: "translation"
                    visible: !root.isError && root.capsule.translation.length > 0
                    width: parent.width
                    text: root.capsule.lastLines(root.capsule.translation, 90)
                    textFormat: Text.PlainText
                    color: root.accentText
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }

    Shortcut {
        sequence: "Esc"
        enabled: root.isError
        onActivated: root.closeClicked()
    }
}
