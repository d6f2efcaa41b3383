#include "SelfUpdateProgress.h"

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
        //: Update progress window
        //% "Downloading…"
        return qtTrId("Downloading…");
    case Phase::preparing:
        //: Update progress window
        //% "Getting ready…"
        return qtTrId("Getting ready…");
    case Phase::installing:
        //: Update progress window
        //% "Installing. Quiblo Vazud opens again in a moment."
        return qtTrId("Installing. Quiblo Vazud opens again in a moment.");
    case Phase::waitingToQuit:
        //: Update progress window
        //% "Quiblo Vazud needs to quit to finish. Then click Restart Vazud."
        return qtTrId("Quiblo Vazud needs to quit to finish. Then click Restart Vazud.");
    }
    return {};
}
