import QtQuick
import SettingsKit

// The rounded box of a group: rows one under another with a hairline between every two of them.
Item {
    id: box

    default property alias rows: column.data
    // The rows being shown, in order; the hairlines sit under each of them but the last.
    property var shownRows: []

    width: parent ? parent.width : implicitWidth
    implicitWidth: column.implicitWidth + 24
    implicitHeight: column.implicitHeight

    function updateRows() {
        let shown = [];
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i];
            if (row.visible && row.height > 0) shown.push(row);
        }
        shownRows = shown;
    }

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: SKColors.surface
        border.color: SKColors.border
        border.width: 1
    }

    Column {
        id: column
        x: 12
        width: box.width - 24
        spacing: 1
        onPositioningComplete: box.updateRows()
    }

    Repeater {
        model: Math.max(0, box.shownRows.length - 1)
        SKSeparator {
            width: box.width
            y: box.shownRows[index].y + box.shownRows[index].height
        }
    }
}
