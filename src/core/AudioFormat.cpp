#include "AudioFormat.h"

#include <QtEndian>

namespace AudioFormat {

namespace {

void appendLE32(QByteArray& bytes, quint32 value) {
    char buffer[4];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

void appendLE16(QByteArray& bytes, quint16 value) {
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof buffer);
}

} // namespace

std::optional<QByteArray> wavHeader(qint64 pcmLength) {
    if (pcmLength < 0 || pcmLength > maxWavPCMLength) return std::nullopt;
    const auto length = static_cast<quint32>(pcmLength);
    QByteArray header;
    header.reserve(44);
    header.append("RIFF");
    appendLE32(header, length + 36);
    header.append("WAVE");
    header.append("fmt ");
    appendLE32(header, 16);
    appendLE16(header, 1);
    appendLE16(header, 1);
    appendLE32(header, sampleRate);
    appendLE32(header, bytesPerSecond);
    appendLE16(header, bytesPerFrame);
    appendLE16(header, 16);
    header.append("data");
    appendLE32(header, length);
    return header;
}

std::optional<QByteArray> wav(const QByteArray& pcm) {
    std::optional<QByteArray> file = wavHeader(pcm.size());
    if (file) file->append(pcm);
    return file;
}

} // namespace AudioFormat
