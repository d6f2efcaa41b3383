#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The texts the application sends to the realtime transcription service, as UTF-8 bytes ready for a
// WebSocket text frame.
namespace RealtimeMessages {

// Turns the connection into a transcription session for 24 kHz PCM with turn detection off: the
// application decides itself where a turn ends.
QByteArray sessionUpdate(const QString& model);

// One captured chunk of 16-bit little-endian mono PCM. Built by joining fixed text and Base64,
// because a JSON writer would cost a copy of every chunk for nothing.
QByteArray append(QByteArrayView chunk);

// Makes the audio appended since the previous commit one item to transcribe.
QByteArray commit();

} // namespace RealtimeMessages
