#include "CommandLine.h"

#include <gtest/gtest.h>

namespace {

using Action = ApplicationService::Action;
using Kind = CommandLine::Kind;

TEST(CommandLine, SwitchesAreToldApartFromLaunchArguments) {
    struct Case {
        QStringList arguments;
        Kind kind;
        std::optional<Action> action;
    };
    const Case cases[] = {
        {{}, Kind::run, {}},
        {{"-quibloOffline", "YES", "-shortcutMode", "toggle"}, Kind::run, {}},
        {{"--dictate"}, Kind::action, Action::startDictating},
        {{"--translate"}, Kind::action, Action::startTranslating},
        {{"-voiceAPIBase", "http://127.0.0.1:9/", "--finish"}, Kind::action, Action::finish},
        {{"--cancel", "-quibloOffline", "YES"}, Kind::action, Action::cancel},
        {{"--dictate", "--dictate"}, Kind::action, Action::startDictating},
        // A one-dash Qt option without a value does not swallow the switch after it.
        {{"-reverse", "--finish"}, Kind::action, Action::finish},
        {{"--finish", "--help"}, Kind::help, {}},
        {{"--version"}, Kind::version, {}},
        {{"--dictate", "--finish"}, Kind::wrong, {}},
        {{"--dictation"}, Kind::wrong, {}},
        {{"--"}, Kind::wrong, {}},
        {{"--help", "--bogus"}, Kind::wrong, {}},
    };
    for (const Case& c : cases) {
        const CommandLine command = CommandLine::parse(QStringList{"quiblo-vazud"} + c.arguments);
        const std::string arguments = c.arguments.join(u' ').toStdString();
        EXPECT_EQ(command.kind, c.kind) << arguments;
        EXPECT_EQ(command.action, c.kind == Kind::action ? c.action : command.action) << arguments;
        EXPECT_EQ(command.problem().isEmpty(), c.kind != Kind::wrong) << arguments;
    }
    EXPECT_TRUE(CommandLine::parse({"quiblo-vazud", "--dictation"}).problem().contains("--dictation"));
}

// The app hands its arguments to a relaunch after an update: the action was this launch's alone.
TEST(CommandLine, TheAppKeepsItsLaunchArgumentsButNotTheSwitch) {
    EXPECT_EQ(CommandLine::withoutSwitches({"/usr/bin/quiblo-vazud", "--dictate", "-quibloOffline", "YES"}),
              (QStringList{"/usr/bin/quiblo-vazud", "-quibloOffline", "YES"}));
    EXPECT_EQ(CommandLine::withoutSwitches({"--odd/program"}), QStringList{"--odd/program"});
}

} // namespace
