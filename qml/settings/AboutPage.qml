import QtQuick
import SettingsKit
import Vazud

// The about page: the app, its links (the review link only while this installation may review) and
// the privacy promise.
SKAboutPage {
    required property AboutContent model

    name: model.name
    versionLine: model.versionLine
    description: model.description
    linksTitle: model.linksTitle
    links: model.links
    privacyTitle: model.privacyTitle
    privacyHeadline: model.privacyHeadline
    privacyText: model.privacyText
    privacyLinkTitle: model.privacyLinkTitle
    privacyLinkSymbol: model.privacyLinkSymbol
    legal: model.legal === "" ? [] : model.legal.split("\n")

    onLinkActivated: index => model.activate(index)
    onPrivacyLinkActivated: model.openPrivacy()
}
