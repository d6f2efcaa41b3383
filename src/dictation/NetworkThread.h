#pragma once

#include <functional>
#include <memory>

namespace boost::asio {
class io_context;
}

// The one thread that runs the realtime WebSocket I/O (Asio). Results reach the main thread through
// `toMain`. Constructed once at start-up on the main thread and passed to what needs it; destroying
// it abandons the connections still open and joins the thread.
class NetworkThread {
public:
    NetworkThread();
    ~NetworkThread();
    NetworkThread(const NetworkThread&) = delete;
    NetworkThread& operator=(const NetworkThread&) = delete;

    boost::asio::io_context& context();

    // Runs `action` on the thread that created this object, in the order of the calls. Safe to call
    // from the network thread.
    void toMain(std::function<void()> action);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};
