import QtQuick
import SettingsKit
import Vazud

// The general page.
SKPage {
    id: page

    required property SettingsWindow settings

    ReviewSettingsGroup { model: page.settings.review }
}
