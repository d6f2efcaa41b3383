#pragma once

#include "SecretStore.h"

#include <functional>

// A secret store whose failures a test chooses.
class FakeSecretStore : public SecretStore {
public:
    std::optional<QString> read() override {
        if (onRead) onRead();
        return value;
    }
    std::optional<qint32> write(const QString& newValue) override {
        ++writes;
        if (writeStatus) return writeStatus;
        value = newValue;
        return std::nullopt;
    }
    bool remove() override {
        if (!removeSucceeds) return false;
        value.reset();
        return true;
    }

    std::optional<QString> value;
    // Runs at every read, as a slow keyring would keep the caller there.
    std::function<void()> onRead;
    // When set, writes fail with this status and store nothing.
    std::optional<qint32> writeStatus;
    bool removeSucceeds = true;
    int writes = 0;
};
