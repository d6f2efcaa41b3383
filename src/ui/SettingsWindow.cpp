/*
 * Runs the settings window behind its QML scene. The constructor builds the page models that last
 * for the run from the services it is given; the first show() builds the view and hands this
 * object to the QML root as its "settings" property. From then on QML reads the properties and
 * calls the invokable methods, while eventFilter() sees the view's events first. The title bar's
 * button, Esc and the root's closeRequested signal all end in the same Close event, which saves
 * the frame, hides the view and clears the notice. The preferences and the engine are held by
 * reference and must outlive this object.
 */
#include "SettingsWindow.h"

#include "AboutContent.h"
#include "AppLanguage.h"
#include "AppVariant.h"
#include "CoffeeLink.h"
#include "GeneralSettings.h"
#include "InstallCountSettingsSection.h"
#include "OpenAISettings.h"
#include "Permissions.h"
#include "PreferencesStore.h"
#include "PrivacySettings.h"
#include "Review.h"
#include "ReviewSettingsSection.h"
#include "SettingsKit.h"
#include "SettingsModels.h"
#include "SyncSettingsGroup.h"
#include "TranslateSettings.h"
#include "UpdateSettingsSection.h"
#include "WindowRaising.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>

namespace {

// Does not own the window: setShared() just stores the address, so the caller keeps the object
// alive while shared() is in use.
SettingsWindow* sharedWindow = nullptr;

// The static local's initialiser runs once per process, however many windows are constructed. The
// constructor calls this, so the names exist before makeWindow() loads QML that may use them.
void registerTypes() {
    static const bool registered = [] {
        qmlRegisterUncreatableMetaObject(SettingsSections::staticMetaObject, "Vazud", 1, 0, "SettingsSection",
                                         QStringLiteral("SettingsSection is an enumeration"));
        qmlRegisterUncreatableType<SettingsWindow>("Vazud", 1, 0, "SettingsWindow",
                                                   QStringLiteral("The app makes the one settings window"));
        registerSettingsModels();
        return true;
    }();
    Q_UNUSED(registered);
}

// Takes exactly four whole numbers, blanks around them allowed, with width and height above zero:
// "-50, 20,800,600" gives a rectangle at (-50, 20) of 800 by 600, while "10,20,800" or
// "10,20,0,600" gives none. Negative positions are valid, as on a screen left of the primary one.
std::optional<QRect> parseFrame(const QString& saved) {
    const QStringList parts = saved.split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) return std::nullopt;
    }
    if (values[2] <= 0 || values[3] <= 0) return std::nullopt;
    return QRect(values[0], values[1], values[2], values[3]);
}

} // namespace

// Precondition: setShared() has stored a window. The assertion checks this only in builds that
// keep Q_ASSERT.
SettingsWindow& SettingsWindow::shared() {
    Q_ASSERT(sharedWindow);
    return *sharedWindow;
}

void SettingsWindow::setShared(SettingsWindow* window) {
    sharedWindow = window;
}

// `services` is moved from, so everything after it reads m_services instead. That works because
// m_services is declared before the models in the class; moving its declaration below them would
// hand them an unconstructed struct.
SettingsWindow::SettingsWindow(PreferencesStore& preferences, SettingsKit::Engine& engine, Services services,
                               QObject* parent)
    : QObject(parent), m_preferences(preferences), m_engine(engine), m_services(std::move(services)),
      m_translate(std::make_unique<TranslateSettings>(preferences, m_services.preferredLanguages)),
      m_privacy(std::make_unique<PrivacySettings>(m_services.websiteBase)),
      m_installCount(std::make_unique<InstallCountSettingsSection>(m_services.installCount, m_services.clock,
                                                                   m_services.language, m_services.copyText,
                                                                   m_services.openURL)) {
    registerTypes();
    AboutLinks::Actions actions{
        m_services.websiteBase,          m_services.language, m_services.openURL, m_services.showReview,
        m_services.showAcknowledgements, [this] { show(); }};
    // The flag is seeded here because the connection below reports later changes only.
    m_about = std::make_unique<AboutContent>(std::move(actions), !m_services.review.reviewSent());
    connect(&m_services.review, &Review::reviewSentChanged, m_about.get(),
            [this] { m_about->setCanReview(!m_services.review.reviewSent()); });
    if (m_services.sync) m_sync = std::make_unique<SyncSettingsGroup>(*m_services.sync, m_services.clock);
    m_reviewSection = std::make_unique<ReviewSettingsSection>(
        m_services.review, m_services.websiteBase.host(), m_services.showReview);
    if (m_services.updates)
        m_updates =
            std::make_unique<UpdateSettingsSection>(*m_services.updates, AppVariant::version(),
                                                    m_services.websiteBase.host(), m_services.installUpdate);
}

