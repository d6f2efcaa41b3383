#pragma once

#include "Accessibility.h"
#include "RecordingKeySink.h"
#include "WindowSystem.h"

#include <QString>

// A desktop whose active window and keyboard grab a test sets; its key sink records.
class FakeWindowSystem : public WindowSystem {
public:
    bool canType() override { return typing; }
    std::optional<ActiveWindow> activeWindow() override { return active; }
    bool secureInputActive() override { return secureInput; }
    bool modifiersHeld() override {
        ++modifierQueries;
        if (modifiersHeldFor == 0) return false;
        if (modifiersHeldFor > 0) --modifiersHeldFor;
        return true;
    }
    void restoreKeymapLeftovers() override { ++leftoverRestores; }
    std::unique_ptr<KeyEventSink> keyEventSink(quint64 window) override {
        sinkWindows.push_back(window);
        if (!typing) return nullptr;
        auto sink = std::make_unique<Forwarder>();
        sink->into = &typed;
        return sink;
    }

    std::optional<ActiveWindow> active;
    bool secureInput = false;
    // The session can synthesize keys.
    bool typing = true;
    // How many more queries find a modifier held; -1: it stays held.
    int modifiersHeldFor = 0;
    int modifierQueries = 0;
    int leftoverRestores = 0;
    // Pieces posted to every sink this window system made.
    RecordingKeySink typed;
    std::vector<quint64> sinkWindows;

private:
    struct Forwarder : KeyEventSink {
        bool post(const QString& piece, const Check& mayType) override { return into->post(piece, mayType); }
        void finish() override { into->finish(); }
        RecordingKeySink* into = nullptr;
    };
};

// Elements are names; a test says which take text.
class FakeAccessibility : public Accessibility {
public:
    struct Element : AccessibleElement::Handle {
        explicit Element(QString name) : name(std::move(name)) {}
        QString name;
    };

    static AccessibleElement element(const QString& name) {
        return AccessibleElement(std::make_shared<Element>(name));
    }
    static QString nameOf(const AccessibleElement& element) {
        const auto* handle = dynamic_cast<const Element*>(element.handle());
        return handle ? handle->name : QString();
    }

    std::optional<AccessibleElement> focusedElement(qint32 pid) override {
        asked.push_back(pid);
        if (!focused) return std::nullopt;
        return element(*focused);
    }
    bool insertText(const AccessibleElement& target, const QString& text) override {
        const QString name = nameOf(target);
        if (!editable.contains(name)) return false;
        inserted.append(name + ": " + text);
        return true;
    }
    bool passwordFocused() override { return password; }

    std::optional<QString> focused;
    bool password = false;
    QStringList editable;
    // "element: text" for every text set.
    QStringList inserted;
    std::vector<qint32> asked;
};
