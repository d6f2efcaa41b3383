#pragma once

#include "Acknowledgements.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>

// The acknowledgements window: the open-source components, at most one of them with its licence open.
class AcknowledgementsModel : public QAbstractListModel {
    Q_OBJECT
    // The name of the component whose licence is open; empty when none is.
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(QString introduction READ introduction CONSTANT)
    Q_PROPERTY(QString websiteTitle READ websiteTitle CONSTANT)
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        LicenseRole,
        PurposeRole,
        WebsiteRole,
        // "Show License" or "Hide License".
        ButtonTitleRole,
        LicenseShownRole,
        // The licence text, or the website address when the text is missing.
        LicenseTextRole,
    };
    Q_ENUM(Role)

    using OpenURL = std::function<void(const QUrl&)>;

    explicit AcknowledgementsModel(
        OpenURL openURL, QList<Acknowledgements::Component> components = Acknowledgements::components(),
        QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString shown() const { return m_shown; }
    static QString introduction();
    static QString websiteTitle();
    static QString windowTitle();

    // Opens the licence of the component at `row`, closing any other; closes it when it was open.
    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void openWebsite(int row);

signals:
    void shownChanged();

private:
    void changeRow(const QString& name);

    OpenURL m_openURL;
    QList<Acknowledgements::Component> m_components;
    QString m_shown;
};
