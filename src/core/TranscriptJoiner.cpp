#include "TranscriptJoiner.h"

#include <QStringView>
#include <QTextBoundaryFinder>

#include <string_view>

namespace {

// Punctuation that attaches to the word before it.
constexpr std::u16string_view noSpaceBefore = u".,;:!?)]}%\u2026\u3002\uFF0C\uFF01\uFF1F\u3001\uFF61\uFF0E";
// Chinese and Japanese sentence ends, after which the next sentence follows without a space.
constexpr std::u16string_view sentenceEnds = u"\u3002\uFF01\uFF1F\uFF61\uFF0E";

// Rules compare user-perceived characters: a full stop carrying a combining mark is not a full stop.
bool isSingle(QStringView cluster, std::u16string_view set) {
    return cluster.size() == 1 && set.find(cluster.front().unicode()) != std::u16string_view::npos;
}

// A cluster such as CR LF, or a space carrying a stray combining mark, counts by its first code
// point; every whitespace and line-break character lies in the BMP.
bool isWhitespace(QStringView cluster) {
    return !cluster.isEmpty() && cluster.front().isSpace();
}

QStringView firstCluster(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return QStringView(text).left(end < 0 ? text.size() : end);
}

// Where the last user-perceived character of `text` starts, looking no further back than `from`,
// which must be the start of a character.
qsizetype lastClusterStart(QStringView text, qsizetype from) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.sliced(from));
    finder.toEnd();
    const qsizetype start = finder.toPreviousBoundary();
    return from + (start < 0 ? 0 : start);
}

} // namespace

QString TranscriptJoiner::normalize(const QString& text) {
    QString out;
    out.reserve(text.size());
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    bool gap = false;
    for (qsizetype end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
        const QStringView cluster = QStringView(text).sliced(start, end - start);
        if (isWhitespace(cluster)) {
            gap = true;
            continue;
        }
        // A visible cluster can still hold white space: a prefixed mark such as U+0600 joins the next
        // character to it, even a no-break space.
        for (const QChar c : cluster) {
            if (c.isSpace()) {
                gap = true;
                continue;
            }
            if (gap && !out.isEmpty()) out.append(u' ');
            gap = false;
            out.append(c);
        }
    }
    return out;
}

QString TranscriptJoiner::add(const QString& piece) {
    QString p = normalize(piece);
    if (p.isEmpty()) return p;

    bool space = !joined.isEmpty();
    if (space) {
        const QStringView first = firstCluster(p);
        const QStringView last = QStringView(joined).sliced(lastStart);
        const std::u16string_view closing(cjkClosing.data(), cjkClosing.size());
        space = !isSingle(first, noSpaceBefore) && !isSingle(first, closing) &&
                !isSingle(last, sentenceEnds) && !isWhitespace(last);
    }
    if (space) p.prepend(u' ');
    // Only the previous last character can merge with what follows, so the search for the new one
    // starts there and the cost of a piece does not grow with the text before it.
    const qsizetype from = joined.isEmpty() ? 0 : lastStart;
    joined.append(p);
    lastStart = lastClusterStart(joined, from);
    return p;
}
