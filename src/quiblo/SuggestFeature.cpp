/*
 * Builds the address of the ideas page from the installation's count and the language, and hands
 * it to the caller's opener.
 */
#include "SuggestFeature.h"

#include "InstallCount.h"
#include "InstallPing.h"

namespace SuggestFeature {

void open(const InstallCount& count, const QString& language,
          const std::function<void(const QUrl&)>& openURL) {
    openURL(InstallPing::ideasURL(count.install(), language, count.base()));
}

} // namespace SuggestFeature
