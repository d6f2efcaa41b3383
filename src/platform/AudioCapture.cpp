#include "AudioCapture.h"

namespace {

class NullRecorder : public AudioRecorder {
public:
    std::optional<OpenAIProblem> start(const QString&) override {
        return OpenAIProblem{ProblemKind::other, std::nullopt, std::nullopt, QStringLiteral("no microphone")};
    }
    void stop() override {}
};

} // namespace

std::unique_ptr<AudioRecorder> NullAudioCapture::recorder() {
    return std::make_unique<NullRecorder>();
}
