#pragma once

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <chrono>
#include <utility>

// A request to OpenAI as plain data, so that it can be built and checked without a network stack.
// The header list holds the API key: never print or store a request.
struct HttpRequest {
    QUrl url;
    QByteArray method;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::chrono::milliseconds timeout{0};

    friend bool operator==(const HttpRequest&, const HttpRequest&) = default;
};
