#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The kit's palette: every colour has a light and a dark value, and `dark` picks one set for all of
// them at once, so a change of the desktop's colour scheme redraws open windows without reopening.
class SKColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark NOTIFY changed)
    Q_PROPERTY(bool reduceMotion READ reduceMotion NOTIFY changed)
    Q_PROPERTY(QColor accent READ accent NOTIFY changed)
    Q_PROPERTY(QColor onAccent READ onAccent NOTIFY changed)
    Q_PROPERTY(QColor background READ background NOTIFY changed)
    Q_PROPERTY(QColor sidebar READ sidebar NOTIFY changed)
    Q_PROPERTY(QColor surface READ surface NOTIFY changed)
    Q_PROPERTY(QColor hover READ hover NOTIFY changed)
    Q_PROPERTY(QColor text READ text NOTIFY changed)
    Q_PROPERTY(QColor secondaryText READ secondaryText NOTIFY changed)
    Q_PROPERTY(QColor border READ border NOTIFY changed)
    Q_PROPERTY(QColor danger READ danger NOTIFY changed)
    Q_PROPERTY(QColor switchOff READ switchOff NOTIFY changed)

public:
    // The one palette of the process; QML's singleton is this object and never owns it (which is why
    // there is no public constructor: QML would make its own instance with it).
    static SKColors& shared();
    static SKColors* create(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    bool dark() const { return m_dark; }
    void setDark(bool dark);
    // Animations of the kit (the switch's knob) jump to their end when the desktop asks for less motion.
    bool reduceMotion() const { return m_reduceMotion; }
    void setReduceMotion(bool reduce);

    // The app replaces these at start-up, before any window opens.
    void setAccent(const QColor& light, const QColor& dark);
    void setOnAccent(const QColor& light, const QColor& dark);

    QColor accent() const { return pick(m_accent); }
    QColor onAccent() const { return pick(m_onAccent); }
    QColor background() const;
    QColor sidebar() const;
    QColor surface() const;
    QColor hover() const;
    QColor text() const;
    QColor secondaryText() const;
    QColor border() const;
    QColor danger() const;
    QColor switchOff() const;

signals:
    void changed();

private:
    SKColors();

    struct Pair {
        QColor light;
        QColor dark;
    };
    QColor pick(const Pair& pair) const { return m_dark ? pair.dark : pair.light; }

    bool m_dark = false;
    bool m_reduceMotion = false;
    Pair m_accent;
    Pair m_onAccent;
};
