#pragma once

#include "PreferencesStore.h"

// Preferences kept in memory, for tests that only need a store to read from and write to.
class MemoryPreferences : public PreferencesStore {
public:
    using PreferencesStore::PreferencesStore;

    QVariant value(const QString& key) const override {
        if (arguments.contains(key)) return arguments.value(key);
        if (values.contains(key)) return values.value(key);
        return defaults.value(key);
    }
    void setValue(const QString& key, const QVariant& value) override {
        if (values.contains(key) && values.value(key) == value) return;
        values.insert(key, value);
        emit changed();
    }
    void remove(const QString& key) override {
        if (values.remove(key) > 0) emit changed();
    }
    void registerDefaults(const QVariantMap& newDefaults) override { defaults.insert(newDefaults); }
    QVariant launchArgument(const QString& key) const override { return arguments.value(key); }

    QVariantMap arguments;
    QVariantMap values;
    QVariantMap defaults;
};
