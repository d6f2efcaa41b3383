import QtQuick
import QtQuick.Controls.Basic
import SettingsKit
import Vazud

// The translate page: the language translations are typed in.
SKPage {
    id: page

    required property TranslateSettings model

    SKGroup {
        footer: [page.model.intoNote, page.model.note]

        SKRow {
            title: page.model.title

            ComboBox {
                id: picker
                objectName: "targetPicker"
                model: page.model.languages
                textRole: "name"
                valueRole: "code"
                currentIndex: page.model.currentIndex
                font.family: SKLayout.fontFamily
                font.pixelSize: 13
                implicitContentWidthPolicy: ComboBox.WidestText
                onActivated: index => page.model.currentIndex = index
                Accessible.name: page.model.title
                Accessible.onPressAction: picker.popup.open()

                background: Rectangle {
                    implicitWidth: 120
                    implicitHeight: 26
                    radius: 6
                    color: SKColors.surface
                    border.color: picker.activeFocus ? SKColors.accent : SKColors.border
                    border.width: picker.activeFocus ? 2 : 1
                }
                contentItem: SKText {
                    leftPadding: 10
                    text: picker.displayText
                    size: 13
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                delegate: ItemDelegate {
                    id: choice
                    required property var modelData
                    required property int index
                    width: picker.width
                    text: modelData.name
                    font: picker.font
                    highlighted: picker.highlightedIndex === index
                    Accessible.name: modelData.name
                    Accessible.description: modelData.code
                    Accessible.onPressAction: choice.choose()

                    function choose() {
                        page.model.currentIndex = index;
                        picker.popup.close();
                    }
                }
            }
        }
    }
}
