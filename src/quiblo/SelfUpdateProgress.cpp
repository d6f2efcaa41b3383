/*
 * Holds the current update step and gives its user-visible text; a change is announced by one
 * signal that covers phase, text and fraction alike.
 */
#include "SelfUpdateProgress.h"

#include "Localized.h"

void SelfUpdateProgress::setPhase(const Phase& phase) {
    // Fractions count only while downloading: 0.25 to 0.75 notifies, but repeated installing
    // reports do not.
    if (phase == m_phase) return;
    m_phase = phase;
    emit phaseChanged();
}

QString SelfUpdateProgress::statusText(const Phase& phase) {
    switch (phase.kind) {
    case Phase::downloading:
        return localized("Downloading…", "Downloading…", "Update progress window");
    case Phase::preparing:
        return localized("Getting ready…", "Getting ready…", "Update progress window");
    case Phase::installing:
        return localized("Installing. Quiblo Vazud opens again in a moment.",
                         "Installing. Quiblo Vazud opens again in a moment.", "Update progress window");
    case Phase::waitingToQuit:
        return localized("Quiblo Vazud needs to quit to finish. Then click Restart Vazud.",
                         "Quiblo Vazud needs to quit to finish. Then click Restart Vazud.",
                         "Update progress window");
    }
    // Reached only if kind holds a value outside the enum.
    return {};
}
