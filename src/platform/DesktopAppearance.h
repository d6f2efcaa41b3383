#pragma once

#include <QObject>
#include <QString>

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

// For sessions that publish no appearance: no preference, no animation setting.
class NullDesktopAppearance : public DesktopAppearance {
    Q_OBJECT
public:
    explicit NullDesktopAppearance(QString reason = {}, QObject* parent = nullptr)
        : DesktopAppearance(parent), m_reason(std::move(reason)) {}

    ColorScheme colorScheme() const override { return ColorScheme::noPreference; }
    std::optional<bool> animationsEnabled() const override { return std::nullopt; }
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
