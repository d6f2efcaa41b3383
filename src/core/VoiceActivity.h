#pragma once

#include <QByteArrayView>

// Measures the microphone audio chunk by chunk: the level for the meter, and the ends of spoken turns
// that the controller commits for transcription, since turn detection on the server is off.
struct VoiceActivity {
    // Running estimate of the background noise, in dB.
    double floor = -60.0;
    // Speech has been heard in the current turn.
    bool speech = false;
    int silenceMs = 0;
    // Audio time since the last turn end.
    int turnMs = 0;
    // Display level of the last chunk, 0 to 1.
    double level = 0;

    // chunk: 16-bit signed little-endian mono PCM at 24,000 samples per second. Returns true when a
    // turn has just ended. Runs for every captured chunk, so it makes one pass and never allocates.
    bool feed(QByteArrayView chunk);

private:
    void endTurn() {
        speech = false;
        silenceMs = 0;
        turnMs = 0;
    }
};
