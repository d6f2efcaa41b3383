import QtQuick
import SettingsKit

// The general page.
SKPage {}
