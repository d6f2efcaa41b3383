#pragma once

#include "SecretStore.h"

// For sessions without a keyring: nothing is stored, and saving fails.
class NullSecretStore : public SecretStore {
public:
    explicit NullSecretStore(QString reason = {}) : m_reason(std::move(reason)) {}

    std::optional<QString> read() override { return std::nullopt; }
    // The keyring's own status for a missing service.
    std::optional<qint32> write(const QString&) override { return 1; }
    bool remove() override { return true; }
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
