#include "NetworkThread.h"

#include <QObject>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <optional>
#include <thread>

struct NetworkThread::Impl {
    QObject mainThread;
    boost::asio::io_context io;
    std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work;
    std::thread thread;
};

NetworkThread::NetworkThread() : impl(std::make_unique<Impl>()) {
    impl->work.emplace(impl->io.get_executor());
    impl->thread = std::thread([io = &impl->io] { io->run(); });
}

NetworkThread::~NetworkThread() {
    impl->work.reset();
    impl->io.stop();
    impl->thread.join();
}

boost::asio::io_context& NetworkThread::context() {
    return impl->io;
}

void NetworkThread::toMain(std::function<void()> action) {
    // The receiver outlives the network thread (it is destroyed after the join), and queued calls to
    // it are kept in order.
    QMetaObject::invokeMethod(&impl->mainThread, std::move(action), Qt::QueuedConnection);
}
