#include "InstallPing.h"

#include "Website.h"

namespace InstallPing {

QString sitePrefix(const QString& language) {
    const QString folder = Website::folder(language);
    return folder.isEmpty() ? QString() : folder + u'/';
}

// Installation IDs are lower-case hex digits and hyphens, so they go into the fragment as they are.
QUrl ideasURL(const QString& install, const QString& language, const QUrl& base) {
    return QUrl(Website::origin(base) + u'/' + sitePrefix(language) +
                QStringLiteral("ideas/new?app=voice#install=") + install);
}

QUrl reviewPageURL(const QString& install, const QString& language, const QUrl& base) {
    return QUrl(Website::origin(base) + u'/' + sitePrefix(language) +
                QStringLiteral("voice/review#install=") + install);
}

} // namespace InstallPing
