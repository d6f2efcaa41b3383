import QtQuick
import SettingsKit
import Vazud

// The translate page: the language translations are typed in.
SKPage {
    id: page

    required property TranslateSettings model

    SKGroup {
        footer: [page.model.intoNote, page.model.note]

        SKRow {
            title: page.model.title

            SKPopUp {
                objectName: "targetPicker"
                title: page.model.title
                model: page.model.languages
                textRole: "name"
                valueRole: "code"
                value: page.model.currentIndex >= 0 ? page.model.languages[page.model.currentIndex].code : ""
                onChosen: code => page.model.currentIndex = page.model.languages.findIndex(l => l.code === code)
            }
        }
    }
}