SettingsWindow::~SettingsWindow() {
    // A run that ends with the window open keeps where the user left it.
    if (m_view && m_view->isVisible()) saveFrame();
}

void SettingsWindow::setSection(SettingsSection section) {
    // Writing the current section again emits nothing. The title property notifies through the
    // same signal, so it needs none of its own.
    if (section == m_section) return;
    m_section = section;
    emit sectionChanged();
}

QString SettingsWindow::title() const {
    return SettingsSections::title(m_section);
}

QVariantList SettingsWindow::sections() const {
    QVariantList list;
    for (const SettingsSection section : SettingsSections::all()) {
        // The enum travels as its number, from 0 for general to 4 for about, which QML can compare
        // with the registered SettingsSection values.
        list.append(QVariantMap{{QStringLiteral("section"), static_cast<int>(section)},
                                {QStringLiteral("title"), SettingsSections::title(section)},
                                {QStringLiteral("symbol"), SettingsSections::symbol(section)}});
    }
    return list;
}

QString SettingsWindow::sidebarLabel() const {
    //: Settings window: what assistive technology calls the sidebar
    //% "Settings"
    return qtTrId("Settings");
}

QString SettingsWindow::closeText() const {
    //: The button at the top right that closes Settings, Esc too
    //% "Close"
    return qtTrId("Close");
}

QString SettingsWindow::coffeeTitle() {
    //: Settings sidebar: the link to the coffee section of the maker's website
    //% "Buy Me a Coffee…"
    return qtTrId("Buy Me a Coffee…");
}

QUrl SettingsWindow::coffeeURL() const {
    return CoffeeLink::url(m_services.language, m_services.websiteBase);
}

QString SettingsWindow::appName() {
    return AboutContent::shortName(AppVariant::name());
}

QString SettingsWindow::versionLine() {
    return AboutContent::versionLine(AppVariant::version(), AppVariant::build());
}

QUrl SettingsWindow::appIcon() {
    return QUrl(QStringLiteral("qrc:/icons/quiblo-vazud.svg"));
}

