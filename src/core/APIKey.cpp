#include "APIKey.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace APIKey {

namespace {

// Characters as the user sees them, so that masking never splits a surrogate pair or a combined mark.
QStringList characters(const QString& text) {
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        result.append(text.sliced(start, end - start));
        start = end;
    }
    return result;
}

const QChar bullet(0x2022);

} // namespace

bool looksValid(const QString& key) {
    const QString trimmed = key.trimmed();
    if (!trimmed.startsWith(prefix)) return false;
    if (std::any_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.isSpace(); })) return false;
    return characters(trimmed).size() > 22;
}

bool fitsHeader(const QString& key) {
    return std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u' ' && c <= u'~'; });
}

QString masked(const QString& key) {
    const QStringList shown = characters(key);
    if (shown.size() < 11) return QString(shown.size(), bullet);
    return shown.mid(0, 3).join(QString()) + QString(8, bullet) + shown.mid(shown.size() - 4).join(QString());
}

} // namespace APIKey
