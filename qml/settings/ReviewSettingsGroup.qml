import QtQuick
import SettingsKit
import Vazud

// The General page's review group: the way to the review window until this installation has sent its
// review, then a note that it has.
SKGroup {
    id: group

    required property ReviewSettingsSection model

    title: model.header
    footer: [model.footnote]

    SKFreeRow {
        Item {
            width: parent.width
            implicitHeight: group.model.reviewSent ? sent.implicitHeight : write.implicitHeight

            SKButton {
                id: write
                title: group.model.writeTitle
                visible: !group.model.reviewSent
                onClicked: group.model.writeReview()
            }
            Row {
                id: sent
                spacing: 6
                visible: group.model.reviewSent

                CheckCircle {
                    anchors.verticalCenter: parent.verticalCenter
                    color: SKColors.secondaryText
                    markColor: SKColors.surface
                }
                SKText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: group.model.sentTitle
                }
            }
        }
    }
}
