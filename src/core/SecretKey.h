#pragma once

#include <QString>

#include <cstddef>

// Holds a secret such as the API key outside the ordinary heap: its own pages, left out of core
// dumps and overwritten when cleared or destroyed. What `reveal` hands out is a transient copy the
// caller must not keep.
class SecretKey {
public:
    SecretKey() = default;
    ~SecretKey();
    SecretKey(const SecretKey&) = delete;
    SecretKey& operator=(const SecretKey&) = delete;

    // Takes the value and overwrites the caller's buffer when no one else shares it.
    void assign(QString& value);
    void clear();

    bool isEmpty() const { return length == 0; }
    QString reveal() const;

    // Overwrites the string's characters in place when this is its only reference.
    static void wipe(QString& value);

private:
    char16_t* data = nullptr;
    std::size_t length = 0;
    std::size_t capacity = 0;
};
