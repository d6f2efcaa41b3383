/*
 * Builds the auxiliary windows on demand and shows the same instance again on later requests. A
 * public show method passes an id and a maker to `show`, which looks in `m_windows` first and runs
 * the maker only when nothing is stored there. The makers share `makeView`, apply their own sizing
 * rules and store the view in the map, which owns it. Closing is intercepted by the event filter
 * and turned into hiding, so a stored view stays usable. The engine is held by reference and must
 * outlive this object.
 */
#include "AppWindows.h"

#include "AboutContent.h"
#include "AccentLinkStyle.h"
#include "AcknowledgementsModel.h"
#include "AppVariant.h"
#include "ReviewWindowModel.h"
#include "SettingsKit.h"
#include "SettingsModels.h"
#include "SystemVersion.h"
#include "WindowRaising.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

#include <utility>

namespace {

const QString aboutSource = QStringLiteral("qrc:/qt/qml/Vazud/about/AboutView.qml");
const QString acknowledgementsSource = QStringLiteral("qrc:/qt/qml/Vazud/about/AcknowledgementsView.qml");
const QString reviewSource = QStringLiteral("qrc:/qt/qml/Vazud/review/ReviewView.qml");

// Uses the screen under the pointer, or the primary one if the pointer is on none. With an
// available area of 1920×1040 at (0, 40), a 620×560 window goes to (650, 280). The window needs
// its final size beforehand.
void centre(QWindow& window) {
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame(QPoint(), window.size());
    frame.moveCenter(screen->availableGeometry().center());
    window.setPosition(frame.topLeft());
}

} // namespace

AppWindows::AppWindows(SettingsKit::Engine& engine, Services services, QObject* parent)
    : QObject(parent), m_engine(engine), m_services(std::move(services)) {
    registerSettingsModels();
}

// Defined here because destroying the map's `unique_ptr`s needs the complete `QQuickView`, which
// the header only forward-declares.
AppWindows::~AppWindows() = default;

void AppWindows::showAbout() {
    show(QString::fromLatin1(aboutID), [this] { return makeAbout(); });
}

void AppWindows::showAcknowledgements() {
    show(QString::fromLatin1(acknowledgementsID), [this] { return makeAcknowledgements(); });
}

// Does nothing without a review form; `makeReview` relies on this check when it dereferences the
// pointer.
void AppWindows::showReview() {
    if (m_services.review) show(QString::fromLatin1(reviewID), [this] { return makeReview(); });
}

// The map keeps ownership, and a hidden window is returned just like a visible one.
QWindow* AppWindows::window(const QString& id) const {
    const auto found = m_windows.find(id);
    return found == m_windows.end() ? nullptr : found->second.get();
}

void AppWindows::show(const QString& id, const std::function<QQuickView*()>& make) {
    // The downcast holds because the map stores nothing but `QQuickView`s.
    QQuickView* view = static_cast<QQuickView*>(window(id));
    if (!view) {
        view = make();
        // Runs once per window, after the maker has sized it, so a window the user has moved is
        // not centred again.
        centre(*view);
        view->installEventFilter(this);
    }
    bringForward(*view);
}

std::unique_ptr<QQuickView> AppWindows::makeView(const QString& source, QObject* model) {
    auto view = std::make_unique<QQuickView>(&m_engine.get(), nullptr);
    // The view now deletes the model, so callers may keep using their raw pointer as long as the
    // view lives.
    model->setParent(view.get());
    // Initial properties take effect when the root object is created, so they must be set before
    // the source.
    view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model)},
                                {QStringLiteral("linkStyle"), QVariant::fromValue(AccentLinkStyle())}});
    view->setSource(QUrl(source));
    return view;
}

QQuickView* AppWindows::makeAbout() {
    AboutLinks::Actions actions{m_services.websiteBase,
                                m_services.language,
                                m_services.openURL,
                                [this] { showReview(); },
                                [this] { showAcknowledgements(); },
                                m_services.showSettings};
    // The review button reflects the flag as it is now: the window is made once and kept.
    const bool canReview = !(m_services.reviewSent && m_services.reviewSent());
    auto* content = new AboutContent(std::move(actions), canReview);
    std::unique_ptr<QQuickView> view = makeView(aboutSource, content);
    view->setTitle(content->windowTitle());
    // The window is as large as its content and no larger or smaller.
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    // The root is null when the QML fails to load; the window is then kept without a fixed size.
    // Fractions round up so nothing is cut off: 320.4 becomes 321.
    if (QQuickItem* root = view->rootObject()) {
        const QSize size(qCeil(root->implicitWidth()), qCeil(root->implicitHeight()));
        view->resize(size);
        view->setMinimumSize(size);
        view->setMaximumSize(size);
    }
    // Taken before the move below, which leaves `view` null.
    QQuickView* made = view.get();
    m_windows[QString::fromLatin1(aboutID)] = std::move(view);
    return made;
}

QQuickView* AppWindows::makeAcknowledgements() {
    auto* model = new AcknowledgementsModel(m_services.openURL);
    std::unique_ptr<QQuickView> view = makeView(acknowledgementsSource, model);
    view->setTitle(AcknowledgementsModel::windowTitle());
    // Here the content follows the window, the reverse of the other two, so the user can resize it
    // down to the minimum.
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumSize(acknowledgementsMinimumSize);
    view->resize(acknowledgementsSize);
    QQuickView* made = view.get();
    m_windows[QString::fromLatin1(acknowledgementsID)] = std::move(view);
    return made;
}

QQuickView* AppWindows::makeReview() {
    auto* model = new ReviewWindowModel(*m_services.review,
                                        {m_services.websiteBase, m_services.language, AppVariant::version(),
                                         SystemVersion::distribution(), m_services.openURL});
    std::unique_ptr<QQuickView> view = makeView(reviewSource, model);
    view->setTitle(ReviewWindowModel::windowTitle());
    // As large as its content, which grows with a message and shrinks to the done view; the user does
    // not resize it.
    view->setResizeMode(QQuickView::SizeViewToRootObject);
    QQuickView* made = view.get();
    if (QQuickItem* root = view->rootObject()) {
        const auto fit = [made, root] {
            const QSize size(qCeil(root->width()), qCeil(root->height()));
            made->setMinimumSize(size);
            made->setMaximumSize(size);
            made->resize(size);
        };
        // The signal reports later changes only, so the first size is applied by hand. A change of
        // width alone does not trigger another fit.
        fit();
        connect(root, &QQuickItem::heightChanged, made, fit);
    }
    // After the button's or key's handler has returned.
    connect(model, &ReviewWindowModel::closeRequested, made, &QWindow::close, Qt::QueuedConnection);
    m_windows[QString::fromLatin1(reviewID)] = std::move(view);
    return made;
}

// Returning true keeps the close event from the view's own handler. The review model's close
// request also ends here, as a hide.
bool AppWindows::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Close) return false;
    // Closing only hides: the window, its scene and its place stay for the next show.
    event->ignore();
    static_cast<QWindow*>(watched)->hide();
    return true;
}
