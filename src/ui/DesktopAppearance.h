#pragma once

#include <QObject>

#include <optional>

// The look the user chose for the whole desktop.
enum class ColorScheme { noPreference, dark, light };

// Where the desktop publishes its colour scheme and animation setting.
class DesktopAppearance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual ColorScheme colorScheme() const = 0;
    // Absent when the desktop publishes no animation setting.
    virtual std::optional<bool> animationsEnabled() const = 0;

signals:
    // Either value changed. Delivered on the main thread.
    void changed();
};
