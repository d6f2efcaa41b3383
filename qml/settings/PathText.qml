import QtQuick
import QtQuick.Controls.Basic
import SettingsKit

// A folder path on one line: shortened in the middle, where a path says least, and shown whole in its
// tooltip and to assistive technology.
SKText {
    id: pathText

    // The whole path; `text` is what the line shows.
    property string path

    size: 13
    color: SKColors.secondaryText
    maximumLineCount: 1
    elide: Text.ElideMiddle
    horizontalAlignment: Text.AlignRight
    width: Math.min(implicitWidth, 220)
    Accessible.description: path

    HoverHandler {
        id: hover
    }

    ToolTip.text: path
    ToolTip.visible: path !== "" && hover.hovered
    ToolTip.delay: 700
}
