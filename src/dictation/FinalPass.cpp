#include "FinalPass.h"

#include <QObject>
#include <memory>

namespace {

// Owns both branches; deleting it cancels whichever is still running.
class Race final : public QObject {
public:
    Race(QObject* context, std::function<void(FinalPass::Result)> done)
        : QObject(context), done(std::move(done)) {}

    void finish(FinalPass::Result result) {
        if (finished) return;
        finished = true;
        wait.reset();
        deleteLater();
        if (auto* text = std::get_if<QString>(&result)) *text = text->trimmed();
        done(std::move(result));
    }

    std::unique_ptr<Clock::Wait> wait;

private:
    std::function<void(FinalPass::Result)> done;
    bool finished = false;
};

} // namespace

void FinalPass::run(Clock& clock, std::chrono::milliseconds timeout, QObject* context, Operation operation,
                    std::function<void(Result)> done) {
    auto* race = new Race(context, std::move(done));
    race->wait = clock.wait(timeout, race, [race] {
        race->finish(
            OpenAIProblem{ProblemKind::network, std::nullopt, std::nullopt, QStringLiteral("timeout")});
    });
    operation(race, [race](Result result) { race->finish(std::move(result)); });
}
