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
    // For `wrong`: what to tell the user.
    QString problem;

    static CommandLine parse(const QStringList& arguments);
    static QString help();
};
