import QtQuick
import QtQuick.Controls.Basic
import SettingsKit
import Vazud

// The open-source software in the app: per component its name, licence, purpose and website, and the
// licence text of at most one of them.
Rectangle {
    id: root

    required property AcknowledgementsModel model
    // How text links behave; their colour is the kit's accent, the app's accent text colour.
    required property var linkStyle

    color: SKColors.background

    Flickable {
        id: scroller

        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: stack.implicitHeight + 2 * 20
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: stack

            x: 20
            y: 20
            width: scroller.width - 2 * 20
            spacing: 14

            SKSecondaryText {
                text: root.model.introduction
                size: 13
            }

            Repeater {
                model: root.model

                Column {
                    id: entry

                    required property int index
                    required property string name
                    required property string license
                    required property string purpose
                    required property string buttonTitle
                    required property bool licenseShown
                    required property string licenseText

                    width: stack.width
                    spacing: 6

                    Item {
                        width: parent.width
                        implicitHeight: Math.max(titles.implicitHeight, actions.implicitHeight)

                        Row {
                            id: titles
                            anchors.left: parent.left
                            anchors.right: actions.left
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 8

                            SKText {
                                id: nameText
                                text: entry.name
                                size: 15
                                font.weight: Font.DemiBold
                                elide: Text.ElideRight
                                width: Math.min(implicitWidth, titles.width)
                                Accessible.role: Accessible.Heading
                                Accessible.name: text
                            }
                            SKText {
                                anchors.baseline: nameText.baseline
                                text: entry.license
                                size: 13
                                color: SKColors.secondaryText
                                elide: Text.ElideRight
                                width: Math.max(0, Math.min(implicitWidth, titles.width - nameText.width - 8))
                            }
                        }
                        Row {
                            id: actions
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12

                            Item {
                                id: website
                                anchors.verticalCenter: parent.verticalCenter
                                implicitWidth: Math.ceil(websiteText.implicitWidth)
                                implicitHeight: Math.ceil(websiteText.implicitHeight)
                                activeFocusOnTab: true

                                Accessible.role: Accessible.Link
                                Accessible.name: root.model.websiteTitle
                                Accessible.description: entry.name
                                Accessible.focusable: true
                                Accessible.onPressAction: root.model.openWebsite(entry.index)

                                Keys.onSpacePressed: root.model.openWebsite(entry.index)
                                Keys.onReturnPressed: root.model.openWebsite(entry.index)

                                SKText {
                                    id: websiteText
                                    text: root.model.websiteTitle
                                    size: 13
                                    color: SKColors.accent
                                    opacity: websiteArea.pressed ? root.linkStyle.pressedOpacity : 1
                                    font.underline: root.linkStyle.underline || website.activeFocus
                                }
                                MouseArea {
                                    id: websiteArea
                                    anchors.fill: parent
                                    cursorShape: root.linkStyle.cursorShape
                                    onClicked: root.model.openWebsite(entry.index)
                                }
                            }
                            SKButton {
                                title: entry.buttonTitle
                                toolTip: entry.name
                                onClicked: root.model.toggle(entry.index)
                            }
                        }
                    }

                    SKSecondaryText {
                        text: entry.purpose
                        size: 13
                    }

                    Rectangle {
                        visible: entry.licenseShown
                        width: parent.width
                        height: visible ? licenseBody.implicitHeight + 2 * 10 : 0
                        radius: 6
                        color: SKColors.surface
                        border.width: 1
                        border.color: SKColors.border

                        TextEdit {
                            id: licenseBody
                            x: 10
                            y: 10
                            width: parent.width - 2 * 10
                            text: entry.licenseText
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font.family: "monospace"
                            font.pixelSize: 11
                            color: SKColors.text
                            selectionColor: SKColors.accent
                            selectedTextColor: SKColors.onAccent
                            Accessible.role: Accessible.EditableText
                            Accessible.name: entry.license
                            Accessible.readOnly: true
                        }
                    }

                    SKSeparator {}
                }
            }
        }
    }
}
