#include "KeyModel.h"

#include "APIKey.h"

namespace {
KeyModel* sharedModel = nullptr;
}

KeyModel& KeyModel::shared() {
    // setShared must have run before this, and the model must outlive its users, since the pointer
    // does not own it.
    Q_ASSERT(sharedModel);
    return *sharedModel;
}

void KeyModel::setShared(KeyModel* model) {
    sharedModel = model;
}

KeyModel::KeyModel(SecretStore& store, QObject* parent) : QObject(parent), m_store(store) {
    const std::optional<QString> key = m_store.read();
    m_hasKey = key.has_value();
    m_maskedKey = key ? APIKey::masked(*key) : QString();
}

std::optional<QString> KeyModel::save(const QString& key) {
    const QString trimmed = key.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    if (const std::optional<qint32> status = m_store.write(trimmed)) {
        //: Why the API key could not be saved; %1 is the keyring's error number
        //% "The keyring refused it (error %1)."
        return qtTrId("Settings_KeyStoreError.linux").arg(*status);
    }
    show(true, APIKey::masked(trimmed));
    return std::nullopt;
}

bool KeyModel::remove() {
    if (!m_store.remove()) return false;
    show(false, QString());
    return true;
}

void KeyModel::show(bool hasKey, const QString& maskedKey) {
    // Both fields are current before any observer hears of either.
    const bool hasKeyChanges = m_hasKey != hasKey;
    // Compared before the assignments below: replacing a stored key leaves `hasKey` true, so at
    // most the masked form is announced.
    const bool maskedKeyChanges = m_maskedKey != maskedKey;
    m_hasKey = hasKey;
    m_maskedKey = maskedKey;
    if (hasKeyChanges) emit hasKeyChanged();
    if (maskedKeyChanges) emit maskedKeyChanged();
}
