#pragma once

#include <QString>

#include <array>

// Appends pieces of transcript to a running text with the spacing a reader expects: a space between
// words, none before closing punctuation, and none after Chinese or Japanese sentence ends.
class TranscriptJoiner {
public:
    // Closing brackets of Chinese and Japanese text, which take no space before them.
    static constexpr std::array<char16_t, 13> cjkClosing{
        u'\u300D', u'\u300F', u'\uFF09', u'\u3011', u'\u3015', u'\u3009', u'\u300B',
        u'\u3017', u'\u3019', u'\u301B', u'\uFF3D', u'\uFF5D', u'\uFF63',
    };

    // Every run of whitespace and line breaks becomes one space; none remains at either end.
    static QString normalize(const QString& text);

    // Returns exactly what was appended to text(): the normalized piece, perhaps with a leading
    // space, or nothing when the piece holds no visible text.
    QString add(const QString& piece);

    const QString& text() const { return joined; }

private:
    QString joined;
    // Where the last user-perceived character of `joined` starts.
    qsizetype lastStart = 0;
};
