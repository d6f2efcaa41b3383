#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

// The privacy page: what leaves the computer and what stays. The installation-count rows below it
// have their own model (InstallCountSettingsSection).
class PrivacySettings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sentTitle READ sentTitle CONSTANT)
    Q_PROPERTY(QString sentText READ sentText CONSTANT)
    Q_PROPERTY(QString keptTitle READ keptTitle CONSTANT)
    Q_PROPERTY(QString keptText READ keptText CONSTANT)
    Q_PROPERTY(QString websiteTitle READ websiteTitle CONSTANT)
    Q_PROPERTY(QString websiteText READ websiteText CONSTANT)

public:
    // `websiteBase` is the maker's website; its host name is what the third group talks about.
    explicit PrivacySettings(const QUrl& websiteBase, QObject* parent = nullptr);

    static QString sentTitle();
    static QString sentText();
    static QString keptTitle();
    static QString keptText();
    QString websiteTitle() const;
    QString websiteText() const;

private:
    QString m_host;
};
