import QtQuick
import SettingsKit

// The list of sections with the footer under it. Selecting asks through `activated`; the owner's
// binding of `currentIndex` decides what is selected.
Rectangle {
    id: sidebar

    property var sections: []
    property int currentIndex: 0
    property string label
    property alias footer: footerItem
    signal activated(int index)

    function select(index) {
        if (index >= 0 && index < sections.length && index !== currentIndex) sidebar.activated(index);
    }

    color: SKColors.sidebar

    ListView {
        id: list
        objectName: "sectionList"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerItem.top
        anchors.topMargin: 54
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 8
        spacing: 2
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: sidebar.sections
        currentIndex: sidebar.currentIndex
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: false
        focus: true
        activeFocusOnTab: true

        Accessible.role: Accessible.List
        Accessible.name: sidebar.label
        Accessible.focusable: true

        // Every one of these keys counts as handled, even where it changes nothing.
        Keys.onPressed: event => {
            switch (event.key) {
            case Qt.Key_Up: sidebar.select(sidebar.currentIndex - 1); break;
            case Qt.Key_Down: sidebar.select(sidebar.currentIndex + 1); break;
            case Qt.Key_Home: sidebar.select(0); break;
            case Qt.Key_End: sidebar.select(sidebar.sections.length - 1); break;
            default: return;
            }
            event.accepted = true;
        }

        delegate: SKNavRow {
            required property var modelData
            required property int index
            width: ListView.view.width
            title: modelData.title
            symbol: modelData.symbol
            selected: index === sidebar.currentIndex
            onClicked: {
                list.forceActiveFocus();
                sidebar.select(index);
            }
        }
    }

    SKFooter {
        id: footerItem
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 12
    }
}
