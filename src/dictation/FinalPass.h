#pragma once

#include "Clock.h"
#include "OpenAIProblem.h"

#include <QString>
#include <chrono>
#include <functional>
#include <variant>

class QObject;

// Runs the whole-recording transcription under a time limit. Whichever finishes first, the
// operation or the time limit, gives the result; the other is cancelled.
class FinalPass {
public:
    using Result = std::variant<QString, OpenAIProblem>;
    // Starts the work for `context` and reports once; destroying `context` must cancel it.
    using Operation = std::function<void(QObject* context, std::function<void(Result)> done)>;

    static constexpr std::chrono::seconds timeout{20};

    // `done` runs once on the main thread, unless `context` is destroyed first: the operation's text
    // trimmed of white space and line breaks, its problem, or `network` "timeout".
    static void run(Clock& clock, std::chrono::milliseconds timeout, QObject* context, Operation operation,
                    std::function<void(Result)> done);
};
