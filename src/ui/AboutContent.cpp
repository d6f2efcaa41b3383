#include "AboutContent.h"

#include "AppVariant.h"
#include "Website.h"

#include <QVariantMap>

#include <utility>

using AboutLinks::Link;

AboutContent::AboutContent(AboutLinks::Actions actions, bool canReview, QObject* parent)
    : QObject(parent), m_actions(std::move(actions)), m_canReview(canReview) {}

QString AboutContent::versionLine(const QString& version, qint64 build) {
    // An empty version with build 0 gives "1.0.0 (1)".
    const QString shown = version.isEmpty() ? QStringLiteral("1.0.0") : version;
    return shown + QStringLiteral(" (") + QString::number(build == 0 ? 1 : build) + u')';
}

QString AboutContent::shortName(const QString& name) {
    // The trailing space belongs to the prefix, so "Quiblo" alone is returned unchanged, as is a
    // name that does not start with the prefix.
    const QString prefix = QStringLiteral("Quiblo ");
    return name.startsWith(prefix) ? name.mid(prefix.size()) : name;
}

QString AboutContent::name() const {
    return shortName(AppVariant::name());
}

QString AboutContent::versionLine() const {
    //: About: %1 is the version and build, such as 1.4 (212)
    //% "Version %1"
    return qtTrId("Version %1").arg(versionLine(AppVariant::version(), AppVariant::build()));
}

QString AboutContent::description() {
    //: About: what the app does, under its name
    //% "Talk instead of typing: hold a shortcut, speak, and the text appears in whatever field has the "
    //% "focus. Transcribed by OpenAI with your own API key."
    return qtTrId("About_Description");
}

void AboutContent::setCanReview(bool canReview) {
    // Emitting only on a real change matters because this signal is also the notifier of links and
    // windowLinks, so each emission makes QML build both lists again.
    if (canReview == m_canReview) return;
    m_canReview = canReview;
    emit canReviewChanged();
}

QString AboutContent::linksTitle() {
    //: About: title of the group of links
    //% "Links"
    return qtTrId("Links");
}

QVariantList AboutContent::links() const {
    QVariantList list;
    // Must go through the same AboutLinks::shown call as activate, since the position in this list
    // is the index QML passes back.
    for (const Link link : AboutLinks::shown(m_canReview))
        list.append(QVariantMap{{QStringLiteral("title"), AboutLinks::title(link, m_actions.websiteBase)},
                                {QStringLiteral("symbol"), AboutLinks::symbol(link)},
                                {QStringLiteral("link"), QVariant::fromValue(link)}});
    return list;
}

QString AboutContent::privacyTitle() {
    //: About: title of the privacy group
    //% "Privacy"
    return qtTrId("Privacy");
}

QString AboutContent::privacyHeadline() {
    //: About: the family's line under the description
    //% "Free for everyone, no account, no ads."
    return qtTrId("Free for everyone, no account, no ads.");
}

QString AboutContent::privacyText() {
    //: About: the privacy group's text
    //% "Vazud sends your audio to OpenAI only, with your own API key, and keeps nothing."
    return qtTrId("About_PrivacyText");
}

QString AboutContent::privacyLinkTitle() {
    //: link to the privacy policy, in About and in Help
    //% "Privacy Policy"
    return qtTrId("Privacy Policy");
}

QString AboutContent::privacyLinkSymbol() {
    return QStringLiteral("arrow.up.right");
}

QString AboutContent::legal() {
    return AppVariant::copyright();
}

QString AboutContent::windowTitle() const {
    //: app menu item and window title; %1 is the app's name
    //% "About %1"
    return qtTrId("About %1").arg(name());
}

QString AboutContent::familyLine() {
    return privacyHeadline();
}

QString AboutContent::settingsTitle() {
    //: About window: button that opens the settings
    //% "Settings…"
    return qtTrId("Settings…");
}

QString AboutContent::acknowledgementsTitle() {
    // An empty URL is enough here, because AboutLinks::title uses the base only for Home.
    return AboutLinks::title(Link::Acknowledgements, QUrl());
}

// The window has its own selection and order, apart from AboutLinks::shown. Review comes last, so
// its coming and going leaves the indexes 0 to 3 of the other links as they are.
QList<Link> AboutContent::windowLinkList() const {
    QList<Link> links{Link::Home, Link::WhatsNew, Link::Help, Link::Support};
    if (m_canReview) links.append(Link::Review);
    return links;
}

QVariantList AboutContent::windowLinks() const {
    QVariantList list;
    for (const Link link : windowLinkList()) {
        const bool isReview = link == Link::Review;
        //: About window: button that opens the review window
        //% "Write a Review"
        const QString title =
            isReview ? qtTrId("Write a Review") : AboutLinks::title(link, m_actions.websiteBase);
        list.append(QVariantMap{{QStringLiteral("title"), title},
                                {QStringLiteral("link"), QVariant::fromValue(link)},
                                {QStringLiteral("isButton"), isReview}});
    }
    return list;
}

void AboutContent::activate(int index) {
    // The list is rebuilt from the current m_canReview. Index 3 is Review while reviewing is
    // possible and Coffee once it is not, so an index is valid only for the list as it now stands.
    // An index out of range does nothing.
    const QList<Link> links = AboutLinks::shown(m_canReview);
    if (index >= 0 && index < links.size()) AboutLinks::activate(links[index], m_actions);
}

void AboutContent::activateWindowLink(int index) {
    // Looks in the window's list, not the page's: index 2 is Help here but Support in activate.
    // Index 4 exists only while m_canReview is true.
    const QList<Link> links = windowLinkList();
    if (index >= 0 && index < links.size()) AboutLinks::activate(links[index], m_actions);
}

void AboutContent::openPrivacy() {
    // The actions may be left unset, and calling an empty std::function throws, so each is tested
    // first and a missing one makes the call do nothing.
    if (m_actions.openURL)
        m_actions.openURL(Website::url(Website::Page::privacy, m_actions.language, m_actions.websiteBase));
}

void AboutContent::showSettings() {
    if (m_actions.showSettings) m_actions.showSettings();
}

void AboutContent::showAcknowledgements() {
    if (m_actions.showAcknowledgements) m_actions.showAcknowledgements();
}
