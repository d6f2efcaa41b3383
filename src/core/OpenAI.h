#pragma once

#include "HttpRequest.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class PreferencesStore;
class QProcessEnvironment;
class QUuid;
struct TargetLanguage;

namespace OpenAI {

inline constexpr std::chrono::seconds realtimeTimeout{12};
inline constexpr std::chrono::seconds requestTimeout{90};

// The public API, https with path "/".
QUrl defaultAPIBase();

// An http or https address with a host, normalised to end in exactly one "/"; absent when the text
// cannot serve as a base.
std::optional<QUrl> parseAPIBase(const std::optional<QString>& text);

// The launch argument "voiceAPIBase" when it is a string (the environment is then not consulted),
// else QUIBLO_VOICE_API_BASE, else the default. Callers resolve it once per process and keep it.
QUrl apiBase(const PreferencesStore& preferences, const QProcessEnvironment& environment);

// The WebSocket address of realtime transcription on `base`: ws for http, wss otherwise.
QUrl realtimeURL(const QUrl& base);
HttpRequest realtimeRequest(const QUrl& base, const QString& key);

HttpRequest modelsRequest(const QUrl& base, const QString& key);

// "VoiceBoundary-" and the id in upper case; callers pass a fresh QUuid::createUuid() per request.
QString transcriptionBoundary(const QUuid& id);
// `wav` is a whole WAV file; `language` the spoken-language setting.
HttpRequest transcriptionRequest(const QUrl& base, const QString& key, const QByteArray& wav,
                                 const QString& language, const QString& boundary);

HttpRequest translationRequest(const QUrl& base, const QString& key, const QString& text,
                               const TargetLanguage& to);

// Readers of OpenAI's answers. Anything unexpected reads as the empty string.
QString readTranscription(const QByteArray& data);
QString readOutput(const QByteArray& data);

} // namespace OpenAI
