import QtQuick
import SettingsKit
import Vazud

// The settings window's root: the shell with the five sections and the page of the selected one. The
// page is built anew on every change of section, so that what a page holds for the moment (a typed key,
// a message) starts fresh each time.
SKShell {
    id: root

    required property SettingsWindow settings

    sections: settings.sections
    currentIndex: settings.sections.findIndex(s => s.section === settings.section)
    sidebarLabel: settings.sidebarLabel
    closeText: settings.closeText
    linkTitle: settings.coffeeTitle
    linkURL: settings.coffeeURL
    appName: settings.appName
    versionLine: settings.versionLine
    appIcon: settings.appIcon

    onActivated: index => root.settings.section = root.settings.sections[index].section

    NoticeBanner {
        id: notice
        width: parent.width
        visible: text !== ""
        text: root.settings.notice
        dismissText: root.settings.dismissText
        onDismissed: root.settings.dismissNotice()
    }

    Loader {
        objectName: "pageLoader"
        anchors.top: notice.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        sourceComponent: {
            switch (root.settings.section) {
            case SettingsSection.SettingsSection.translate: return translatePage;
            case SettingsSection.SettingsSection.openAI: return openAIPage;
            case SettingsSection.SettingsSection.privacy: return privacyPage;
            case SettingsSection.SettingsSection.about: return aboutPage;
            default: return generalPage;
            }
        }
    }

    Component {
        id: generalPage
        GeneralPage {
            id: page
            model: root.settings.makeGeneralSettings(page)
            settings: root.settings
        }
    }
    Component {
        id: translatePage
        TranslatePage { model: root.settings.translate }
    }
    Component {
        id: openAIPage
        OpenAIPage {
            id: page
            model: root.settings.makeOpenAISettings(page)
        }
    }
    Component {
        id: privacyPage
        PrivacyPage {
            model: root.settings.privacy
            installCount: root.settings.installCount
        }
    }
    Component {
        id: aboutPage
        AboutPage {
            model: root.settings.about
            icon: root.settings.appIcon
        }
    }
}
