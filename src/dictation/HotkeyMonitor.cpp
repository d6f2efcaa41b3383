#include "HotkeyMonitor.h"

#include "VoiceSettings.h"

HotkeyMonitor::HotkeyMonitor(std::unique_ptr<KeySource> source, QObject* parent)
    : QObject(parent), m_source(source ? std::move(source) : std::make_unique<NullKeySource>()) {
    // Connected once here, so that starting again can never deliver an event twice.
    connect(m_source.get(), &KeySource::keyDown, this, [this](quint16 keyCode, bool isRepeat, double) {
        deliver(m_tracker.keyDown(keyCode, isRepeat));
    });
    connect(m_source.get(), &KeySource::flagsChanged, this,
            [this](quint16 keyCode, quint64 flags, double time) {
                deliver(m_tracker.flagsChanged(keyCode, flags, time));
            });
}

HotkeyMonitor::~HotkeyMonitor() = default;

void HotkeyMonitor::apply(const VoiceSettings& settings) {
    m_tracker.apply(settings.dictate, settings.translate, settings.mode);
}

bool HotkeyMonitor::start() {
    if (m_running) return true;
    if (!m_source->start()) return false;
    m_running = true;
    return true;
}

void HotkeyMonitor::deliver(std::optional<ShortcutCommand> command) {
    if (command && onCommand) onCommand(*command);
}
