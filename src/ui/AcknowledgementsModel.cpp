#include "AcknowledgementsModel.h"

#include <utility>

AcknowledgementsModel::AcknowledgementsModel(OpenURL openURL, QList<Acknowledgements::Component> components,
                                             QObject* parent)
    : QAbstractListModel(parent), m_openURL(std::move(openURL)), m_components(std::move(components)) {}

int AcknowledgementsModel::rowCount(const QModelIndex& parent) const {
    // A flat list: only the invisible root has rows, and a valid parent, being a row itself, has
    // none.
    return parent.isValid() ? 0 : int(m_components.size());
}

QVariant AcknowledgementsModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Acknowledgements::Component& component = m_components[index.row()];
    const bool isShown = !m_shown.isEmpty() && component.name == m_shown;
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return component.name;
    case LicenseRole:
        return component.license;
    case PurposeRole:
        return component.purpose;
    case WebsiteRole:
        return component.website;
    case ButtonTitleRole:
        if (isShown)
            //: Acknowledgements: closes a licence text
            //% "Hide License"
            return qtTrId("Hide License");
        //: Acknowledgements: shows a licence text
        //% "Show License"
        return qtTrId("Show License");
    case LicenseShownRole:
        return isShown;
    case LicenseTextRole:
        // Read only for the open licence: the texts are long and most are never looked at.
        return isShown ? component.text() : QString();
    }
    return QVariant();
}

QHash<int, QByteArray> AcknowledgementsModel::roleNames() const {
    return {{NameRole, "name"},
            {LicenseRole, "license"},
            {PurposeRole, "purpose"},
            {WebsiteRole, "website"},
            {ButtonTitleRole, "buttonTitle"},
            {LicenseShownRole, "licenseShown"},
            {LicenseTextRole, "licenseText"}};
}

QString AcknowledgementsModel::introduction() {
    //: Acknowledgements: the introduction above the list
    //% "Quiblo Vazud includes this open source software. Thank you to everyone who works on it."
    return qtTrId("Quiblo Vazud includes this open source software. Thank you to everyone who works on it.");
}

QString AcknowledgementsModel::websiteTitle() {
    //: link to a project's website
    //% "Website"
    return qtTrId("Website");
}

QString AcknowledgementsModel::windowTitle() {
    //: About button and window title; the open source software in the app and its licenses
    //% "Acknowledgements"
    return qtTrId("Acknowledgements");
}

// Emits no list of roles, which tells views that all of them may have changed; a toggle alters
// three. A name that matches no component, such as the empty one when nothing is open, normally
// emits nothing, and components sharing a name are each announced.
void AcknowledgementsModel::changeRow(const QString& name) {
    for (qsizetype row = 0; row < m_components.size(); ++row)
        if (m_components[row].name == name) emit dataChanged(index(int(row)), index(int(row)));
}

void AcknowledgementsModel::toggle(int row) {
    if (row < 0 || row >= m_components.size()) return;
    const QString name = m_components[row].name;
    // The old name is kept because its row must be redrawn too. With A open, toggling B announces
    // A and then B; toggling B again leaves m_shown empty and announces B alone.
    const QString before = m_shown;
    // Set before the rows are announced, as views may call data from within dataChanged and must
    // already find the new state.
    m_shown = before == name ? QString() : name;
    changeRow(before);
    changeRow(m_shown);
    emit shownChanged();
}

void AcknowledgementsModel::openWebsite(int row) {
    // Does nothing for a row out of range or when no callback was given, since calling an empty
    // std::function would throw.
    if (row < 0 || row >= m_components.size() || !m_openURL) return;
    m_openURL(m_components[row].website);
}
