#pragma once

#include <QString>

#include <functional>

// Where synthesized typing goes. The unit of posting is a piece of text of at most 20 UTF-16 code
// units (longer only for a single grapheme cluster that is longer); each piece is one short burst of
// keys, typed before `post` returns.
class KeyEventSink {
public:
    // Asked immediately before a burst of keys goes out, after any keymap work for it is done, so that
    // nothing can change between the answer and the keys: false means the keys must not go out.
    using Check = std::function<bool()>;

    virtual ~KeyEventSink() = default;

    // The whole text that the following posts will bring, piece by piece. A sink that lends keys to
    // characters the keymap lacks lends them for the whole text at once, so that a text changes the
    // keymap as seldom as possible.
    virtual void prepare(const QString& text) { Q_UNUSED(text) }

    // False when the piece was not typed in full: `mayType` said no, or it cannot be posted. The caller
    // then stops and counts the piece as not typed (a sink that must split a piece into several bursts
    // may have typed its beginning).
    virtual bool post(const QString& piece, const Check& mayType) = 0;
    // The whole text has been posted, or typing stopped: undo what typing changed (the keymap).
    virtual void finish() {}
};
