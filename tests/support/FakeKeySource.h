#pragma once

#include "KeySource.h"

// A key source driven by the test: it starts when allowed and reports what it is told.
class FakeKeySource : public KeySource {
public:
    using KeySource::KeySource;

    bool start() override {
        ++startCalls;
        if (allowStart) running = true;
        return running;
    }
    bool isRunning() const override { return running; }

    void send(const KeyReport& r) { report(r); }

    bool allowStart = true;
    bool running = false;
    int startCalls = 0;
};
