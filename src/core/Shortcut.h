#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// Modifier-flag bits of the key events that reach the tracker. Key sources of every platform rebuild
// this word, so the rules below never see platform codes.
namespace ModifierFlag {
constexpr std::uint64_t shift = 0x20000;
constexpr std::uint64_t control = 0x40000;
constexpr std::uint64_t option = 0x80000;
constexpr std::uint64_t command = 0x100000;
constexpr std::uint64_t rightCommandDown = 0x10;
constexpr std::uint64_t rightOptionDown = 0x40;
constexpr std::uint64_t rightControlDown = 0x2000;
} // namespace ModifierFlag

// Key codes as the tracker knows them (Xlib already owns the name KeyCode).
namespace VirtualKey {
constexpr std::uint16_t rightCommand = 54;
constexpr std::uint16_t rightOption = 61;
constexpr std::uint16_t rightControl = 62;
constexpr std::uint16_t escape = 53;
} // namespace VirtualKey

// The right-hand modifier keys that can trigger a dictation, in look-up order.
enum class TriggerKey { rightOption, rightCommand, rightControl };

struct TriggerKeyInfo {
    TriggerKey key;
    const char* rawValue;
    std::uint16_t keyCode;
    std::uint64_t downMask;
    // Other modifier families that, when held, make a press of this key count as a plain shortcut.
    std::uint64_t blockingFlags;
};

const QList<TriggerKeyInfo>& triggerKeys();
const TriggerKeyInfo& info(TriggerKey key);
QString rawValue(TriggerKey key);
std::optional<TriggerKey> triggerKeyFromRawValue(const QString& raw);
QString title(TriggerKey key);

struct Shortcut {
    TriggerKey key = TriggerKey::rightOption;
    bool shift = false;

    // "rightOption", "shift+rightCommand", ...: the form kept in the preferences.
    QString text() const;
    QString title() const;
    QJsonObject toJson() const;
    // Both "key" and "shift" are required.
    static std::optional<Shortcut> fromJson(const QJsonObject& json);
    // The six shortcuts the pickers offer: each key without Shift, then with it.
    static QList<Shortcut> all();

    friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

size_t qHash(const Shortcut& shortcut, size_t seed = 0) noexcept;

enum class ShortcutMode { hold, toggle };
QString rawValue(ShortcutMode mode);
QString title(ShortcutMode mode);

enum class VoiceAction { dictate, translate };

struct ShortcutCommand {
    enum class Kind { start, finish, cancel, abandon };
    Kind kind;
    // Only meaningful for start.
    VoiceAction action = VoiceAction::dictate;

    static ShortcutCommand start(VoiceAction action) { return {Kind::start, action}; }
    static ShortcutCommand finish() { return {Kind::finish}; }
    static ShortcutCommand cancel() { return {Kind::cancel}; }
    static ShortcutCommand abandon() { return {Kind::abandon}; }

    friend bool operator==(const ShortcutCommand& a, const ShortcutCommand& b) {
        return a.kind == b.kind && (a.kind != Kind::start || a.action == b.action);
    }
};
