#pragma once

#include <QString>
#include <QUrl>

// Links of the maker's website that belong to one installation.
namespace InstallPing {

// The language folder followed by "/" ("pt-br/"), or empty for English and untranslated languages.
QString sitePrefix(const QString& language);
// The suggest-a-feature page for this installation.
QUrl ideasURL(const QString& install, const QString& language, const QUrl& base);
// The page showing this installation's review.
QUrl reviewPageURL(const QString& install, const QString& language, const QUrl& base);

} // namespace InstallPing
