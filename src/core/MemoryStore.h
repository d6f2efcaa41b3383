#pragma once

#include "SecretStore.h"

// A secret that lives only as long as the process.
class MemoryStore : public SecretStore {
public:
    std::optional<QString> read() override { return value; }
    std::optional<qint32> write(const QString& newValue) override {
        value = newValue;
        return std::nullopt;
    }
    bool remove() override {
        value.reset();
        return true;
    }

    std::optional<QString> value;
};
