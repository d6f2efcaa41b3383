// Captured audio: PCM of any length, arriving in reads of any size, through the chunker, the voice
// activity detector, the realtime append message and the WAV file of the final pass.
#include "AudioChunker.h"
#include "AudioFormat.h"
#include "FuzzSupport.h"
#include "RealtimeMessages.h"
#include "VoiceActivity.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto headerLength = input.ConsumeIntegral<qint64>();
    const std::optional<QByteArray> header = AudioFormat::wavHeader(headerLength);
    FUZZ_CHECK(header.has_value() == (headerLength >= 0 && headerLength <= AudioFormat::maxWavPCMLength));
    if (header) {
        FUZZ_CHECK(header->size() == 44);
        FUZZ_CHECK(qFromLittleEndian<quint32>(header->constData() + 4) == quint64(headerLength) + 36);
        FUZZ_CHECK(qFromLittleEndian<quint32>(header->constData() + 40) == quint64(headerLength));
    }

    AudioChunker chunker;
    VoiceActivity voice;
    QByteArray recording;
    QByteArray chunked;
    bool shortChunk = false;
    chunker.onChunk = [&](const QByteArray& chunk) {
        FUZZ_CHECK(!chunk.isEmpty() && chunk.size() <= AudioChunker::chunkSize);
        // Only the last chunk may be short.
        FUZZ_CHECK(!shortChunk);
        shortChunk = chunk.size() < AudioChunker::chunkSize;
        chunked += chunk;

        voice.feed(chunk);
        FUZZ_CHECK(voice.level >= 0 && voice.level <= 1);
        FUZZ_CHECK(std::isfinite(voice.floor));
        FUZZ_CHECK(voice.turnMs >= 0 && voice.turnMs < 30000 && voice.silenceMs >= 0);
    };
    // Reads of the sizes the sound server chose, each a short pattern repeated so that small inputs
    // cross chunk boundaries.
    while (input.remaining_bytes() > 1 && recording.size() < 3 * AudioChunker::chunkSize) {
        const auto length = input.ConsumeIntegralInRange<qsizetype>(0, 9700);
        const QByteArray pattern =
            QByteArray::fromStdString(input.ConsumeBytesAsString(input.ConsumeIntegralInRange(1, 16)));
        const QByteArray read =
            pattern.isEmpty() ? QByteArray() : pattern.repeated(length / pattern.size() + 1).first(length);
        recording += read;
        chunker.append(read);
        FUZZ_CHECK(chunker.pendingSize() < AudioChunker::chunkSize);
    }
    chunker.finish();
    // The realtime message of the last chunk, short or whole: JSON that carries the very bytes.
    const qsizetype tail = recording.size() % AudioChunker::chunkSize;
    const QByteArray last = recording.right(tail > 0 ? tail : AudioChunker::chunkSize);
    const QJsonObject message = QJsonDocument::fromJson(RealtimeMessages::append(last)).object();
    FUZZ_CHECK(message.value(QLatin1String("type")).toString() == QLatin1String("input_audio_buffer.append"));
    FUZZ_CHECK(QByteArray::fromBase64(message.value(QLatin1String("audio")).toString().toLatin1()) == last);
    chunker.append("late", 4);
    FUZZ_CHECK(chunked == recording);
    FUZZ_CHECK(chunker.pendingSize() == 0);

    const std::optional<QByteArray> wav = AudioFormat::wav(recording);
    FUZZ_CHECK(wav && wav->size() == recording.size() + 44);
    FUZZ_CHECK(wav->first(44) == *AudioFormat::wavHeader(recording.size()));
    FUZZ_CHECK(wav->sliced(44) == recording);
    return 0;
}
