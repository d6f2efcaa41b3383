#pragma once

#include "KeyEventSink.h"

#include <QStringList>

// Keeps every piece posted to it; can refuse from a chosen piece on, or at the end.
class RecordingKeySink : public KeyEventSink {
public:
    bool post(const QString& piece) override {
        if (refuseFrom >= 0 && pieces.size() >= refuseFrom) return false;
        pieces.append(piece);
        return true;
    }
    bool finish() override {
        ++finishes;
        return finishSucceeds;
    }

    QStringList pieces;
    int finishes = 0;
    // Index of the first piece refused; -1 accepts all.
    qsizetype refuseFrom = -1;
    bool finishSucceeds = true;
};
