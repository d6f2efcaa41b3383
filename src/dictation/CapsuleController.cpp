#include "CapsuleController.h"

#include "CapsulePlacement.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPropertyAnimation>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSurfaceFormat>

#include <algorithm>
#include <cmath>

namespace {

const char* const viewSource = "qrc:/qt/qml/Vazud/capsule/CapsuleView.qml";

// Serves the application icon when the capsule's own icon is not among the resources.
class AppIconProvider : public QQuickImageProvider {
public:
    AppIconProvider() : QQuickImageProvider(QQuickImageProvider::Pixmap) {}

    QPixmap requestPixmap(const QString&, QSize* size, const QSize& requestedSize) override {
        const QSize wanted = requestedSize.isValid() ? requestedSize : QSize(40, 40);
        const QPixmap pixmap = QGuiApplication::windowIcon().pixmap(wanted);
        if (size) *size = pixmap.size();
        return pixmap;
    }
};

// The view compares the model's phase by name, so QML has to know the type.
void registerModelType() {
    static const bool registered = [] {
        qmlRegisterUncreatableType<CapsuleModel>("Vazud", 1, 0, "CapsuleModel",
                                                 QStringLiteral("The capsule controller owns the model."));
        return true;
    }();
    Q_UNUSED(registered)
}

QUrl iconSource(const QString& name) {
    const QString resource = QStringLiteral(":/icons/%1.svg").arg(name);
    if (QFile::exists(resource)) return QUrl(QStringLiteral("qrc") + resource);
    if (!QGuiApplication::windowIcon().isNull()) return QUrl(QStringLiteral("image://appicon/") + name);
    return QUrl();
}

} // namespace

CapsuleController::CapsuleController(QObject* parent) : QObject(parent) {}

CapsuleController::~CapsuleController() = default;

std::unique_ptr<QQuickView> CapsuleController::makeView() {
    registerModelType();
    auto view = std::make_unique<QQuickView>();
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint |
                            Qt::WindowTransparentForInput;
    // Unmanaged on X11: no taskbar entry, no frame, and the window manager never focuses it.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) flags |= Qt::X11BypassWindowManagerHint;
    view->setFlags(flags);
    view->setProperty("_q_showWithoutActivating", true);

    QSurfaceFormat format = view->format();
    format.setAlphaBufferSize(8);
    view->setFormat(format);
    view->setColor(Qt::transparent);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->engine()->addImageProvider(QStringLiteral("appicon"), new AppIconProvider);

    view->setInitialProperties({
        {QStringLiteral("capsule"), QVariant::fromValue<QObject*>(&model_)},
        {QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)},
        {QStringLiteral("listeningText"),
         //: VoiceOver: the capsule
         //% "Listening\u2026"
         qtTrId("Capsule_Listening")},
        {QStringLiteral("copyText"),
         //: Capsule error card: copies the text that could not be typed
         //% "Copy Text"
         qtTrId("Capsule_CopyText")},
        {QStringLiteral("settingsText"),
         //: Capsule error card
         //% "Open Settings"
         qtTrId("Capsule_OpenSettings")},
        //% "Close"
        {QStringLiteral("closeText"), qtTrId("Common_Close")},
        {QStringLiteral("iconLight"), iconSource(QStringLiteral("SmallIcon-light"))},
        {QStringLiteral("iconDark"), iconSource(QStringLiteral("SmallIcon-dark"))},
    });
    view->setSource(QUrl(QString::fromLatin1(viewSource)));
    view->resize(pillWidth, pillHeight);

    // Queued: a button's own handler finishes before the card it sits on is hidden and reset.
    if (QQuickItem* root = view->rootObject()) {
        connect(root, SIGNAL(copyClicked()), this, SLOT(copyText()), Qt::QueuedConnection);
        connect(root, SIGNAL(settingsClicked()), this, SLOT(openSettings()), Qt::QueuedConnection);
        connect(root, SIGNAL(closeClicked()), this, SLOT(closeCard()), Qt::QueuedConnection);
    }
    return view;
}

void CapsuleController::show() {
    // A Wayland client cannot place a window or keep it from taking the focus; the compositor would
    // focus the capsule and the text would no longer go where the user was. Without XWayland, only a
    // card is shown: by then nothing is typed any more.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) &&
        model_.phase() != CapsuleModel::Phase::error)
        return;
    if (!panel_) {
        panel_ = makeView();
        fade_ = new QPropertyAnimation(this);
        fade_->setPropertyName("opacity");
        fade_->setTargetObject(panel_->rootObject());
        connect(fade_, &QPropertyAnimation::finished, this, &CapsuleController::finishHide);
    }
    layout();
    // Stopping does not report the fade as finished, so the old hide never touches this run.
    fade_->stop();
    if (QQuickItem* root = panel_->rootObject()) root->setOpacity(1.0);
    panel_->show();
    panel_->raise();
}

void CapsuleController::layout() {
    if (!panel_) return;
    QScreen* screen = CapsulePlacement::activeScreen(targetWindow);
    if (!screen) return;

    QSize size(pillWidth, pillHeight);
    if (model_.isCard()) {
        const QQuickItem* root = panel_->rootObject();
        const double fitting = root ? root->property("fittingHeight").toDouble() : 0.0;
        size = QSize(cardWidth, std::max(pillHeight, int(std::ceil(fitting))));
    }
    const QRect frame = CapsulePlacement::frame(screen->availableGeometry(), size);
    const bool resized = panel_->geometry().size() != frame.size();
    panel_->setGeometry(frame);
    const bool passThrough = model_.phase() != CapsuleModel::Phase::error;
    // On X11 the input region is cut to the window's size when clicks are let in; a card that has
    // grown since needs it cut again.
    if (!passThrough && resized) panel_->setFlag(Qt::WindowTransparentForInput, true);
    panel_->setFlag(Qt::WindowTransparentForInput, passThrough);
    panel_->requestUpdate();
}

void CapsuleController::hide(double fade) {
    if (!panel_ || !panel_->isVisible()) {
        model_.setPhase(CapsuleModel::Phase::hidden);
        return;
    }
    fade_->stop();
    const double seconds = reduceMotion_ ? 0.0 : std::max(fade, 0.0);
    const int milliseconds = int(std::lround(seconds * 1000));
    if (milliseconds == 0) {
        finishHide();
        return;
    }
    const QQuickItem* root = panel_->rootObject();
    fade_->setStartValue(root ? root->opacity() : 1.0);
    fade_->setEndValue(0.0);
    fade_->setDuration(milliseconds);
    fade_->start();
}

void CapsuleController::finishHide() {
    panel_->hide();
    model_.reset();
}

void CapsuleController::copyText() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(model_.textToCopy());
    hide(0.1);
}

void CapsuleController::openSettings() {
    if (onOpenSettings) onOpenSettings();
    hide(0.0);
}

void CapsuleController::closeCard() {
    hide(0.1);
}

void CapsuleController::setAccentColor(const QColor& color) {
    if (color == accentColor_) return;
    accentColor_ = color;
    emit styleChanged();
}

void CapsuleController::setAccentTextColor(const QColor& color) {
    if (color == accentTextColor_) return;
    accentTextColor_ = color;
    emit styleChanged();
}

void CapsuleController::setDark(bool dark) {
    if (dark == dark_) return;
    dark_ = dark;
    emit styleChanged();
}

void CapsuleController::setReduceMotion(bool reduceMotion) {
    if (reduceMotion == reduceMotion_) return;
    reduceMotion_ = reduceMotion;
    emit styleChanged();
}
