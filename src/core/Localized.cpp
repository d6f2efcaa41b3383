#include "Localized.h"

#include <QCoreApplication>

QString localized(const char* key, const char* english, const char* /*translatorComment*/) {
    // Translations are installed as QTranslators whose source texts are the keys.
    const QString translated = QCoreApplication::translate("Localizable", key);
    if (translated != QLatin1String(key)) return translated;
    return QString::fromUtf8(english);
}
