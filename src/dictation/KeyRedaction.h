#pragma once

#include "OpenAIProblem.h"

#include <QString>

// A server may quote the key it was sent in its error message; problems are shown and copied, so
// the key is cut out of them before they leave the network layer.
inline OpenAIProblem withoutKey(OpenAIProblem problem, const QString& key) {
    if (key.isEmpty()) return problem;
    const QString mask = QStringLiteral("[API key]");
    if (problem.code) problem.code->replace(key, mask);
    if (problem.detail) problem.detail->replace(key, mask);
    return problem;
}
