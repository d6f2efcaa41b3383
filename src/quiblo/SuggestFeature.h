#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class InstallCount;

// The suggest-a-feature page of the maker's website, for this installation.
namespace SuggestFeature {

// Opens the page in the interface `language` with `openURL` (the desktop's browser in the app).
void open(const InstallCount& count, const QString& language,
          const std::function<void(const QUrl&)>& openURL);

} // namespace SuggestFeature
