#pragma once

#include "KeySource.h"

#include <QList>
#include <QObject>

#include <iomanip>
#include <ostream>

// Collects everything a key source reports, in order.
class KeyReportRecorder : public QObject {
public:
    explicit KeyReportRecorder(KeySource& source) {
        connect(&source, &KeySource::keyDown, this, [this](quint16 code, bool repeat, double time) {
            reports.append({KeyReport::Kind::keyDown, code, 0, time, repeat});
        });
        connect(&source, &KeySource::flagsChanged, this, [this](quint16 code, quint64 flags, double time) {
            reports.append({KeyReport::Kind::flagsChanged, code, flags, time, false});
        });
    }

    QList<KeyReport> take() { return std::exchange(reports, {}); }

    QList<KeyReport> reports;
};

inline KeyReport flagsReport(std::uint16_t code, std::uint64_t flags, double time = 0) {
    return {KeyReport::Kind::flagsChanged, code, flags, time, false};
}
inline KeyReport keyDownReport(std::uint16_t code, bool repeat = false, double time = 0) {
    return {KeyReport::Kind::keyDown, code, 0, time, repeat};
}

inline void PrintTo(const KeyReport& r, std::ostream* os) {
    if (r.kind == KeyReport::Kind::keyDown)
        *os << "keyDown(" << r.keyCode << (r.isRepeat ? ", repeat" : "") << " @" << r.time << ")";
    else
        *os << "flagsChanged(" << r.keyCode << ", 0x" << std::hex << r.flags << std::dec << " @" << r.time
            << ")";
}
