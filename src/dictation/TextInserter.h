#pragma once

#include "InsertionTarget.h"
#include "WindowSystem.h"

#include <QString>
#include <QStringList>

#include <optional>

class Accessibility;
class KeyEventSink;

// Types the text of a dictation into the application that was captured at its start, or into nothing.
class TextInserter {
public:
    enum class Outcome {
        typed,    // key events went to the target (or there was nothing to type)
        inserted, // set through the accessibility service into the captured element
        failed,
    };

    TextInserter(WindowSystem& windows, Accessibility& accessibility);

    // `frontmost` is the window active now. Typing happens only while it is still the target's window;
    // otherwise the text can go only into the captured element. `sink` replaces the window system's.
    Outcome insert(const QString& text, const InsertionTarget& target,
                   const std::optional<ActiveWindow>& frontmost, KeyEventSink* sink = nullptr);
    // Asks the window system which window is active now.
    Outcome insert(const QString& text, const InsertionTarget& target, KeyEventSink* sink = nullptr);

    bool axInsert(const QString& text, const AccessibleElement& element);

    // Whole grapheme clusters, at most 20 UTF-16 code units a piece; a longer cluster is a piece alone.
    static QStringList chunks(const QString& text);

private:
    WindowSystem& windows_;
    Accessibility& accessibility_;
};
