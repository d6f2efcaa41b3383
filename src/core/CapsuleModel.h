#pragma once

#include "OpenAIProblem.h"
#include "Shortcut.h"
#include "Translation.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// The state behind the floating capsule. The dictation controller writes it, the capsule view draws
// from it. A write of an equal value stays silent so the view redraws only on real changes.
class CapsuleModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(VoiceAction action READ action WRITE setAction NOTIFY actionChanged)
    Q_PROPERTY(QList<double> levels READ levels WRITE setLevels NOTIFY levelsChanged)
    Q_PROPERTY(bool showWords READ showWords WRITE setShowWords NOTIFY showWordsChanged)
    Q_PROPERTY(QString words READ words WRITE setWords NOTIFY wordsChanged)
    Q_PROPERTY(QString translation READ translation WRITE setTranslation NOTIFY translationChanged)
    Q_PROPERTY(TargetLanguage target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(std::optional<OpenAIProblem> problem READ problem WRITE setProblem NOTIFY problemChanged)
    Q_PROPERTY(QString textToCopy READ textToCopy WRITE setTextToCopy NOTIFY textToCopyChanged)
    Q_PROPERTY(bool isCard READ isCard NOTIFY isCardChanged)

    // Views in QML cannot read the C++ value types above; these give them what they draw.
    Q_PROPERTY(bool translating READ translating NOTIFY actionChanged)
    Q_PROPERTY(QString targetNativeName READ targetNativeName NOTIFY targetChanged)
    Q_PROPERTY(QString problemMessage READ problemMessage NOTIFY problemChanged)
    Q_PROPERTY(bool offersSettings READ offersSettings NOTIFY problemChanged)

public:
    enum class Phase { hidden, listening, finishing, error };
    Q_ENUM(Phase)

    static constexpr qsizetype levelCount = 9;
    static constexpr int shownCharacters = 90;
    // The most of a problem's code or detail the card shows: a server may answer with a whole page.
    static constexpr int detailCharacters = 160;

    explicit CapsuleModel(QObject* parent = nullptr);

    Phase phase() const { return phase_; }
    void setPhase(Phase phase);
    VoiceAction action() const { return action_; }
    void setAction(VoiceAction action);
    const QList<double>& levels() const { return levels_; }
    // Keeps the newest nine entries (zeros fill a shorter list) and clamps each into 0 … 1.
    void setLevels(const QList<double>& levels);
    bool showWords() const { return showWords_; }
    void setShowWords(bool showWords);
    const QString& words() const { return words_; }
    void setWords(const QString& words);
    const QString& translation() const { return translation_; }
    void setTranslation(const QString& translation);
    const TargetLanguage& target() const { return target_; }
    void setTarget(const TargetLanguage& target);
    const std::optional<OpenAIProblem>& problem() const { return problem_; }
    void setProblem(const std::optional<OpenAIProblem>& problem);
    const QString& textToCopy() const { return textToCopy_; }
    void setTextToCopy(const QString& textToCopy);

    // Drops the oldest level and appends this one; always notifies, once per audio chunk.
    Q_INVOKABLE void push(double level);

    bool isCard() const;
    bool translating() const { return action_ == VoiceAction::translate; }
    QString targetNativeName() const { return target_.nativeName; }
    // Empty when there is no problem. The problem's code and detail come from outside and are cut to
    // `detailCharacters` each.
    QString problemMessage() const;
    // Settings cannot fix text that failed to type; every other card, even one without a problem,
    // offers them.
    bool offersSettings() const;

    // What the capsule keeps once a fade-out has finished: everything of the run but its action,
    // target and showWords.
    void reset();

    // The end of a long text in at most `characters` user-perceived characters plus a leading "…",
    // starting at a word where the tail has a space.
    Q_INVOKABLE static QString lastLines(const QString& text, int characters);
    // The start of a long text in at most `characters` user-perceived characters followed by "…".
    static QString firstCharacters(const QString& text, int characters);

    static QList<double> silentLevels() { return QList<double>(levelCount, 0.0); }

signals:
    void phaseChanged();
    void actionChanged();
    void levelsChanged();
    void showWordsChanged();
    void wordsChanged();
    void translationChanged();
    void targetChanged();
    void problemChanged();
    void textToCopyChanged();
    void isCardChanged();

private:
    // Runs a write (with its own notification) and then tells observers of isCard if it flipped.
    template <typename Write> void watchingCard(Write&& write);

    Phase phase_ = Phase::hidden;
    VoiceAction action_ = VoiceAction::dictate;
    QList<double> levels_ = silentLevels();
    bool showWords_ = false;
    QString words_;
    QString translation_;
    TargetLanguage target_ = Translation::target(std::nullopt);
    std::optional<OpenAIProblem> problem_;
    QString textToCopy_;
};
