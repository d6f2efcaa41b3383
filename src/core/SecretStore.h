#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Where the OpenAI API key lives: one secret, outside the settings and never synchronised.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // Absent when nothing is stored or the store cannot be read (a locked keyring, for one).
    virtual std::optional<QString> read() = 0;
    // Absent on success, otherwise the store's error status.
    virtual std::optional<qint32> write(const QString& value) = 0;
    // True on success, including when nothing was stored.
    virtual bool remove() = 0;
};
