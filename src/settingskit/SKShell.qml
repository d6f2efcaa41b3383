import QtQuick
import SettingsKit

// The settings window's layout: the sidebar, a hairline, and the page column with its header.
// `activated` asks for another section and `closeRequested` for closing; the owner decides.
Rectangle {
    id: shell

    // [{title, symbol}] in sidebar order.
    property var sections: []
    property int currentIndex: 0
    property string sidebarLabel
    property string closeText
    property string linkTitle
    property string linkURL
    property string linkSymbol: "mug"
    property string appName
    property string versionLine
    property url appIcon
    default property alias page: pageSlot.data
    readonly property string title: currentIndex >= 0 && currentIndex < sections.length
                                    ? sections[currentIndex].title : ""
    readonly property int sidebarWidth: SKLayout.sidebarWidth(sections.map(section => section.title), linkTitle,
                                                              appName, versionLine)

    signal activated(int index)
    signal closeRequested()

    color: SKColors.background

    SKSidebar {
        id: sidebar
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: shell.sidebarWidth - 1
        sections: shell.sections
        currentIndex: shell.currentIndex
        label: shell.sidebarLabel
        footer.linkTitle: shell.linkTitle
        footer.linkURL: shell.linkURL
        footer.linkSymbol: shell.linkSymbol
        footer.appName: shell.appName
        footer.versionLine: shell.versionLine
        footer.appIcon: shell.appIcon
        onActivated: index => shell.activated(index)
    }

    Rectangle {
        x: sidebar.width
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: SKColors.border
        Accessible.ignored: true
    }

    Item {
        id: pageColumn
        x: shell.sidebarWidth
        width: shell.width - x
        height: shell.height

        SKHeader {
            id: header
            width: parent.width
            title: shell.title
            closeText: shell.closeText
            onCloseRequested: shell.closeRequested()
        }

        Item {
            id: pageSlot
            anchors.top: header.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }
}
