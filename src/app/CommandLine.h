#pragma once

#include "ApplicationService.h"

#include <QString>
#include <QStringList>

#include <optional>

// What a launch asks for. Switches start with two dashes; launch arguments ("-key value", read by the
// preferences) and Qt's own one-dash options pass through untouched.
struct CommandLine {
    enum class Kind { run, help, version, action, wrong };

    Kind kind = Kind::run;
    // For `action`.
    std::optional<ApplicationService::Action> action;
    // For `wrong`: what was wrong, put into words by problem() only when it is told, in the language
    // of the catalogues installed by then.
    enum class Wrong { unknownOption, twoActions };
    Wrong wrongWith = Wrong::unknownOption;
    QString unknownOption;
    QString problem() const;

    static CommandLine parse(const QStringList& arguments);
    // The arguments without the switches: what the app hands on, for one to a relaunch after an update,
    // which must not start a dictation of its own.
    static QStringList withoutSwitches(QStringList arguments);
    static QString help();
};
