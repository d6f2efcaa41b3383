#pragma once

#include "AccessibleElement.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The desktop's accessibility service: which element of an application has the keyboard focus, and
// writing text into such an element without keyboard events.
class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The element of the given process that has the keyboard focus; absent when the service is not
    // running, the application does not take part, or nothing has the focus.
    virtual std::optional<AccessibleElement> focusedElement(qint32 pid) = 0;
    // Replaces the element's selection with the text, or inserts it at the caret. False when the
    // element is gone, is not editable text, or refused.
    virtual bool insertText(const AccessibleElement& element, const QString& text) = 0;
    // The element that has the keyboard focus now is a password field: typing there is refused like
    // typing behind a keyboard grab. Answered from what the service already told us, without a call
    // into the focused application.
    virtual bool passwordFocused() { return false; }
    // The process whose window is active and holds the keyboard focus, for sessions where the window
    // system will not say (GNOME and KDE on Wayland). Absent when the service does not know: a window
    // of an application that does not take part has no say here, so it must never be guessed.
    virtual std::optional<qint32> focusedProcess() { return std::nullopt; }
    // Someone will ask `focusedProcess`: the service starts finding out which application is in front
    // now, once start-up is done. Asking every application takes a moment, so only sessions that need
    // it pay for it.
    virtual void followActiveProcess() {}
};

// For sessions without an accessibility service.
class NullAccessibility : public Accessibility {
public:
    explicit NullAccessibility(QString reason = {}) : m_reason(std::move(reason)) {}
    const QString& reason() const { return m_reason; }

    std::optional<AccessibleElement> focusedElement(qint32) override { return std::nullopt; }
    bool insertText(const AccessibleElement&, const QString&) override { return false; }

private:
    QString m_reason;
};
