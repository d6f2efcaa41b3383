import QtQuick
import SettingsKit
import QtQuick.Layouts

// A row: the title (and sub-line) on the left, the control on the right. The control keeps its natural
// width; the label column gives way first, down to its minimum width.
Item {
    id: row

    property string title
    property string sub
    // A plain value shown as the control when the row has no control item of its own.
    property string detail
    default property alias control: controlSlot.data
    readonly property int labelMinWidth: SKLayout.labelMinWidth(title)

    width: parent ? parent.width : implicitWidth
    implicitWidth: layout.implicitWidth
    implicitHeight: Math.max(30, layout.implicitHeight) + 16

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        spacing: 0

        Column {
            id: label
            Layout.minimumWidth: row.labelMinWidth
            // A layout item that does not fill keeps its preferred width whatever the row's: the column
            // takes what its texts want, but no more than the control and the gap leave, so that a long
            // sub-line wraps before the control is pushed out of the row.
            Layout.preferredWidth: Math.max(row.labelMinWidth,
                                            Math.min(Math.max(titleText.implicitWidth,
                                                              subText.visible ? subText.implicitWidth : 0),
                                                     layout.width - 12 - controlSlot.implicitWidth
                                                     - (detailText.visible ? detailText.implicitWidth : 0)))
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft

            SKText {
                id: titleText
                width: label.width
                text: row.title
                wrapMode: Text.Wrap
            }
            SKSecondaryText {
                id: subText
                width: label.width
                size: 12.5
                text: row.sub
                visible: text !== ""
            }
        }

        Item {
            Layout.minimumWidth: 12
            Layout.fillWidth: true
        }

        SKText {
            id: detailText
            size: 13
            color: SKColors.secondaryText
            text: row.detail
            visible: text !== ""
            Layout.alignment: Qt.AlignVCenter
        }

        Row {
            id: controlSlot
            spacing: 8
            Layout.alignment: Qt.AlignVCenter
            Layout.minimumWidth: implicitWidth
        }
    }
}
