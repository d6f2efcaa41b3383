import QtQuick
import SettingsKit

// A hairline across the full width between two rows of a box.
Rectangle {
    width: parent ? parent.width : 0
    height: 1
    color: SKColors.border
    Accessible.ignored: true
}
