#pragma once

#include <memory>

// A user-interface element of another application, as the accessibility service names it. Opaque to
// everyone but the service that made it; copies refer to the same element.
class AccessibleElement {
public:
    struct Handle {
        virtual ~Handle() = default;
    };

    explicit AccessibleElement(std::shared_ptr<Handle> handle) : handle_(std::move(handle)) {}

    Handle* handle() const { return handle_.get(); }

private:
    std::shared_ptr<Handle> handle_;
};
