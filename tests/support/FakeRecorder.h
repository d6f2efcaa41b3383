#pragma once

#include "AudioRecorder.h"

#include <optional>

// Stands in for the microphone: the test hands out the chunks. Its record outlives it.
class FakeRecorder : public AudioRecorder {
public:
    struct Record {
        FakeRecorder* live = nullptr;
        QString microphone;
        bool started = false;
        bool stopped = false;
    };

    explicit FakeRecorder(Record& record, std::optional<OpenAIProblem> refusal)
        : record(record), refusal(std::move(refusal)) {
        record.live = this;
    }
    ~FakeRecorder() override { record.live = nullptr; }

    std::optional<OpenAIProblem> start(const QString& id) override {
        record.microphone = id;
        if (refusal) return refusal;
        record.started = true;
        return std::nullopt;
    }
    void stop() override { record.stopped = true; }

private:
    Record& record;
    std::optional<OpenAIProblem> refusal;
};
