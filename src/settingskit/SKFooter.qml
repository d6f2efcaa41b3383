import QtQuick
import SettingsKit

// The sidebar's bottom area: the coffee link over the application line.
Column {
    id: footer

    property string linkTitle
    property string linkURL
    property string linkSymbol: "mug"
    property string appName
    property string versionLine
    property url appIcon

    spacing: 4

    SKCoffeeLink {
        width: footer.width
        title: footer.linkTitle
        url: footer.linkURL
        symbol: footer.linkSymbol
    }
    SKAppLine {
        x: 8
        appName: footer.appName
        versionLine: footer.versionLine
        appIcon: footer.appIcon
    }
}
