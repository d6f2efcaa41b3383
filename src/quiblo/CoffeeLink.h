#pragma once

#include <QString>
#include <QUrl>

// The buy-me-a-coffee section of the maker's website.
namespace CoffeeLink {

// `language` is the interface language; empty counts as English. Only lower-cased, so "pt_BR" finds no
// translated page.
QUrl url(const QString& language, const QUrl& base);

} // namespace CoffeeLink
