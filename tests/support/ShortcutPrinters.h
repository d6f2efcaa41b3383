#pragma once

#include "Shortcut.h"

#include <ostream>

// Readable failure messages for the shortcut values; gtest finds these by argument-dependent lookup.

inline void PrintTo(TriggerKey key, std::ostream* os) {
    *os << rawValue(key).toStdString();
}

inline void PrintTo(const Shortcut& shortcut, std::ostream* os) {
    *os << shortcut.text().toStdString();
}

inline void PrintTo(VoiceAction action, std::ostream* os) {
    *os << (action == VoiceAction::translate ? "translate" : "dictate");
}

inline void PrintTo(const ShortcutCommand& command, std::ostream* os) {
    switch (command.kind) {
    case ShortcutCommand::Kind::start:
        *os << "start(";
        PrintTo(command.action, os);
        *os << ")";
        return;
    case ShortcutCommand::Kind::finish:
        *os << "finish";
        return;
    case ShortcutCommand::Kind::cancel:
        *os << "cancel";
        return;
    case ShortcutCommand::Kind::abandon:
        *os << "abandon";
        return;
    }
}
