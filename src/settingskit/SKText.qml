import QtQuick
import SettingsKit

// Text in the kit's font. Texts come from models and files, never markup.
Text {
    // Pixels; half sizes (12.5, 13.5) round to the nearest whole pixel, which is all a pixel size holds.
    property real size: 15
    font.family: SKLayout.fontFamily
    font.pixelSize: Math.round(size)
    color: SKColors.text
    textFormat: Text.PlainText
    // Screen readers read every text on a page, not only the controls.
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    Accessible.ignored: text === "" || !visible
}
