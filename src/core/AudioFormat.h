#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The one audio format of the application: 16-bit signed little-endian mono PCM.
namespace AudioFormat {

inline constexpr int sampleRate = 24000;
inline constexpr int bytesPerFrame = 2;
inline constexpr int bytesPerSecond = sampleRate * bytesPerFrame;

// The RIFF size field holds the PCM length plus 36 in 32 bits.
inline constexpr qint64 maxWavPCMLength = 0xFFFFFFFFLL - 36;

// The 44-byte header for `pcmLength` bytes of PCM; absent when the length does not fit its fields.
std::optional<QByteArray> wavHeader(qint64 pcmLength);
// A whole WAV file; absent when the PCM is too long for a WAV file.
std::optional<QByteArray> wav(const QByteArray& pcm);

} // namespace AudioFormat
