#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A string-keyed store of small typed values that persists between launches.
// Values are QString, bool, qint64, double, QDateTime, QByteArray or QStringList.
// Reads answer, in order: the launch arguments of this run, the values the user set, the registered
// defaults. Registered defaults are never written.
class PreferencesStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // An invalid QVariant when the key has no value in any layer.
    virtual QVariant value(const QString& key) const = 0;
    virtual void setValue(const QString& key, const QVariant& value) = 0;
    virtual void remove(const QString& key) = 0;
    virtual void registerDefaults(const QVariantMap& defaults) = 0;
    // The value given as "-key value" when this process was launched, never a stored one.
    virtual QVariant launchArgument(const QString& key) const = 0;

    // The value when it is stored as a string; absent otherwise.
    std::optional<QString> string(const QString& key) const {
        const QVariant v = value(key);
        if (v.typeId() != QMetaType::QString) return std::nullopt;
        return v.toString();
    }
    // True only for a stored boolean true.
    bool isTrue(const QString& key) const {
        const QVariant v = value(key);
        return v.typeId() == QMetaType::Bool && v.toBool();
    }

signals:
    // Any value changed, whether this process or another one wrote it. Delivered on the main thread.
    void changed();
};
