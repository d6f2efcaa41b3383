import QtQuick
import SettingsKit

// Secondary, wrapping text (sub-lines, group footers): its height follows the text, its width the
// parent's.
SKText {
    size: 13
    width: parent ? parent.width : implicitWidth
    color: SKColors.secondaryText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignLeft
}