// `page` is the parent and deletes the model; explicit C++ ownership keeps QML's garbage collector
// from deleting it as well. With a null page nothing would delete it.
OpenAISettings* SettingsWindow::makeOpenAISettings(QObject* page) {
    auto* model = new OpenAISettings(m_services.keyModel, m_services.openAI, m_services.openURL, page);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

GeneralSettings* SettingsWindow::makeGeneralSettings(QObject* page) {
    if (!m_appLanguage) m_appLanguage = std::make_unique<AppLanguage>(m_preferences);
    Permissions* permissions = m_services.permissions;
    // The fallback is made once and kept in a member, because each model gets a reference to it
    // and later pages share it.
    if (!permissions) {
        if (!m_ownPermissions) m_ownPermissions = std::make_unique<Permissions>();
        permissions = m_ownPermissions.get();
    }
    auto* model = new GeneralSettings(
        GeneralSettings::Services{
            m_preferences, *permissions, m_services.clock, *m_appLanguage, m_services.applyShortcuts,
            m_services.startMonitor, m_services.keyEventsReadable, m_services.microphones,
            m_services.loginItem.value_or(LoginItem::forThisProcess()), m_services.applyAppearance},
        page);
    QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
    return model;
}

QWindow* SettingsWindow::window() const {
    return m_view.get();
}

void SettingsWindow::show(std::optional<SettingsSection> section, const QByteArray& activationToken) {
    // The section is set before the view exists, so a newly built scene starts on the right page.
    if (section) setSection(*section);
    if (!m_view) makeWindow();
    ::bringForward(*m_view, activationToken);
    if (onShow) onShow();
}

QString SettingsWindow::dismissText() {
    //: Button that hides a note shown above a settings page
    //% "Dismiss"
    return qtTrId("Notice_Dismiss");
}

void SettingsWindow::showNotice(const QString& text) {
    // The same text again emits no signal, but the window still comes forward.
    if (m_notice != text) {
        m_notice = text;
        emit noticeChanged();
    }
    show();
}

void SettingsWindow::dismissNotice() {
    if (m_notice.isEmpty()) return;
    m_notice.clear();
    emit noticeChanged();
}

// close() sends the Close event that eventFilter() turns into hiding, so the view object survives.
// Before the first show there is nothing to close.
void SettingsWindow::requestClose() {
    if (m_view) m_view->close();
}

void SettingsWindow::makeWindow() {
    // m_view is declared after the models, so it is destroyed before them and the scene cannot
    // outlive what it reads.
    m_view = std::make_unique<QQuickView>(&m_engine.get(), nullptr);
    //: Title of the settings window in the task switcher and window list
    //% "Vazud Settings"
    m_view->setTitle(qtTrId("Settings_WindowTitle"));
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setMinimumSize(minimumSize);
    // Must come before setSource(), which creates the root object with these properties.
    m_view->setInitialProperties({{QStringLiteral("settings"), QVariant::fromValue<QObject*>(this)}});
    m_view->setSource(QUrl(QString::fromLatin1(rootSource)));
    // There is no root when the QML fails to load. The signal is declared in QML, hence the
    // connection by name; it is queued so that the QML handler emitting it returns before the
    // window closes.
    if (QQuickItem* root = m_view->rootObject())
        connect(root, SIGNAL(closeRequested()), this, SLOT(requestClose()), Qt::QueuedConnection);

    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QScreen* pointerScreen = QGuiApplication::screenAt(QCursor::pos());
    if (!pointerScreen) pointerScreen = QGuiApplication::primaryScreen();
    const QRect pointerArea = pointerScreen ? pointerScreen->availableGeometry() : QRect();
    const std::optional<QString> saved = m_preferences.string(QString::fromLatin1(frameKey));
    m_view->setGeometry(initialFrame(saved.value_or(QString()), screens, pointerArea));
    m_view->installEventFilter(this);
    // The folder chooser and the engine's question stay above the window.
    if (m_sync) m_sync->setWindow(m_view.get());
}

// On a 1920 by 1080 screen at the origin, the default 780 by 560 lands at (570, 260). A saved
// "100,100,600,400" that meets a screen keeps its corner and grows to 720 by 460.
QRect SettingsWindow::initialFrame(const QString& saved, const QList<QRect>& screens,
                                   const QRect& pointerScreen) {
    if (const std::optional<QRect> frame = parseFrame(saved)) {
        // Any overlap is enough, so a partly visible frame stays where it was; one saved on a
        // monitor now unplugged meets no screen and falls through to the default.
        const bool onScreen = std::any_of(screens.cbegin(), screens.cend(),
                                          [&](const QRect& s) { return s.intersects(*frame); });
        if (onScreen) return QRect(frame->topLeft(), frame->size().expandedTo(minimumSize));
    }
    QRect centred(QPoint(), defaultSize);
    centred.moveCenter(pointerScreen.center());
    return centred;
}

void SettingsWindow::saveFrame() {
    // geometry() leaves out the title bar and borders, matching the setGeometry() call in
    // makeWindow(); mixing in frameGeometry() would shift the window at each launch. The view must
    // exist here.
    const QRect frame = m_view->geometry();
    m_preferences.setValue(
        QString::fromLatin1(frameKey),
        QStringLiteral("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_view.get()) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The copy sent below passes through this same filter. The flag lets it through to the
        // scene; without it the filter would call itself endlessly.
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || m_deliveringEscape) break;
        // The scene has the first say: an open pop-up closes itself on Esc and the window stays.
        const std::unique_ptr<QEvent> copy(key->clone());
        // Starts as ignored, so that acceptance afterwards means the scene used the key.
        copy->ignore();
        m_deliveringEscape = true;
        QCoreApplication::sendEvent(m_view.get(), copy.get());
        m_deliveringEscape = false;
        // mayCloseOnEscape is asked only when the scene left the key alone.
        if (!copy->isAccepted() && (!mayCloseOnEscape || mayCloseOnEscape())) requestClose();
        // The original is swallowed whatever the outcome, since the scene has already had its copy
        // and would otherwise handle Esc twice.
        return true;
    }
    case QEvent::Close:
        // Closing only hides: the window, its scene and its place stay for the next show.
        event->ignore();
        saveFrame();
        m_view->hide();
        dismissNotice();
        return true;
    // Clears just the full-screen bit, so a maximised window stays maximised, and the event still
    // goes on to the view.
    case QEvent::WindowStateChange:
        // Never full screen, whoever asks.
        if (m_view->windowStates() & Qt::WindowFullScreen)
            m_view->setWindowStates(m_view->windowStates() & ~Qt::WindowFullScreen);
        break;
    default:
        break;
    }
    return false;
}
