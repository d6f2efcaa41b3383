import QtQuick
import SettingsKit
import Vazud

// The general page.
SKPage {
    id: page

    required property SettingsWindow settings

    SyncSettingsGroup { model: page.settings.sync }
    UpdateSettingsGroup { model: page.settings.updates }
    ReviewSettingsGroup { model: page.settings.review }
}
