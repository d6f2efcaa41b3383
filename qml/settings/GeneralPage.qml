import QtQuick
import SettingsKit
import Vazud

// The general page.
SKPage {
    id: page

    required property SettingsWindow settings

    UpdateSettingsGroup { model: page.settings.updates }
}
