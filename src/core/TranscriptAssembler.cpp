/*
 * Tracks each item from its first mention to its release. `order` keeps the sequence of first
 * appearance, `items` the texts, and `released` is the boundary: items before it are finished,
 * those from it on make up the live display. Completions and failures both try to move that
 * boundary forward.
 */
#include "TranscriptAssembler.h"

#include <QStringView>

#include <algorithm>

void TranscriptAssembler::delta(const QString& item, const QString& text) {
    Item& entry = touch(item);
    const qsizetype at = entry.live.size();
    entry.live += text;
    // Once a final text exists, `from` and `to` index into it, so a late delta must not move them.
    if (!entry.final) entry.noteVisible(entry.live, at);
}

QStringList TranscriptAssembler::completed(const QString& item, const QString& transcript) {
    Item& entry = touch(item);
    entry.final = transcript;
    // The old bounds belonged to the live text and are found afresh in the final one.
    entry.from = entry.to = -1;
    entry.noteVisible(*entry.final, 0);
    return release();
}

void TranscriptAssembler::committed(const QString& item) {
    touch(item);
}

QStringList TranscriptAssembler::itemFailed(const QString& item) {
    touch(item).failed = true;
    return release();
}

QString TranscriptAssembler::live() const {
    QStringList shown;
    for (qsizetype i = released; i < order.size(); ++i) {
        const QStringView text = items.constFind(order[i])->shown();
        if (!text.isEmpty()) shown.append(text.toString());
    }
    return shown.join(u' ');
}

QString TranscriptAssembler::liveTail(qsizetype characters) const {
    QList<QStringView> parts;
    qsizetype room = characters;
    // Every shown item takes at least one character, so looking further back cannot add to the tail.
    const qsizetype oldest = std::max(released, order.size() - characters);
    for (qsizetype i = order.size() - 1; i >= oldest && room > 0; --i) {
        const QStringView text = items.constFind(order[i])->shown();
        if (text.isEmpty()) continue;
        parts.prepend(text.right(room));
        // The extra one pays for the joining space. For "one two" and "three" with 8 characters,
        // "three" leaves 2, then "wo" fits, giving "wo three"; with 6, only "three" is shown.
        room -= parts.front().size() + 1;
    }
    QString tail;
    for (const QStringView part : parts) {
        if (!tail.isEmpty()) tail.append(u' ');
        tail.append(part);
    }
    return tail;
}

void TranscriptAssembler::Item::noteVisible(const QString& text, qsizetype at) {
    // Only the new part is looked at, so that a flood of small deltas costs linear time.
    for (qsizetype i = at; i < text.size(); ++i) {
        // White space never moves the bounds: " hi " gives 1 and 3, and appending "yo" extends the
        // end to 6, taking in the inner space.
        if (text[i].isSpace()) continue;
        if (from < 0) from = i;
        to = i + 1;
    }
}

QStringView TranscriptAssembler::Item::shown() const {
    if (failed || from < 0) return {};
    return QStringView(final ? *final : live).sliced(from, to - from);
}

// The reference is good only until the next insertion into the hash, which may move entries.
TranscriptAssembler::Item& TranscriptAssembler::touch(const QString& id) {
    auto it = items.find(id);
    if (it == items.end()) {
        it = items.insert(id, Item{});
        order.append(id);
    }
    return *it;
}

QStringList TranscriptAssembler::release() {
    QStringList out;
    // Stops at the first item still pending. If B completes before A, nothing comes out; when A
    // completes, both are returned, A first.
    while (released < order.size()) {
        const auto it = items.constFind(order[released]);
        if (it == items.cend()) break;
        if (it->final) {
            ++released;
            // A failed or blank item is passed over silently. Otherwise the whole final text goes
            // out, outer white space included, since the bounds serve only display.
            if (!it->failed && it->from >= 0) out.append(*it->final);
        } else if (it->failed) {
            ++released;
        } else {
            break;
        }
    }
    return out;
}
