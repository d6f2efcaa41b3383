#pragma once

#include "AudioCapture.h"
#include "AudioRecorder.h"
#include "Microphone.h"

#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

// Records one microphone through the sound server's Pulse protocol (PulseAudio, or PipeWire's Pulse
// service) as 16-bit mono PCM at 24 kHz, the server doing any conversion, and hands it out in chunks
// of exactly 100 ms; the last chunk of a recording may be shorter. One recorder per dictation.
class PulseRecorder : public AudioRecorder {
    Q_OBJECT

public:
    // The longest the sound server may take to answer before `start` or `microphones` gives up.
    static constexpr std::chrono::milliseconds serverTimeout{1000};

    explicit PulseRecorder(QObject* parent = nullptr);
    // Ends a running recording without handing out its unfinished chunk.
    ~PulseRecorder() override;

    // Records the source whose Pulse name is `microphoneId`, or the server's default source when the
    // id is empty or names no present source. Absent when recording has begun; otherwise the problem
    // (detail "no microphone" when the server has no usable source, else the server's error text).
    [[nodiscard]] std::optional<OpenAIProblem> start(const QString& microphoneId) override;

    // Waits until the audio the server captured up to this moment has arrived (never longer than the
    // source's latency and fragment plus a margin, at most 2.5 s), then hands out what is left as one
    // shorter chunk. Once it returns, `onChunk` is not called again; the connection to the server is
    // closed in the background until destruction.
    void stop() override;

    // The server's input sources in its order, without the monitors of outputs; empty when the server
    // cannot be reached.
    static QList<Microphone> microphones();

private:
    struct Session;

    void shutdown();

    std::unique_ptr<Session> m_session;
    std::thread m_thread;
};

// PulseAudio, or PipeWire through its Pulse service.
class PulseAudioCapture : public AudioCapture {
public:
    std::unique_ptr<AudioRecorder> recorder() override { return std::make_unique<PulseRecorder>(); }
    QList<Microphone> microphones() override { return PulseRecorder::microphones(); }
};
