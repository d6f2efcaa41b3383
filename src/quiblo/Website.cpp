#include "Website.h"

#include <QHostAddress>

namespace Website {

QStringList path(Page page) {
    switch (page) {
    case Page::home:
        return {QStringLiteral("voice")};
    case Page::whatsNew:
        return {QStringLiteral("voice"), QStringLiteral("whats-new")};
    case Page::privacy:
        return {QStringLiteral("voice"), QStringLiteral("privacy")};
    case Page::support:
        return {QStringLiteral("support")};
    case Page::help:
        return {QStringLiteral("voice"), QStringLiteral("help")};
    }
    return {};
}

QUrl defaultBase() {
    return QUrl(QStringLiteral(VAZUD_WEBSITE_BASE));
}

namespace {

bool isLoopback(const QString& host) {
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    return QHostAddress(host).isLoopback();
}

// Installation IDs and reviews travel to this origin, so it must be TLS-secured unless it is a local
// test server.
bool isUsableOrigin(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment()) return false;
    if (!url.path().isEmpty() && url.path() != QLatin1String("/")) return false;
    const QString scheme = url.scheme();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopback(url.host()));
}

} // namespace

QString origin(const QUrl& base) {
    return base.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment |
                         QUrl::StripTrailingSlash);
}

QUrl base(const QProcessEnvironment& environment) {
    const QString configured = environment.value(QStringLiteral("QUIBLO_WEBSITE_BASE")).trimmed();
    if (!configured.isEmpty()) {
        const QUrl url(configured, QUrl::StrictMode);
        if (isUsableOrigin(url)) return QUrl(origin(url));
    }
    return defaultBase();
}

const QStringList& folders() {
    static const QStringList list{
        QStringLiteral("de"),      QStringLiteral("el"),      QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("it"),      QStringLiteral("ja"),      QStringLiteral("ko"), QStringLiteral("pt-br"),
        QStringLiteral("zh-hans"), QStringLiteral("zh-hant"),
    };
    return list;
}

QString folder(const QString& language) {
    QString normalized = language;
    normalized.replace(u'_', u'-');
    normalized = normalized.toLower();
    return folders().contains(normalized) ? normalized : QString();
}

QUrl url(Page page, const QString& language, const QUrl& base) {
    QString text = origin(base);
    if (const QString languageFolder = folder(language); !languageFolder.isEmpty())
        text += u'/' + languageFolder;
    for (const QString& component : path(page))
        text += u'/' + component;
    // The home page is a folder.
    if (page == Page::home) text += u'/';
    return QUrl(text);
}

} // namespace Website
