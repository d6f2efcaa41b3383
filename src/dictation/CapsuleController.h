#pragma once

#include "CapsuleModel.h"

#include <QColor>
#include <QObject>
#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QPropertyAnimation;
class QQuickView;

// Owns the floating capsule: a frameless, always-on-top panel that never takes the keyboard focus and
// lets clicks through except on the error card. It places the panel on the screen the user works on,
// shows it and fades it out; everything it draws comes from the model.
class CapsuleController : public QObject {
    Q_OBJECT
    // The look is set from outside (appearance and accent colours); the view follows it.
    Q_PROPERTY(QColor accentColor READ accentColor WRITE setAccentColor NOTIFY styleChanged)
    Q_PROPERTY(QColor accentTextColor READ accentTextColor WRITE setAccentTextColor NOTIFY styleChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY styleChanged)
    Q_PROPERTY(bool reduceMotion READ reduceMotion WRITE setReduceMotion NOTIFY styleChanged)

public:
    static constexpr int pillWidth = 200;
    static constexpr int pillHeight = 44;
    static constexpr int cardWidth = 380;

    explicit CapsuleController(QObject* parent = nullptr);
    ~CapsuleController() override;

    CapsuleModel* model() { return &model_; }

    // Opens the settings window on the OpenAI section; set once at start-up.
    std::function<void()> onOpenSettings;
    // Frame of the window that is to receive the text, in global coordinates; only picks the screen.
    std::optional<QRect> targetWindow;

    // Creates the panel on first use, lays it out and brings it up at full opacity without
    // activating it. A fade-out still running is dropped, so it cannot hide or reset this run.
    void show();
    // Sizes and places the panel for the model's current shape, and lets clicks through unless an
    // error card is shown. Does nothing before the first show or when no screen is known.
    void layout();
    // Fades the panel out over `fade` seconds (at once with reduced motion), then takes it off the
    // screen and resets the model. A panel that is not shown only sets the phase to hidden.
    void hide(double fade);
    // A capsule view bound to the model, with its buttons wired to this controller.
    std::unique_ptr<QQuickView> makeView();

    // The panel once the capsule has been shown.
    QQuickView* panel() const { return panel_.get(); }

    QColor accentColor() const { return accentColor_; }
    void setAccentColor(const QColor& color);
    QColor accentTextColor() const { return accentTextColor_; }
    void setAccentTextColor(const QColor& color);
    bool dark() const { return dark_; }
    void setDark(bool dark);
    bool reduceMotion() const { return reduceMotion_; }
    void setReduceMotion(bool reduceMotion);

signals:
    void styleChanged();

private slots:
    void copyText();
    void openSettings();
    void closeCard();

private:
    void finishHide();

    // Declared before the panel, which draws from it, so that it outlives the panel.
    CapsuleModel model_;
    std::unique_ptr<QQuickView> panel_;
    QPropertyAnimation* fade_ = nullptr;

    QColor accentColor_{0x15, 0x5D, 0x87};
    QColor accentTextColor_{0x12, 0x52, 0x79};
    bool dark_ = false;
    bool reduceMotion_ = false;
};
