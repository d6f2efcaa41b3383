import QtQuick
import SettingsKit

// A row whose control is a switch labelled by the row's title, read as one titled switch.
SKRow {
    id: row

    property bool checked
    signal toggled(bool checked)

    SKSwitch {
        title: row.title
        checked: row.checked
        Accessible.description: row.sub
        onToggled: on => row.toggled(on)
    }
}
