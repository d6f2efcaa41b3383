// The live transcript: realtime events for a few items in any order, through the assembler and the
// joiner, as the controller feeds them.
#include "FuzzSupport.h"
#include "TranscriptAssembler.h"
#include "TranscriptJoiner.h"

#include <QSet>

namespace {

bool onlySpaces(const QString& text) {
    for (QChar c : text) {
        if (c.isSpace() && c != u' ') return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    TranscriptAssembler assembler;
    TranscriptJoiner joiner;
    QString typed;
    QSet<QString> seen;
    QSet<QString> done;
    qsizetype releasedPieces = 0;

    const auto deliver = [&](const QStringList& pieces) {
        for (const QString& piece : pieces) {
            FUZZ_CHECK(!piece.trimmed().isEmpty());
            ++releasedPieces;
            const bool wasEmpty = joiner.text().isEmpty();
            const QString added = joiner.add(piece);
            FUZZ_CHECK(onlySpaces(added));
            FUZZ_CHECK(!added.endsWith(u' '));
            FUZZ_CHECK(!(wasEmpty && added.startsWith(u' ')));
            FUZZ_CHECK(!added.contains(QStringLiteral("  ")));
            typed += added;
        }
    };

    while (input.remaining_bytes() > 0) {
        // Few ids, so that events meet on the same item; id 0 is the empty id of an event without one.
        const int id = input.ConsumeIntegralInRange(0, 5);
        const QString item = id == 0 ? QString() : QStringLiteral("item_%1").arg(id);
        seen.insert(item);
        switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0:
            assembler.delta(item, pickText(input, 12));
            break;
        case 1:
            deliver(assembler.completed(item, pickText(input, 24)));
            done.insert(item);
            break;
        case 2:
            assembler.committed(item);
            break;
        case 3:
            deliver(assembler.itemFailed(item));
            done.insert(item);
            break;
        }
    }
    FUZZ_CHECK(joiner.text() == typed);
    // What is typed when the wait for the live transcript ends here: the released text and whatever
    // the open items have shown so far, through the joiner that types every dictation.
    const QString live = assembler.live();
    const QString delivered = live.isEmpty() ? joiner.text() : joiner.text() + u' ' + live;
    TranscriptJoiner output;
    FUZZ_CHECK(onlySpaces(output.add(delivered)));
    // Each item is released at most once, and once every item has its end, all of them are.
    FUZZ_CHECK(releasedPieces <= done.size());
    if (done == seen) {
        FUZZ_CHECK(assembler.allReleased());
        FUZZ_CHECK(assembler.live().isEmpty());
    }
    return 0;
}
