import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import SettingsKit
import Vazud

// The OpenAI page: the key field, the outcome of the last action, Remove, Test Key and Save (the
// default button: Return anywhere on the page saves), and the link to OpenAI's key page.
SKPage {
    id: page

    required property OpenAISettings model

    Keys.onReturnPressed: if (page.model.canSave) page.model.save()
    Keys.onEnterPressed: if (page.model.canSave) page.model.save()

    SKGroup {
        title: page.model.sectionTitle
        footer: [page.model.footer]

        SKRow {
            title: page.model.keyTitle
            sub: page.model.keySub

            // Qt 6.4's AT-SPI bridge drops the name of a password field, so a screen reader would
            // announce a nameless "password text": the group around it carries the row's label.
            Item {
                implicitWidth: 220
                implicitHeight: keyField.implicitHeight
                Accessible.role: Accessible.Grouping
                Accessible.name: page.model.keyTitle

                TextField {
                    id: keyField
                    objectName: "keyField"
                    anchors.fill: parent
                    echoMode: TextInput.Password
                    placeholderText: page.model.placeholder
                    text: page.model.entry
                    font.family: SKLayout.fontFamily
                    font.pixelSize: 13
                    color: SKColors.text
                    placeholderTextColor: SKColors.secondaryText
                    selectionColor: SKColors.accent
                    selectedTextColor: SKColors.onAccent
                    activeFocusOnTab: true
                    // Also when the text is set from outside the keyboard.
                    onTextChanged: page.model.entry = text
                    onAccepted: page.model.save()
                    Accessible.name: page.model.keyTitle
                    Accessible.description: page.model.placeholder
                    Accessible.passwordEdit: true

                    background: Rectangle {
                        implicitHeight: 26
                        radius: 6
                        color: SKColors.surface
                        border.color: keyField.activeFocus ? SKColors.accent : SKColors.border
                        border.width: keyField.activeFocus ? 2 : 1
                    }
                }
            }
        }

        SKFreeRow {
            RowLayout {
                width: parent.width
                spacing: 8

                SKText {
                    objectName: "keyResult"
                    text: page.model.result
                    visible: text !== ""
                    size: 12
                    color: page.model.resultIsProblem ? SKColors.danger : SKColors.secondaryText
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Item {
                    Layout.fillWidth: true
                    visible: page.model.result === ""
                }
                SKButton {
                    title: page.model.removeTitle
                    enabled: page.model.canRemove
                    onClicked: page.model.remove()
                }
                SKButton {
                    title: page.model.testTitle
                    enabled: page.model.canTest
                    onClicked: page.model.test()
                }
                SKButton {
                    title: page.model.saveTitle
                    enabled: page.model.canSave
                    onClicked: page.model.save()
                }
            }
        }

        SKLinkRow {
            title: page.model.getKeyTitle
            symbol: page.model.getKeySymbol
            onClicked: page.model.openKeysPage()
        }
    }
}
