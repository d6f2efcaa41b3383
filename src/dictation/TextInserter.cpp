#include "TextInserter.h"

#include "Accessibility.h"
#include "KeyEventSink.h"

#include <QTextBoundaryFinder>

#include <memory>
#include <thread>

namespace {

constexpr qsizetype maxPieceUnits = 20;
// Often enough that typing resumes soon after the user lets go, rarely enough to cost the server
// nothing.
constexpr std::chrono::milliseconds modifierPoll{15};

bool isTargetWindow(const InsertionTarget& target, const ActiveWindow& window) {
    if (window.pid != target.pid) return false;
    return target.window == 0 || window.window == target.window;
}

TextInserter::Result failed(QString untyped) {
    return {TextInserter::Outcome::failed, std::move(untyped)};
}

} // namespace

TextInserter::TextInserter(WindowSystem& windows, Accessibility& accessibility,
                           std::chrono::milliseconds modifierWait)
    : windows_(windows), accessibility_(accessibility), m_modifierWait(modifierWait) {}

TextInserter::Result TextInserter::insert(const QString& text, const InsertionTarget& target,
                                          KeyEventSink* sink) {
    if (text.isEmpty()) return {};
    return insert(text, target, windows_.activeWindowWithoutFrame(), sink);
}

TextInserter::Result TextInserter::insert(const QString& text, const InsertionTarget& target,
                                          const std::optional<ActiveWindow>& frontmost, KeyEventSink* sink) {
    if (text.isEmpty()) return {};
    if (secureInput()) return failed(text);

    if (!frontmost || !isTargetWindow(target, *frontmost)) {
        if (target.element && axInsert(text, *target.element)) return {Outcome::inserted, {}};
        return failed(text);
    }

    std::unique_ptr<KeyEventSink> own;
    if (!sink) {
        own = windows_.keyEventSink(target.window);
        sink = own.get();
    }
    if (!sink) return failed(text);

    const KeyEventSink::Check check = [this, &target] { return mayType(target); };
    sink->prepare(text);
    qsizetype typed = 0;
    for (const QString& piece : chunks(text)) {
        if (!sink->post(piece, check)) {
            sink->finish();
            return failed(text.mid(typed));
        }
        typed += piece.size();
    }
    sink->finish();
    return {};
}

bool TextInserter::secureInput() {
    return windows_.secureInputActive() || accessibility_.passwordFocused();
}

bool TextInserter::mayType(const InsertionTarget& target) {
    if (!waitForModifiersUp()) return false;
    if (secureInput()) return false;
    const auto active = windows_.activeWindowWithoutFrame();
    return active && isTargetWindow(target, *active);
}

bool TextInserter::waitForModifiersUp() {
    const auto deadline = std::chrono::steady_clock::now() + m_modifierWait;
    while (windows_.modifiersHeld()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(modifierPoll);
    }
    return true;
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
