#include "CapsuleModel.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

double clampedLevel(double level) {
    // NaN fails both comparisons and ends up silent.
    if (!(level > 0.0)) return 0.0;
    return level > 1.0 ? 1.0 : level;
}

bool isRegionalIndicator(char32_t codePoint) {
    return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF;
}

// Start offsets of the grapheme clusters of text, followed by its length.
QList<qsizetype> graphemeBoundaries(const QString& text) {
    QList<bool> isBoundary(text.size() + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype position = 0; position != -1; position = finder.toNextBoundary())
        isBoundary[position] = true;
    isBoundary[text.size()] = true;

    // Qt 6.4 pairs regional indicators wrongly after an emoji ("😀🇬🇷" becomes three characters), so
    // flags are paired here again: a run of indicators breaks after every second one.
    qsizetype indicatorRun = 0;
    for (qsizetype position = 0; position < text.size();) {
        const bool pair = text[position].isHighSurrogate() && position + 1 < text.size() &&
                          text[position + 1].isLowSurrogate();
        const char32_t codePoint =
            pair ? QChar::surrogateToUcs4(text[position], text[position + 1]) : text[position].unicode();
        if (isRegionalIndicator(codePoint)) {
            if (indicatorRun > 0) isBoundary[position] = indicatorRun % 2 == 0;
            ++indicatorRun;
        } else {
            indicatorRun = 0;
        }
        position += pair ? 2 : 1;
    }

    QList<qsizetype> boundaries;
    for (qsizetype position = 0; position <= text.size(); ++position)
        if (isBoundary[position]) boundaries.append(position);
    return boundaries;
}

} // namespace

CapsuleModel::CapsuleModel(QObject* parent) : QObject(parent) {}

template <typename Write> void CapsuleModel::watchingCard(Write&& write) {
    const bool wasCard = isCard();
    write();
    if (isCard() != wasCard) emit isCardChanged();
}

void CapsuleModel::setPhase(Phase phase) {
    if (phase == phase_) return;
    watchingCard([&] {
        phase_ = phase;
        emit phaseChanged();
    });
}

void CapsuleModel::setAction(VoiceAction action) {
    if (action == action_) return;
    action_ = action;
    emit actionChanged();
}

void CapsuleModel::setLevels(const QList<double>& levels) {
    QList<double> normalized = silentLevels();
    const qsizetype count = std::min(levels.size(), levelCount);
    for (qsizetype i = 0; i < count; ++i)
        normalized[levelCount - count + i] = clampedLevel(levels[levels.size() - count + i]);
    if (normalized == levels_) return;
    levels_ = normalized;
    emit levelsChanged();
}

void CapsuleModel::setShowWords(bool showWords) {
    if (showWords == showWords_) return;
    watchingCard([&] {
        showWords_ = showWords;
        emit showWordsChanged();
    });
}

void CapsuleModel::setWords(const QString& words) {
    if (words == words_) return;
    watchingCard([&] {
        words_ = words;
        emit wordsChanged();
    });
}

void CapsuleModel::setTranslation(const QString& translation) {
    if (translation == translation_) return;
    watchingCard([&] {
        translation_ = translation;
        emit translationChanged();
    });
}

void CapsuleModel::setTarget(const TargetLanguage& target) {
    if (target == target_) return;
    target_ = target;
    emit targetChanged();
}

void CapsuleModel::setProblem(const std::optional<OpenAIProblem>& problem) {
    if (problem == problem_) return;
    problem_ = problem;
    emit problemChanged();
}

void CapsuleModel::setTextToCopy(const QString& textToCopy) {
    if (textToCopy == textToCopy_) return;
    textToCopy_ = textToCopy;
    emit textToCopyChanged();
}

void CapsuleModel::push(double level) {
    // Shifting in place keeps the once-per-chunk path free of allocations.
    std::move(levels_.begin() + 1, levels_.end(), levels_.begin());
    levels_.last() = clampedLevel(level);
    emit levelsChanged();
}

bool CapsuleModel::isCard() const {
    if (phase_ == Phase::error) return true;
    return showWords_ && phase_ != Phase::hidden && (!words_.isEmpty() || !translation_.isEmpty());
}

QString CapsuleModel::problemMessage() const {
    if (!problem_) return {};
    OpenAIProblem shown = *problem_;
    if (shown.code) shown.code = firstCharacters(*shown.code, detailCharacters);
    if (shown.detail) shown.detail = firstCharacters(*shown.detail, detailCharacters);
    return shown.message();
}

bool CapsuleModel::offersSettings() const {
    return !problem_ || problem_->kind != ProblemKind::cantType;
}

void CapsuleModel::reset() {
    setPhase(Phase::hidden);
    setLevels(silentLevels());
    setWords(QString());
    setTranslation(QString());
    setTextToCopy(QString());
    setProblem(std::nullopt);
}

QString CapsuleModel::lastLines(const QString& text, int characters) {
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    const qsizetype count = boundaries.size() - 1;
    const qsizetype limit = std::max(characters, 0);
    if (limit >= count) return text;

    // A space carrying a combining mark is a character of its own, not a word break.
    qsizetype start = boundaries[count - limit];
    for (qsizetype i = count - limit; i < count; ++i) {
        const qsizetype from = boundaries[i];
        if (boundaries[i + 1] - from == 1 && text[from] == QLatin1Char(' ')) {
            start = boundaries[i + 1];
            break;
        }
    }
    return QStringLiteral("\u2026") + text.mid(start);
}

QString CapsuleModel::firstCharacters(const QString& text, int characters) {
    // Cheap for the usual short text: no character can take less than one code unit.
    if (text.size() <= characters) return text;
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    const qsizetype limit = std::max(characters, 0);
    if (limit >= boundaries.size() - 1) return text;
    return text.left(boundaries[limit]) + QStringLiteral("\u2026");
}
