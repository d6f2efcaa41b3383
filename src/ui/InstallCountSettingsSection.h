#pragma once

#include "Clock.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class InstallCount;

// The installation-count rows of the privacy page: the switch, the installation ID with its copy
// button, the review and feature links and the notes under them. They stay usable with counting off.
class InstallCountSettingsSection : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ isOn WRITE setOn NOTIFY isOnChanged)
    Q_PROPERTY(QString install READ install CONSTANT)
    Q_PROPERTY(QString copyTitle READ copyTitle NOTIFY copyTitleChanged)
    Q_PROPERTY(QStringList notes READ notes NOTIFY notesChanged)
    Q_PROPERTY(QString switchTitle READ switchTitle CONSTANT)
    Q_PROPERTY(QString installTitle READ installTitle CONSTANT)
    Q_PROPERTY(QString reviewTitle READ reviewTitle CONSTANT)
    Q_PROPERTY(QString suggestTitle READ suggestTitle CONSTANT)

public:
    using Copy = std::function<void(const QString&)>;
    using OpenURL = std::function<void(const QUrl&)>;

    // `copyText` replaces the clipboard's content with plain text; `language` is the interface language.
    InstallCountSettingsSection(InstallCount& count, Clock& clock, const QString& language, Copy copyText,
                                OpenURL openURL, QObject* parent = nullptr);

    // How long the copy button says "Copied".
    static constexpr std::chrono::milliseconds copiedPeriod{1500};

    bool isOn() const;
    void setOn(bool on);
    QString install() const;
    QString copyTitle() const;
    QStringList notes() const;

    static QString switchTitle();
    static QString installTitle();
    QString reviewTitle() const;
    static QString suggestTitle();

    // Puts the installation ID on the clipboard; pressing again while it says "Copied" starts the period
    // anew.
    Q_INVOKABLE void copy();
    Q_INVOKABLE void writeReview();
    Q_INVOKABLE void suggestFeature();

signals:
    void isOnChanged();
    void copyTitleChanged();
    void notesChanged();

private:
    QString host() const;

    InstallCount& m_count;
    Clock& m_clock;
    QString m_language;
    Copy m_copyText;
    OpenURL m_openURL;
    bool m_isCopied = false;
    std::unique_ptr<Clock::Wait> m_copiedWait;
};
