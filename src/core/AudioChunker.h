#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>

// Cuts a stream of PCM into equal chunks of 100 ms. Not thread-safe: one serial context appends,
// finishes and receives every chunk.
class AudioChunker {
public:
    // 2,400 samples of 16-bit mono at 24 kHz: every realtime append has the same length.
    static constexpr qsizetype chunkSize = 4800;

    std::function<void(const QByteArray&)> onChunk;

    // Hands out every whole chunk the appended bytes complete, in order. Ignored once finished.
    void append(const char* data, qsizetype size);
    void append(const QByteArray& bytes) { append(bytes.constData(), bytes.size()); }

    // Hands out what is left as one shorter chunk (nothing when nothing is left) and takes no more.
    void finish();

    qsizetype pendingSize() const { return m_pending.size(); }
    bool isFinished() const { return m_finished; }

private:
    void emitChunk(const QByteArray& chunk);

    QByteArray m_pending;
    bool m_finished = false;
};
