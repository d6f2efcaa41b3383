#include "Translation.h"

#include <QHashFunctions>

size_t qHash(const TargetLanguage& language, size_t seed) noexcept {
    return qHashMulti(seed, language.code, language.englishName, language.nativeName);
}

namespace Translation {

const QList<TargetLanguage>& languages() {
    static const QList<TargetLanguage> list = {
        {"el", "Greek", u"Ελληνικά"_qs},
        {"en", "English", "English"},
        {"de", "German", "Deutsch"},
        {"fr", "French", u"Français"_qs},
        {"es", "Spanish", u"Español"_qs},
        {"it", "Italian", "Italiano"},
        {"pt-BR", "Brazilian Portuguese", u"Português (Brasil)"_qs},
        {"ja", "Japanese", u"日本語"_qs},
        {"ko", "Korean", u"한국어"_qs},
        {"zh-Hans", "Simplified Chinese", u"简体中文"_qs},
        {"zh-Hant", "Traditional Chinese", u"繁體中文"_qs},
    };
    return list;
}

TargetLanguage target(const std::optional<QString>& code) {
    if (code) {
        for (const TargetLanguage& language : languages()) {
            if (language.code == *code) return language;
        }
    }
    return languages().first();
}

QString instructions(const TargetLanguage& target) {
    const QString& name = target.englishName;
    return u"You translate dictated speech. Translate the user's text faithfully into "_qs + name +
           u", whatever language it is in "_qs + u"(if it is already "_qs + name +
           u", return it unchanged). Keep names, numbers and punctuation. Where "_qs + name + u" "_qs +
           u"has a polite form of address, use it (in Greek the plural «εσείς» form, in German «Sie», in "
           u"French «vous»). "_qs +
           u"Output only the translation, with no quotes, notes or explanations."_qs;
}

} // namespace Translation

namespace SpokenLanguage {

namespace {
struct Prompt {
    const char* code;
    const char16_t* text;
};

constexpr Prompt prompts[] = {
    {"en", u"Hi Anna, thanks for the update. Are you coming to the meeting tomorrow? Let me know."},
    {"de", u"Hallo Anna, danke für die Nachricht. Kommst du morgen zum Termin? Sag mir Bescheid."},
    {"fr", u"Bonjour Anna, merci pour le message. Tu viens à la réunion demain\u202F? Dis-le-moi."},
    {"es", u"Hola, Anna, gracias por el mensaje. ¿Vienes mañana a la reunión? Avísame."},
    {"it", u"Ciao Anna, grazie per il messaggio. Vieni alla riunione domani? Fammi sapere."},
    {"pt-BR", u"Oi, Anna, obrigado pela mensagem. Você vem à reunião amanhã? Me avise."},
    {"ja", u"アンナさん、ご連絡ありがとうございます。明日の会議には来られますか？教えてください。"},
    {"ko", u"안나 씨, 연락 주셔서 감사합니다. 내일 회의에 오시나요? 알려 주세요."},
    {"zh-Hans", u"安娜，谢谢你的消息。你明天来开会吗？请告诉我。"},
    {"zh-Hant", u"安娜，謝謝你的訊息。你明天來開會嗎？請告訴我。"},
    {"el", u"Γεια σας, κυρία Άννα, ευχαριστώ για το μήνυμα. Θα έρθετε αύριο στη συνάντηση; Ενημερώστε με."},
};
} // namespace

bool valid(const QString& code) {
    if (code == QLatin1String("auto")) return true;
    for (const TargetLanguage& language : Translation::languages()) {
        if (language.code == code) return true;
    }
    return false;
}

QString prompt(const QString& code) {
    for (const Prompt& p : prompts) {
        if (code == QLatin1String(p.code)) return QString::fromUtf16(p.text);
    }
    return QString::fromUtf16(prompts[0].text);
}

} // namespace SpokenLanguage
