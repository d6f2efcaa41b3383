#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <iterator>
#include <string>

// A broken invariant is a crash for libFuzzer: it keeps the input and stops.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant failed: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)

inline QByteArray bytesOf(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Raw UTF-16 units, lone surrogates included: text from outside reaches us as any QString.
inline QString utf16Of(const std::string& bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size() / 2));
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(std::uint8_t(bytes[i]) | (std::uint8_t(bytes[i + 1]) << 8))));
    return text;
}

// Short text for event sequences: mostly letters, punctuation and every kind of white space, and now
// and then any UTF-16 unit, so that small inputs reach the interesting characters.
inline QString pickText(FuzzedDataProvider& input, std::size_t maxUnits) {
    static constexpr char16_t alphabet[] = {
        u'a',
        u'B',
        u' ',
        u'.',
        u',',
        u'?',
        u'\n',
        u'\t',
        u'\r',
        u'\u00A0',
        u'\u3000',
        u'\u2028',
        u'\u2029',
        u'\u3002',
        u'\uFF09',
        u'\u0301',
        u'\u200D',
        u'\u0600',
        u'\u1680',
        u'\u202F',
        u'\u0085',
        u'\u000B',
        u'\u000C',
        u'\u00E9',
        u'\u4F60',
        char16_t(0xD83D),
        char16_t(0xDC4D),
        u'\u1100',
        u'\u1161',
        u'\u11A8',
        u'\u0E33',
        u'\u0903',
        u'\u200B',
        u'\uFE0F',
        u'\u2026',
        u'\u300D',
    };
    const std::size_t length = input.ConsumeIntegralInRange<std::size_t>(0, maxUnits);
    QString text;
    for (std::size_t i = 0; i < length && input.remaining_bytes() > 0; ++i) {
        const std::uint8_t pick = input.ConsumeIntegral<std::uint8_t>();
        if (pick < std::size(alphabet) * 6)
            text.append(QChar(alphabet[pick % std::size(alphabet)]));
        else
            text.append(QChar(input.ConsumeIntegral<char16_t>()));
    }
    return text;
}
