import QtQuick
import SettingsKit
import Vazud

// The general page.
SKPage {
    id: page

    required property SettingsWindow settings

    SyncSettingsGroup { model: page.settings.sync }
    ReviewSettingsGroup { model: page.settings.review }
}
