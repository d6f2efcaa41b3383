#include "CommandLine.h"

namespace {

using Action = ApplicationService::Action;

struct Switch {
    QLatin1StringView name;
    CommandLine::Kind kind;
    Action action;
};

constexpr Switch switches[] = {
    {QLatin1StringView("--dictate"), CommandLine::Kind::action, Action::startDictating},
    {QLatin1StringView("--translate"), CommandLine::Kind::action, Action::startTranslating},
    {QLatin1StringView("--finish"), CommandLine::Kind::action, Action::finish},
    {QLatin1StringView("--cancel"), CommandLine::Kind::action, Action::cancel},
    {QLatin1StringView("--help"), CommandLine::Kind::help, {}},
    {QLatin1StringView("--version"), CommandLine::Kind::version, {}},
};

CommandLine wrong(CommandLine::Wrong what, const QString& option = {}) {
    CommandLine command;
    command.kind = CommandLine::Kind::wrong;
    command.wrongWith = what;
    command.unknownOption = option;
    return command;
}

} // namespace

CommandLine CommandLine::parse(const QStringList& arguments) {
    CommandLine command;
    bool help = false;
    bool version = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // A launch argument's value never starts with two dashes; a Qt option that takes none may come
        // right before a switch.
        if (!argument.startsWith(QLatin1String("--"))) continue;
        const Switch* found = nullptr;
        for (const Switch& known : switches)
            if (argument == known.name) found = &known;
        if (!found) return wrong(Wrong::unknownOption, argument);
        if (found->kind == Kind::help) {
            help = true;
        } else if (found->kind == Kind::version) {
            version = true;
        } else {
            if (command.action && *command.action != found->action) return wrong(Wrong::twoActions);
            command.action = found->action;
        }
    }
    if (help)
        command.kind = Kind::help;
    else if (version)
        command.kind = Kind::version;
    else if (command.action)
        command.kind = Kind::action;
    return command;
}

QString CommandLine::problem() const {
    if (kind != Kind::wrong) return {};
    QString what;
    if (wrongWith == Wrong::twoActions)
        //: Command line: more than one action was given; the options stay as they are
        //% "Give only one of --dictate, --translate, --finish and --cancel."
        what = qtTrId("CommandLine_OneAction");
    else
        //: Command line: %1 is the option as the user typed it
        //% "Unknown option: %1"
        what = qtTrId("CommandLine_Unknown").arg(unknownOption);
    //: Command line: after an error; the command must stay as it is
    //% "Try “quiblo-vazud --help”."
    return what + u'\n' + qtTrId("CommandLine_SeeHelp");
}

QStringList CommandLine::withoutSwitches(QStringList arguments) {
    if (arguments.isEmpty()) return arguments;
    const QString program = arguments.takeFirst();
    arguments.removeIf([](const QString& argument) { return argument.startsWith(QLatin1String("--")); });
    arguments.prepend(program);
    return arguments;
}

QString CommandLine::help() {
    //: Command line: the --help text; the options and the command stay as they are
    //% "Usage: quiblo-vazud [--dictate | --translate | --finish | --cancel]\n\nWithout an option, "
    //% "starts Quiblo Vazud, or opens the settings of the copy that runs.\nThe options act on the copy "
    //% "that runs, and suit a desktop's own keyboard shortcuts:\n  --dictate    start dictating into "
    //% "the focused window (starts the app if needed)\n  --translate  start translating into the "
    //% "focused window (starts the app if needed)\n  --finish     finish the dictation and type its "
    //% "text\n  --cancel     cancel the dictation without typing\n  --version    print the version\n  "
    //% "--help       print this help\n"
    return qtTrId("CommandLine_Help");
}
