import QtQuick
import SettingsKit
import Vazud

// The general page: permissions, shortcuts, dictation and appearance, then the groups of settings
// sync, updates and reviews. Every control writes its model, which stores the value and applies it to
// the running app at once.
SKPage {
    id: page

    required property GeneralSettings model
    required property SettingsWindow settings

    readonly property bool windowShown: Window.window !== null && Window.window.visible

    // The permissions are re-checked only while someone can see them.
    Binding {
        target: page.model
        property: "polling"
        value: page.windowShown && page.visible
    }
    // A microphone plugged in since the group was last shown appears when it is shown again: the page
    // is built anew for each visit of the section, and the window may be hidden and shown meanwhile.
    onWindowShownChanged: if (windowShown) page.model.reloadMicrophones()

    SKGroup {
        objectName: "permissionsGroup"
        title: page.model.permissionsTitle
        footer: [page.model.permissionsNote]

        Repeater {
            model: page.model.permissions

            SKRow {
                required property var modelData
                title: modelData.title
                sub: modelData.sub

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    visible: modelData.allowed

                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 15
                        height: 15
                        radius: 7.5
                        color: SKColors.secondaryText

                        SKSymbol {
                            anchors.centerIn: parent
                            name: "checkmark"
                            size: 11
                            lineWidth: 1.8
                            color: SKColors.surface
                        }
                    }
                    SKText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.model.allowedTitle
                        size: 13
                        color: SKColors.secondaryText
                        Accessible.description: modelData.title
                    }
                }
                SKButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !modelData.allowed
                    title: page.model.allowTitle
                    // Three buttons of the same title: each says what it is for.
                    Accessible.description: modelData.title
                    onClicked: page.model.allow(modelData.id)
                }
            }
        }
    }

    SKGroup {
        objectName: "shortcutsGroup"
        title: page.model.shortcutsTitle
        footer: [page.model.shortcutsNote]

        SKFreeRow {
            SKText {
                text: page.model.modeTitle
                size: 13
            }
            SKRadioGroup {
                objectName: "modePicker"
                title: page.model.modeTitle
                model: page.model.modes
                value: page.model.mode
                onChosen: value => page.model.mode = value
            }
            SKSecondaryText {
                text: page.model.modeNote
                size: 12
            }
        }
        SKRow {
            title: page.model.dictateTitle

            SKPopUp {
                objectName: "dictatePicker"
                title: page.model.dictateTitle
                model: page.model.dictateChoices
                value: page.model.dictateShortcut
                onChosen: value => page.model.dictateShortcut = value
            }
        }
        SKRow {
            title: page.model.translateTitle

            SKPopUp {
                objectName: "translatePicker"
                title: page.model.translateTitle
                model: page.model.translateChoices
                value: page.model.translateShortcut
                onChosen: value => page.model.translateShortcut = value
            }
        }
    }

    SKGroup {
        objectName: "dictationGroup"
        title: page.model.dictationTitle
        footer: page.model.showsRestartNote ? [page.model.finalPassNote, page.model.restartNote]
                                            : [page.model.finalPassNote]

        SKRow {
            title: page.model.microphoneTitle

            SKPopUp {
                objectName: "microphonePicker"
                title: page.model.microphoneTitle
                maximumWidth: 240
                model: page.model.microphones
                textRole: "name"
                valueRole: "id"
                value: page.model.microphone
                onChosen: value => page.model.microphone = value
            }
        }
        SKRow {
            title: page.model.spokenLanguageTitle
            sub: page.model.spokenLanguageNote

            SKPopUp {
                objectName: "spokenLanguagePicker"
                title: page.model.spokenLanguageTitle
                model: page.model.spokenLanguages
                textRole: "name"
                valueRole: "code"
                value: page.model.spokenLanguage
                onChosen: value => page.model.spokenLanguage = value
            }
        }
        SKToggleRow {
            title: page.model.showWordsTitle
            sub: page.model.showWordsNote
            checked: page.model.showWords
            onToggled: on => page.model.showWords = on
        }
        SKRow {
            title: page.model.languageTitle

            SKPopUp {
                objectName: "languagePicker"
                title: page.model.languageTitle
                model: page.model.languages
                textRole: "name"
                valueRole: "code"
                value: page.model.language
                onChosen: value => page.model.language = value
            }
        }
        SKToggleRow {
            title: page.model.startAtLoginTitle
            checked: page.model.startAtLogin
            onToggled: on => page.model.startAtLogin = on
        }
    }

    SKGroup {
        objectName: "appearanceGroup"

        SKRow {
            title: page.model.appearanceTitle

            SKSegmented {
                objectName: "appearancePicker"
                title: page.model.appearanceTitle
                model: page.model.appearances
                value: page.model.appearance
                onChosen: value => page.model.appearance = value
            }
        }
    }

    SyncSettingsGroup { model: page.settings.sync }
    UpdateSettingsGroup { model: page.settings.updates }
    ReviewSettingsGroup { model: page.settings.review }
}
