import QtQuick
import QtQuick.Layouts
import SettingsKit
import Vazud

// The privacy page: what leaves the computer, what stays, what the maker's website never gets, and
// the installation count.
SKPage {
    id: page

    required property PrivacySettings model
    required property InstallCountSettingsSection installCount

    Repeater {
        model: [[page.model.sentTitle, page.model.sentText], [page.model.keptTitle, page.model.keptText],
                [page.model.websiteTitle, page.model.websiteText]]

        SKGroup {
            required property var modelData
            title: modelData[0]

            SKFreeRow {
                SKText {
                    width: parent.width
                    text: modelData[1]
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    SKGroup {
        footer: page.installCount.notes

        SKToggleRow {
            title: page.installCount.switchTitle
            checked: page.installCount.isOn
            onToggled: on => page.installCount.isOn = on
        }
        SKRow {
            title: page.installCount.installTitle

            TextEdit {
                anchors.verticalCenter: parent.verticalCenter
                text: page.installCount.install
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                font.family: "monospace"
                font.pixelSize: 13
                color: SKColors.secondaryText
                selectionColor: SKColors.accent
                selectedTextColor: SKColors.onAccent
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            SKButton {
                objectName: "copyButton"
                anchors.verticalCenter: parent.verticalCenter
                title: page.installCount.copyTitle
                onClicked: page.installCount.copy()
            }
        }
        SKFreeRow {
            Flow {
                width: parent.width
                spacing: 8

                SKButton {
                    title: page.installCount.reviewTitle
                    onClicked: page.installCount.writeReview()
                }
                SKButton {
                    title: page.installCount.suggestTitle
                    onClicked: page.installCount.suggestFeature()
                }
            }
        }
    }
}
