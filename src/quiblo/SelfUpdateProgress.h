#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The step a running self-update is at, for the progress window.
class SelfUpdateProgress : public QObject {
    Q_OBJECT
    Q_PROPERTY(int phase READ phaseCase NOTIFY phaseChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY phaseChanged)
    // -1 while no fraction is known (an indeterminate bar), else 0.0 to 1.0.
    Q_PROPERTY(double fraction READ fraction NOTIFY phaseChanged)

public:
    struct Phase {
        enum Case { downloading, preparing, installing, waitingToQuit };
        Case kind = preparing;
        // Only for `downloading`; none while the size is not known.
        std::optional<double> fraction;

        static Phase downloadingWith(std::optional<double> fraction) { return {downloading, fraction}; }
        friend bool operator==(const Phase& a, const Phase& b) {
            return a.kind == b.kind && (a.kind != downloading || a.fraction == b.fraction);
        }
    };

    using QObject::QObject;

    const Phase& phase() const { return m_phase; }
    // An equal phase notifies nobody.
    void setPhase(const Phase& phase);

    int phaseCase() const { return m_phase.kind; }
    double fraction() const { return m_phase.fraction.value_or(-1.0); }
    QString statusText() const { return statusText(m_phase); }
    static QString statusText(const Phase& phase);

signals:
    void phaseChanged();

private:
    Phase m_phase;
};
