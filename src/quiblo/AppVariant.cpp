#include "AppVariant.h"

#include "PreferencesStore.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace AppVariant {

QString name() {
#ifdef VAZUD_DISPLAY_NAME
    const QString configured = QStringLiteral(VAZUD_DISPLAY_NAME);
    if (!configured.isEmpty()) return configured;
#endif
    return QStringLiteral("Quiblo Vazud");
}

QString version() {
#ifdef VAZUD_VERSION
    return QStringLiteral(VAZUD_VERSION);
#else
    return QString();
#endif
}

qint64 build() {
    static const qint64 number = [] {
        // An installed tree names its build in share/quiblo-vazud/build, so that one compiled program
        // can be published as several builds; anything else reports the build setting.
        QFile installed(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() +
                        QStringLiteral("/../share/quiblo-vazud/build"));
        if (installed.open(QIODevice::ReadOnly))
            if (const qint64 n = buildNumber(QString::fromUtf8(installed.read(64)).trimmed())) return n;
#ifdef VAZUD_BUILD_NUMBER
        return buildNumber(QStringLiteral(VAZUD_BUILD_NUMBER));
#else
        return qint64(0);
#endif
    }();
    return number;
}

QString copyright() {
#ifdef VAZUD_COPYRIGHT
    return QString::fromUtf8(VAZUD_COPYRIGHT);
#else
    return QString();
#endif
}

qint64 buildNumber(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) return 0;

    // Accumulated as a negative number, whose range holds the smallest qint64 too.
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return 0;
        const int digit = c - u'0';
        if (value < (lowest + digit) / 10) return 0;
        value = value * 10 - digit;
    }
    if (negative) return value;
    if (value == lowest) return 0;
    return -value;
}

bool isOffline(const PreferencesStore& preferences) {
    return readsAsTrue(preferences.launchArgument(QStringLiteral("quibloOffline")));
}

bool readsAsTrue(const QVariant& value) {
    if (value.typeId() == QMetaType::Bool) return value.toBool();
    if (value.typeId() != QMetaType::QString) return false;

    const QString text = value.toString();
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) ++i;
    while (i < text.size() && text[i] == u'0')
        ++i;
    if (i == text.size()) return false;
    const char16_t c = text[i].unicode();
    return c == u'Y' || c == u'y' || c == u'T' || c == u't' || (c >= u'1' && c <= u'9');
}

} // namespace AppVariant
