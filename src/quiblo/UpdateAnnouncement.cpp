/*
 * Loads and saves the record of the last announced update under three preference keys. The date
 * key decides whether a critical alert is present: read ignores a critical build without a valid
 * date, and write sets or removes the two keys together.
 */
#include "UpdateAnnouncement.h"

#include "PreferencesStore.h"

namespace {

const QString announcedBuildKey = QStringLiteral("announcedUpdateBuild");
const QString criticalBuildKey = QStringLiteral("criticalUpdateAlertBuild");
const QString criticalDateKey = QStringLiteral("criticalUpdateAlertDate");

// Takes only values stored as one of the two integer types; a missing value or text such as "12"
// gives 0 and is not converted.
qint64 storedInteger(const PreferencesStore& preferences, const QString& key) {
    const QVariant value = preferences.value(key);
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return value.toLongLong();
    default:
        return 0;
    }
}

} // namespace

UpdateAnnouncement UpdateAnnouncement::read(const PreferencesStore& preferences) {
    UpdateAnnouncement announcement;
    announcement.announcedBuild = storedInteger(preferences, announcedBuildKey);
    const QVariant date = preferences.value(criticalDateKey);
    // With a valid date but no usable build, the alert is still present, with build 0.
    if (date.typeId() == QMetaType::QDateTime && date.toDateTime().isValid())
        announcement.criticalAlert =
            CriticalAlert{storedInteger(preferences, criticalBuildKey), date.toDateTime()};
    return announcement;
}

void UpdateAnnouncement::write(PreferencesStore& preferences) const {
    preferences.setValue(announcedBuildKey, QVariant::fromValue(announcedBuild));
    if (criticalAlert) {
        preferences.setValue(criticalBuildKey, QVariant::fromValue(criticalAlert->build));
        preferences.setValue(criticalDateKey, criticalAlert->date);
    } else {
        preferences.remove(criticalBuildKey);
        preferences.remove(criticalDateKey);
    }
}
