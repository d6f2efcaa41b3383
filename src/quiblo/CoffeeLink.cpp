#include "CoffeeLink.h"

#include "Website.h"

namespace CoffeeLink {

QUrl url(const QString& language, const QUrl& base) {
    const QString origin = Website::origin(base);
    const QString lowered = language.isEmpty() ? QStringLiteral("en") : language.toLower();
    if (Website::folders().contains(lowered))
        return QUrl(origin + u'/' + lowered + QStringLiteral("/#coffee"));
    return QUrl(origin + QStringLiteral("/#coffee"));
}

} // namespace CoffeeLink
