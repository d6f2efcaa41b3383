#include "Shortcut.h"

#include <QHashFunctions>
#include <QJsonValue>

const QList<TriggerKeyInfo>& triggerKeys() {
    using namespace ModifierFlag;
    static const QList<TriggerKeyInfo> keys = {
        {TriggerKey::rightOption, "rightOption", VirtualKey::rightOption, rightOptionDown, control | command},
        {TriggerKey::rightCommand, "rightCommand", VirtualKey::rightCommand, rightCommandDown,
         control | option},
        {TriggerKey::rightControl, "rightControl", VirtualKey::rightControl, rightControlDown,
         option | command},
    };
    return keys;
}

const TriggerKeyInfo& info(TriggerKey key) {
    return triggerKeys()[static_cast<int>(key)];
}

QString rawValue(TriggerKey key) {
    return QString::fromLatin1(info(key).rawValue);
}

// The match is exact, including case; an unknown name gives no key, and fromJson passes that on as
// no shortcut.
std::optional<TriggerKey> triggerKeyFromRawValue(const QString& raw) {
    for (const TriggerKeyInfo& k : triggerKeys()) {
        if (raw == QLatin1String(k.rawValue)) return k.key;
    }
    return std::nullopt;
}

QString title(TriggerKey key) {
    switch (key) {
    case TriggerKey::rightOption:
        //: A key on the PC keyboard
        //% "Right Alt"
        return qtTrId("Key_RightOption.linux");
    case TriggerKey::rightCommand:
        //: A key on the PC keyboard
        //% "Right Super"
        return qtTrId("Key_RightCommand.linux");
    case TriggerKey::rightControl:
        //: A key on the PC keyboard
        //% "Right Ctrl"
        return qtTrId("Key_RightControl.linux");
    }
    return {};
}

QString Shortcut::text() const {
    return (shift ? QStringLiteral("shift+") : QString()) + rawValue(key);
}

QString Shortcut::title() const {
    if (!shift) return ::title(key);
    //: A key on the PC keyboard
    //% "Shift"
    return qtTrId("Key_Shift") + QStringLiteral(" + ") + ::title(key);
}

QJsonObject Shortcut::toJson() const {
    return {{"key", rawValue(key)}, {"shift", shift}};
}

std::optional<Shortcut> Shortcut::fromJson(const QJsonObject& json) {
    const QJsonValue key = json.value("key");
    const QJsonValue shift = json.value("shift");
    // Strict on types: a "shift" of 1 or "true" rejects the whole shortcut and is not read as
    // false.
    if (!key.isString() || !shift.isBool()) return std::nullopt;
    const std::optional<TriggerKey> trigger = triggerKeyFromRawValue(key.toString());
    if (!trigger) return std::nullopt;
    return Shortcut{*trigger, shift.toBool()};
}

QList<Shortcut> Shortcut::all() {
    QList<Shortcut> list;
    for (const TriggerKeyInfo& k : triggerKeys()) {
        list.append({k.key, false});
        list.append({k.key, true});
    }
    return list;
}

size_t qHash(const Shortcut& shortcut, size_t seed) noexcept {
    // Covers the same two fields as the equality operator, so equal shortcuts hash alike.
    return qHashMulti(seed, static_cast<int>(shortcut.key), shortcut.shift);
}

QString rawValue(ShortcutMode mode) {
    return mode == ShortcutMode::toggle ? QStringLiteral("toggle") : QStringLiteral("hold");
}

QString title(ShortcutMode mode) {
    if (mode == ShortcutMode::toggle)
        //: Shortcut mode: tap the shortcut to start and again to stop
        //% "Press once to start, again to stop"
        return qtTrId("Settings_ModeToggle");
    //: Shortcut mode: talk while the shortcut is held
    //% "Hold to talk"
    return qtTrId("Settings_ModeHold");
}
