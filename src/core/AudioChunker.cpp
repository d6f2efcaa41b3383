#include "AudioChunker.h"

void AudioChunker::append(const char* data, qsizetype size) {
    if (m_finished || size <= 0) return;
    m_pending.append(data, size);
    qsizetype offset = 0;
    while (m_pending.size() - offset >= chunkSize) {
        emitChunk(m_pending.sliced(offset, chunkSize));
        offset += chunkSize;
    }
    if (offset > 0) m_pending.remove(0, offset);
}

void AudioChunker::finish() {
    if (m_finished) return;
    m_finished = true;
    if (!m_pending.isEmpty()) emitChunk(m_pending);
    m_pending.clear();
}

void AudioChunker::emitChunk(const QByteArray& chunk) {
    if (onChunk) onChunk(chunk);
}
