#include "TextInserter.h"

#include "Accessibility.h"
#include "KeyEventSink.h"

#include <QTextBoundaryFinder>

#include <memory>

namespace {

constexpr qsizetype maxPieceUnits = 20;

bool isTargetWindow(const InsertionTarget& target, const ActiveWindow& window) {
    if (window.pid != target.pid) return false;
    return target.window == 0 || window.window == target.window;
}

} // namespace

TextInserter::TextInserter(WindowSystem& windows, Accessibility& accessibility)
    : windows_(windows), accessibility_(accessibility) {}

TextInserter::Outcome TextInserter::insert(const QString& text, const InsertionTarget& target,
                                           KeyEventSink* sink) {
    if (text.isEmpty()) return Outcome::typed;
    return insert(text, target, windows_.activeWindow(), sink);
}

TextInserter::Outcome TextInserter::insert(const QString& text, const InsertionTarget& target,
                                           const std::optional<ActiveWindow>& frontmost, KeyEventSink* sink) {
    if (text.isEmpty()) return Outcome::typed;
    if (windows_.secureInputActive()) return Outcome::failed;

    if (!frontmost || !isTargetWindow(target, *frontmost)) {
        if (target.element && axInsert(text, *target.element)) return Outcome::inserted;
        return Outcome::failed;
    }

    std::unique_ptr<KeyEventSink> own;
    if (!sink) {
        own = windows_.keyEventSink(target.window);
        sink = own.get();
    }
    if (!sink) return Outcome::failed;

    for (const QString& piece : chunks(text)) {
        if (!sink->post(piece)) {
            sink->finish();
            return Outcome::failed;
        }
    }
    return sink->finish() ? Outcome::typed : Outcome::failed;
}

bool TextInserter::axInsert(const QString& text, const AccessibleElement& element) {
    return accessibility_.insertText(element, text);
}

QStringList TextInserter::chunks(const QString& text) {
    QStringList pieces;
    QString current;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        const qsizetype length = end - start;
        if (!current.isEmpty() && current.size() + length > maxPieceUnits) {
            pieces.append(current);
            current.clear();
        }
        current.append(QStringView(text).mid(start, length));
        start = end;
    }
    if (!current.isEmpty()) pieces.append(current);
    return pieces;
}
