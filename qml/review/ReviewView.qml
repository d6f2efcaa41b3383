import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SettingsKit
import Vazud

// The review window: the form (stars, name, text, what the website said) until this installation has
// sent its review, then the done view. As tall as what it shows. Esc cancels; Return sends (or closes
// the done view), except inside the review text, where it starts a new line as in any editor.
Rectangle {
    id: root

    required property ReviewWindowModel model
    // How text links behave (pressed opacity, pointer, underline); their colour is the kit's accent.
    required property var linkStyle

    readonly property real inset: 20
    // Stars and warnings; deep enough on the light background to stand out from it.
    readonly property color orange: SKColors.dark ? "#FF9F0A" : "#D26A00"

    function activateDefault() {
        if (root.model.reviewSent)
            root.model.close();
        else if (root.model.canSend)
            root.model.send();
    }

    width: 460
    implicitWidth: 460
    height: implicitHeight
    implicitHeight: Math.ceil((root.model.reviewSent ? done.implicitHeight : form.implicitHeight) + 2 * inset)
    color: SKColors.background
    focus: true

    Keys.onEscapePressed: root.model.close()
    Keys.onReturnPressed: root.activateDefault()
    Keys.onEnterPressed: root.activateDefault()

    Connections {
        target: root.model
        // The form's controls go away with it; the keys still reach the window.
        function onReviewSentChanged() {
            if (root.model.reviewSent) doneButton.forceActiveFocus();
        }
    }

    component FieldLabel: SKText {
        size: 13
        font.weight: Font.DemiBold
    }

    Column {
        id: form

        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: 14
        visible: !root.model.reviewSent

        Row {
            spacing: 14

            Image {
                width: 56
                height: 56
                sourceSize: Qt.size(112, 112)
                source: "qrc:/icons/quiblo-vazud.svg"
                Accessible.ignored: true
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: form.width - 56 - 14
                spacing: 2

                SKText {
                    text: root.model.title
                    size: 17
                    font.weight: Font.Bold
                    Accessible.role: Accessible.Heading
                }
                SKSecondaryText {
                    text: root.model.subtitle
                }
            }
        }

        StarRating {
            rating: root.model.rating
            label: root.model.ratingLabel
            valueText: root.model.ratingText
            tipFor: number => root.model.starText(number)
            filledColor: root.orange
            onChosen: number => root.model.rating = number
            onIncreased: root.model.increment()
            onDecreased: root.model.decrement()
        }

        Column {
            width: form.width
            spacing: 6

            FieldLabel { text: root.model.nameLabel }
            TextField {
                id: nameField
                width: parent.width
                focus: true
                text: root.model.name
                placeholderText: root.model.namePlaceholder
                font.family: SKLayout.fontFamily
                font.pixelSize: 13
                color: SKColors.text
                placeholderTextColor: SKColors.secondaryText
                selectionColor: SKColors.accent
                selectedTextColor: SKColors.onAccent
                selectByMouse: true
                activeFocusOnTab: true
                onTextChanged: root.model.name = text
                Accessible.name: root.model.nameLabel
                Accessible.description: root.model.namePlaceholder

                background: Rectangle {
                    implicitHeight: 28
                    radius: 6
                    color: SKColors.surface
                    border.color: nameField.activeFocus ? SKColors.accent : SKColors.border
                    border.width: nameField.activeFocus ? 2 : 1
                }
            }
        }

        Column {
            width: form.width
            spacing: 6

            FieldLabel { text: root.model.textLabel }
            Rectangle {
                width: parent.width
                height: 140
                radius: 6
                color: SKColors.surface
                border.color: editor.activeFocus ? SKColors.accent : SKColors.border
                border.width: editor.activeFocus ? 2 : 1

                ScrollView {
                    anchors.fill: parent
                    anchors.margins: 2

                    TextArea {
                        id: editor
                        text: root.model.text
                        placeholderText: root.model.textPlaceholder
                        wrapMode: TextEdit.Wrap
                        font.family: SKLayout.fontFamily
                        font.pixelSize: 13
                        color: SKColors.text
                        placeholderTextColor: SKColors.secondaryText
                        selectionColor: SKColors.accent
                        selectedTextColor: SKColors.onAccent
                        selectByMouse: true
                        activeFocusOnTab: true
                        background: null
                        onTextChanged: root.model.text = text
                        // Tab moves on, as everywhere else in the window; a tab character has no place
                        // in a review.
                        Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                        Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                        Accessible.name: root.model.textLabel
                        Accessible.description: root.model.textPlaceholder
                    }
                }
            }
            Item {
                width: parent.width
                implicitHeight: Math.max(hint.implicitHeight, counter.implicitHeight)

                SKText {
                    id: hint
                    text: root.model.hint
                    size: 12
                    color: SKColors.secondaryText
                    visible: text !== ""
                }
                SKText {
                    id: counter
                    anchors.right: parent.right
                    // Wide enough for the longest count, so that the digits stay put as they change.
                    width: Math.max(implicitWidth, widest.implicitWidth)
                    horizontalAlignment: Text.AlignRight
                    text: root.model.counter
                    size: 12
                    color: root.model.counterTooLong ? SKColors.danger : SKColors.secondaryText
                }
                SKText {
                    id: widest
                    text: "8888 / 800"
                    size: 12
                    visible: false
                }
            }
        }

        SKSecondaryText {
            text: root.model.note
            size: 12
        }

        Item {
            implicitWidth: Math.ceil(linkText.implicitWidth)
            implicitHeight: Math.ceil(linkText.implicitHeight)
            activeFocusOnTab: true

            Accessible.role: Accessible.Link
            Accessible.name: root.model.howReviewsWorkTitle
            Accessible.focusable: true
            Accessible.onPressAction: root.model.openHowReviewsWork()
            Keys.onSpacePressed: root.model.openHowReviewsWork()
            Keys.onReturnPressed: root.model.openHowReviewsWork()
            Keys.onEnterPressed: root.model.openHowReviewsWork()

            SKText {
                id: linkText
                text: root.model.howReviewsWorkTitle
                size: 12
                color: SKColors.accent
                opacity: linkArea.pressed ? root.linkStyle.pressedOpacity : 1
                font.underline: root.linkStyle.underline || parent.activeFocus
                Accessible.ignored: true
            }
            MouseArea {
                id: linkArea
                anchors.fill: parent
                cursorShape: root.linkStyle.cursorShape
                onClicked: root.model.openHowReviewsWork()
            }
        }

        RowLayout {
            width: form.width
            spacing: 8
            visible: root.model.message !== ""

            WarningSign {
                color: root.orange
                markColor: SKColors.background
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 1
            }
            SKText {
                objectName: "reviewMessage"
                text: root.model.message
                size: 13
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        RowLayout {
            width: form.width
            spacing: 10

            Item { Layout.fillWidth: true }
            BusyIndicator {
                running: root.model.isSending
                visible: running
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                Accessible.name: root.model.sendTitle
            }
            SKButton {
                title: root.model.cancelTitle
                onClicked: root.model.close()
            }
            SKButton {
                title: root.model.sendTitle
                enabled: root.model.canSend
                onClicked: root.model.send()
            }
        }
    }

    Column {
        id: done

        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: 10
        visible: root.model.reviewSent

        Item { width: 1; height: 6 }
        CheckCircle {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 56
            color: SKColors.accent
            markColor: SKColors.onAccent
        }
        SKText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, implicitWidth)
            text: root.model.doneTitle
            size: 17
            font.weight: Font.Bold
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
        }
        SKSecondaryText {
            text: root.model.doneText
            horizontalAlignment: Text.AlignHCenter
        }
        Item { width: 1; height: 6 }
        SKButton {
            id: doneButton
            anchors.right: parent.right
            title: root.model.doneButtonTitle
            onClicked: root.model.close()
        }
    }
}
