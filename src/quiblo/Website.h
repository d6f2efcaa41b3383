#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QUrl>

// Pages of the maker's website, in the visitor's language where the site has a translation.
namespace Website {

enum class Page { home, whatsNew, privacy, support, help };

QStringList path(Page page);

// The origin built into the app (https, no path).
QUrl defaultBase();
// QUIBLO_WEBSITE_BASE from `environment` when it is an origin (https, or http on this machine only);
// the built-in origin otherwise.
QUrl base(const QProcessEnvironment& environment);

// `base` as text without a trailing "/", the start of every link.
QString origin(const QUrl& base);

// The ten languages the website is translated into, as folder names.
const QStringList& folders();
// The folder for an interface language ("pt_BR" -> "pt-br"); empty for English and every language the
// site lacks.
QString folder(const QString& language);

// `language` may be empty (no language).
QUrl url(Page page, const QString& language, const QUrl& base);

} // namespace Website
