#pragma once

#include <QString>

// An input device the user can pick; `id` is what the "microphone" preference stores.
struct Microphone {
    QString id;
    QString name;

    friend bool operator==(const Microphone&, const Microphone&) = default;
};
