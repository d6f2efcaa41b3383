#include "SelfUpdateWindow.h"

#include "SelfUpdate.h"
#include "SettingsKit.h"
#include "SettingsModels.h"
#include "WindowRaising.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickView>
#include <QScreen>

#include <algorithm>

SelfUpdateWindow::SelfUpdateWindow(SettingsKit::Engine& engine, SelfUpdate& selfUpdate, QObject* parent)
    : QObject(parent), m_engine(engine), m_selfUpdate(selfUpdate) {
    registerSettingsModels();
    connect(m_selfUpdate.progress(), &SelfUpdateProgress::phaseChanged, this,
            &SelfUpdateWindow::phaseChanged);
    connect(&m_selfUpdate, &SelfUpdate::showPanel, this, &SelfUpdateWindow::show);
    connect(&m_selfUpdate, &SelfUpdate::raisePanel, this, &SelfUpdateWindow::raise);
    connect(&m_selfUpdate, &SelfUpdate::closePanel, this, &SelfUpdateWindow::close);
}

// The view is created without a parent, so nothing else deletes it; with no view shown, the delete
// acts on null and does nothing.
SelfUpdateWindow::~SelfUpdateWindow() {
    // The filter would see the view's last events while it is half destroyed.
    if (m_view) m_view->removeEventFilter(this);
    delete m_view;
}

SelfUpdateWindow::Bar SelfUpdateWindow::barFor(const SelfUpdateProgress::Phase& phase) {
    switch (phase.kind) {
    case SelfUpdateProgress::Phase::downloading:
        // Tests whether a fraction is present, not its value: a download at 0.0 already has a
        // determinate bar, one without a known share gets the indeterminate bar.
        return phase.fraction ? Bar::Determinate : Bar::Indeterminate;
    case SelfUpdateProgress::Phase::preparing:
    case SelfUpdateProgress::Phase::installing:
        return Bar::Indeterminate;
    case SelfUpdateProgress::Phase::waitingToQuit:
        return Bar::None;
    }
    return Bar::None;
}

SelfUpdateWindow::Button SelfUpdateWindow::buttonFor(const SelfUpdateProgress::Phase& phase) {
    switch (phase.kind) {
    case SelfUpdateProgress::Phase::downloading:
    case SelfUpdateProgress::Phase::preparing:
        return Button::Cancel;
    case SelfUpdateProgress::Phase::installing:
        return Button::None;
    case SelfUpdateProgress::Phase::waitingToQuit:
        return Button::Restart;
    }
    return Button::None;
}

QString SelfUpdateWindow::title() {
    //: Update progress window: title
    //% "Updating Vazud"
    return qtTrId("Updating Vazud");
}

QString SelfUpdateWindow::statusText() const {
    return m_selfUpdate.progress()->statusText();
}

SelfUpdateWindow::Bar SelfUpdateWindow::bar() const {
    return barFor(m_selfUpdate.progress()->phase());
}

double SelfUpdateWindow::fraction() const {
    const SelfUpdateProgress::Phase& phase = m_selfUpdate.progress()->phase();
    // The fraction may be absent, and barFor returns Determinate only when it is there, so this
    // check must stay ahead of the dereference below.
    if (barFor(phase) != Bar::Determinate) return 0;
    // More bytes than announced still make a full bar, never more.
    return std::clamp(*phase.fraction, 0.0, 1.0);
}

QString SelfUpdateWindow::percentText() const {
    if (bar() != Bar::Determinate) return {};
    //: Update progress window: how much of the update has arrived, as screen readers read the bar; %1
    //: is a whole number from 0 to 100
    //% "%1 %"
    return qtTrId("%1 %").arg(qRound(fraction() * 100));
}

SelfUpdateWindow::Button SelfUpdateWindow::button() const {
    return buttonFor(m_selfUpdate.progress()->phase());
}

QString SelfUpdateWindow::cancelTitle() {
    //: Update progress window: stops the download
    //% "Cancel"
    return qtTrId("Cancel");
}

QString SelfUpdateWindow::restartTitle() {
    //: Update progress window: quits and opens Vazud again to finish the update
    //% "Restart Vazud"
    return qtTrId("Restart Vazud");
}

QWindow* SelfUpdateWindow::window() const {
    return m_view;
}

void SelfUpdateWindow::cancel() {
    // The phase is looked up at the moment of the call, so a request that arrives after installing
    // has begun does nothing.
    if (button() == Button::Cancel) m_selfUpdate.cancel();
}

void SelfUpdateWindow::restart() {
    if (button() == Button::Restart) m_selfUpdate.quit();
}

void SelfUpdateWindow::show() {
    if (!m_view) {
        m_view = new QQuickView(&m_engine.get(), nullptr);
        QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
        m_view->setTitle(title());
        // A small panel above the other windows, not a window of its own in the task bar.
        m_view->setFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint);
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setMinimumSize(size);
        m_view->setMaximumSize(size);
        m_view->resize(size);
        m_view->setInitialProperties({{QStringLiteral("model"), QVariant::fromValue<QObject*>(this)}});
        m_view->setSource(QUrl(QString::fromLatin1(source)));
        m_view->installEventFilter(this);

        const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
        if (!screen) screen = QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame(QPoint(), size);
            frame.moveCenter(screen->availableGeometry().center());
            m_view->setPosition(frame.topLeft());
        }
    }
    bringForward(*m_view);
}

void SelfUpdateWindow::raise() {
    if (m_view) bringForward(*m_view);
}

void SelfUpdateWindow::close() {
    if (!m_view) return;
    m_view->removeEventFilter(this);
    m_view->hide();
    // Closing may come from the window's own button, whose handler is still running.
    m_view->deleteLater();
    // Cleared at once although the deletion waits for the event loop, so a show that follows
    // immediately builds a new view instead of reusing the dying one.
    m_view = nullptr;
}

bool SelfUpdateWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view || event->type() != QEvent::Close) return false;
    // The title bar's close button is "Cancel" while there is something to cancel. Once the new build
    // is being put in place nothing can stop it, and "Restart Vazud" must stay within reach: the
    // window stays.
    event->ignore();
    // The event is already refused, so cancelling does not close the panel by itself; it goes when
    // the updater emits closePanel.
    if (button() == Button::Cancel) cancel();
    return true;
}
