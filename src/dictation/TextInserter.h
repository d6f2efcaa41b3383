#pragma once

#include "InsertionTarget.h"
#include "WindowSystem.h"

#include <QString>
#include <QStringList>

#include <chrono>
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

    struct Result {
        Outcome outcome = Outcome::typed;
        // What did not reach the target: empty unless `failed`, then the whole text or, when typing
        // stopped part-way, the pieces from the first one not typed.
        QString untyped;
    };

    // The user's modifiers are given this long to go up before typing gives up.
    static constexpr std::chrono::milliseconds defaultModifierWait{1500};

    TextInserter(WindowSystem& windows, Accessibility& accessibility,
                 std::chrono::milliseconds modifierWait = defaultModifierWait);

    // `frontmost` is the window active now. Typing happens only while it is still the target's window;
    // otherwise the text can go only into the captured element. `sink` replaces the window system's.
    // Before every piece the target must still be active, no other client may hold the keyboard, no
    // password field may have the focus and no modifier key may be held (waiting a while for them to
    // go up): keys on top of a held Ctrl or Shift would be shortcuts or other characters.
    Result insert(const QString& text, const InsertionTarget& target,
                  const std::optional<ActiveWindow>& frontmost, KeyEventSink* sink = nullptr);
    // Asks the window system which window is active now.
    Result insert(const QString& text, const InsertionTarget& target, KeyEventSink* sink = nullptr);

    bool axInsert(const QString& text, const AccessibleElement& element);

    // Whole grapheme clusters, at most 20 UTF-16 code units a piece; a longer cluster is a piece alone.
    static QStringList chunks(const QString& text);

private:
    bool secureInput();
    bool mayType(const InsertionTarget& target);
    bool waitForModifiersUp();

    WindowSystem& windows_;
    Accessibility& accessibility_;
    std::chrono::milliseconds m_modifierWait;
};
