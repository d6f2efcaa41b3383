#pragma once

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>

namespace SettingsKit {
class Engine;
}
class QQuickView;
class QWindow;
class Review;

// The app's auxiliary windows (About, the review form, acknowledgements): at most one of each,
// made on the first request, centred then and kept for the whole run (closing only hides it).
class AppWindows : public QObject {
    Q_OBJECT

public:
    // What the windows' links and buttons lead to.
    struct Services {
        QUrl websiteBase;
        // The interface language, for the website's pages.
        QString language;
        std::function<void(const QUrl&)> openURL;
        // Opens the settings window without choosing a section.
        std::function<void()> showSettings;
        // Whether a review has been sent from this installation; read when the About window is made.
        std::function<bool()> reviewSent;
        // The form the review window shows; without it there is no review window.
        Review* review = nullptr;
    };

    static constexpr const char* aboutID = "about";
    static constexpr const char* reviewID = "review";
    static constexpr const char* acknowledgementsID = "acknowledgements";
    static constexpr QSize acknowledgementsSize{620, 560};
    static constexpr QSize acknowledgementsMinimumSize{560, 360};

    // The windows' QML shares `engine` with the settings window.
    AppWindows(SettingsKit::Engine& engine, Services services, QObject* parent = nullptr);
    ~AppWindows() override;

    void showAbout();
    void showAcknowledgements();
    void showReview();

    // The window made under `id`; absent until its first show.
    QWindow* window(const QString& id) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickView* makeAbout();
    QQuickView* makeAcknowledgements();
    QQuickView* makeReview();
    // Makes the view of `source` with `model` (which the view takes over) as its root's "model".
    std::unique_ptr<QQuickView> makeView(const QString& source, QObject* model);
    void show(const QString& id, const std::function<QQuickView*()>& make);

    SettingsKit::Engine& m_engine;
    Services m_services;
    std::map<QString, std::unique_ptr<QQuickView>> m_windows;
};
