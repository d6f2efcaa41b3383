// The pieces text is typed in: any QString, lone surrogates and long clusters included.
#include "FuzzSupport.h"
#include "TextInserter.h"

#include <QTextBoundaryFinder>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = utf16Of(std::string(reinterpret_cast<const char*>(data), size));
    const QStringList pieces = TextInserter::chunks(text);

    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    QString joined;
    for (const QString& piece : pieces) {
        FUZZ_CHECK(!piece.isEmpty());
        // Pieces end on cluster boundaries, so no key event splits a character.
        finder.setPosition(joined.size());
        FUZZ_CHECK(finder.isAtBoundary());
        if (piece.size() > 20) {
            // A longer piece is a single cluster.
            finder.toNextBoundary();
            FUZZ_CHECK(finder.position() == joined.size() + piece.size());
        }
        joined += piece;
    }
    FUZZ_CHECK(joined == text);
    return 0;
}
