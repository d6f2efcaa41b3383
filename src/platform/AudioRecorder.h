#pragma once

#include "OpenAIProblem.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// One dictation's recording: 16-bit mono PCM at 24 kHz handed out in chunks of exactly 100 ms; the
// last chunk of a recording may be shorter.
class AudioRecorder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Called on the recorder's own audio thread, in recording order; the owner moves each chunk to
    // its thread. Set before `start`.
    std::function<void(const QByteArray&)> onChunk;

    // Records the microphone with that id, or the default one when the id is empty or names no present
    // microphone. Absent when recording has begun; otherwise the problem (detail "no microphone" when
    // there is no usable microphone).
    [[nodiscard]] virtual std::optional<OpenAIProblem> start(const QString& microphoneId) = 0;

    // Hands out what was captured up to this moment as one last chunk. Once it returns, `onChunk` is
    // not called again.
    virtual void stop() = 0;
};
