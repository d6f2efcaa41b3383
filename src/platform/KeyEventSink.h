#pragma once

#include <QString>

// Where synthesized typing goes. The unit of posting is a piece of text of at most 20 UTF-16 code
// units (longer only for a single grapheme cluster that is longer); a sink may hold pieces back and
// deliver them together when told that the text is complete.
class KeyEventSink {
public:
    virtual ~KeyEventSink() = default;

    // False when the piece cannot be posted; the caller then stops.
    virtual bool post(const QString& piece) = 0;
    // The whole text has been posted. False when what was held back could not be delivered in full
    // (the target lost the focus, the server refused); some of it may have arrived, in the target only.
    virtual bool finish() { return true; }
};
