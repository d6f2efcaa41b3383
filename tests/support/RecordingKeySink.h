#pragma once

#include "KeyEventSink.h"

#include <QStringList>

#include <functional>

// Keeps every piece posted to it, once the inserter's check allows it; can refuse from a chosen piece
// on.
class RecordingKeySink : public KeyEventSink {
public:
    bool post(const QString& piece, const Check& mayType) override {
        if (beforeCheck) beforeCheck(checks);
        ++checks;
        if (!mayType()) return false;
        if (refuseFrom >= 0 && pieces.size() >= refuseFrom) return false;
        pieces.append(piece);
        return true;
    }
    void finish() override { ++finishes; }

    QStringList pieces;
    int checks = 0;
    // Runs before each check with the number of checks so far: the desktop can change between pieces.
    std::function<void(int)> beforeCheck;
    int finishes = 0;
    // Index of the first piece refused; -1 accepts all.
    qsizetype refuseFrom = -1;
};
