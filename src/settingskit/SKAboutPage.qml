import QtQuick
import SettingsKit

// The settings window's about page, fed with plain values by its model.
SKPage {
    id: about

    property url icon
    property string name
    property string versionLine
    property string description
    property string linksTitle
    // [{title, symbol}] in order; `linkActivated` gives the index of the one pressed.
    property var links: []
    property string privacyTitle
    property string privacyHeadline
    property string privacyText
    property string privacyLinkTitle
    property string privacyLinkSymbol: "arrow.up.right"
    property var legal: []

    signal linkActivated(int index)
    signal privacyLinkActivated()

    Row {
        spacing: 16

        Image {
            width: 84
            height: 84
            sourceSize: Qt.size(168, 168)
            source: about.icon
            Accessible.ignored: true
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            SKText {
                text: about.name
                size: 22
                font.weight: Font.Bold
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            TextEdit {
                text: about.versionLine
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                font.family: SKLayout.fontFamily
                font.pixelSize: 13
                color: SKColors.secondaryText
                selectionColor: SKColors.accent
                selectedTextColor: SKColors.onAccent
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            SKSecondaryText {
                width: Math.min(440, implicitWidth, about.width - 20 - 14 - 84 - 16)
                text: about.description
                size: 13.5
            }
        }
    }

    SKGroup {
        title: about.linksTitle

        Repeater {
            model: about.links
            SKLinkRow {
                required property var modelData
                required property int index
                title: modelData.title
                symbol: modelData.symbol || ""
                onClicked: about.linkActivated(index)
            }
        }
    }

    SKGroup {
        title: about.privacyTitle

        SKFreeRow {
            SKText {
                width: parent.width
                text: about.privacyHeadline
                wrapMode: Text.Wrap
            }
            SKSecondaryText {
                text: about.privacyText
                size: 13
            }
        }
        SKLinkRow {
            title: about.privacyLinkTitle
            symbol: about.privacyLinkSymbol
            onClicked: about.privacyLinkActivated()
        }
    }

    Column {
        width: parent.width
        spacing: 2
        opacity: 0.85

        Repeater {
            model: about.legal
            SKSecondaryText {
                text: modelData
                size: 11
            }
        }
    }
}
