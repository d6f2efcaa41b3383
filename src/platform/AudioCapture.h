#pragma once

#include "AudioRecorder.h"
#include "Microphone.h"

#include <QList>
#include <QString>

#include <memory>

// The session's microphones: one recorder per dictation, and the list the settings offer.
class AudioCapture {
public:
    virtual ~AudioCapture() = default;

    virtual std::unique_ptr<AudioRecorder> recorder() = 0;
    // The input sources in the sound server's order, without the monitors of outputs; empty when there
    // are none. Safe to call from any thread: the settings probe it off the main thread.
    virtual QList<Microphone> microphones() = 0;
};

// For sessions that cannot record: every dictation ends with "no microphone".
class NullAudioCapture : public AudioCapture {
public:
    explicit NullAudioCapture(QString reason) : m_reason(std::move(reason)) {}

    std::unique_ptr<AudioRecorder> recorder() override;
    QList<Microphone> microphones() override { return {}; }
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};
