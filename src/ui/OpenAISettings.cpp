#include "OpenAISettings.h"

#include "APIKey.h"
#include "KeyModel.h"
#include "OpenAIClient.h"
#include "OpenAIHosts.h"

#include <utility>

namespace {

QString keyNote() {
    //: Settings › OpenAI: where the API key is stored, under the key row
    //% "Kept in your desktop keyring on this computer."
    return qtTrId("Settings_ApiKeyNote.linux");
}

} // namespace

// The `m_shown…` values are computed by member functions that read `m_model`, `m_entry` and
// `m_testing`. That works because those are declared earlier in the class and so are initialised
// first; keep that order. Both references must outlive the page.
OpenAISettings::OpenAISettings(KeyModel& model, OpenAIClient& client, OpenURL openURL, QObject* parent)
    : QObject(parent), m_model(model), m_client(client), m_openURL(std::move(openURL)),
      m_shownKeySub(keySub()), m_shownCanSave(canSave()), m_shownCanTest(canTest()) {
    // The derived values are announced first, then the key's own signal, which also serves
    // `canRemove`.
    connect(&m_model, &KeyModel::hasKeyChanged, this, [this] {
        refresh();
        emit hasKeyChanged();
    });
    connect(&m_model, &KeyModel::maskedKeyChanged, this, [this] {
        refresh();
        emit maskedKeyChanged();
    });
}

// Call this after the state has changed, not before. With no key stored, typing a first character
// turns canSave and canTest on and sends both signals; a second character sends neither.
void OpenAISettings::refresh() {
    // The values observers last heard of are kept, as the key model reports after it has changed.
    if (const QString sub = keySub(); sub != m_shownKeySub) {
        // Stored before the signal, so an observer that leads back into refresh() finds the new
        // value and doesn't set off the same signal again.
        m_shownKeySub = sub;
        emit keySubChanged();
    }
    if (canSave() != m_shownCanSave) {
        m_shownCanSave = canSave();
        emit canSaveChanged();
    }
    if (canTest() != m_shownCanTest) {
        m_shownCanTest = canTest();
        emit canTestChanged();
    }
}

void OpenAISettings::setEntry(const QString& entry) {
    // Without this check, a text field bound both ways would be answered with a signal for a value
    // it already shows.
    if (entry == m_entry) return;
    m_entry = entry;
    refresh();
    emit entryChanged();
}

bool OpenAISettings::hasKey() const {
    return m_model.hasKey();
}

QString OpenAISettings::maskedKey() const {
    return m_model.maskedKey();
}

QString OpenAISettings::keySub() const {
    if (m_model.hasKey())
        //: Settings › OpenAI: under the key row, followed by the masked key
        //% "A key is saved."
        return qtTrId("Settings_KeyStored") + u' ' + m_model.maskedKey() + u'\n' + keyNote();
    //: Settings › OpenAI: under the key row
    //% "No key saved yet."
    return qtTrId("Settings_NoKey") + u' ' + keyNote();
}

// Either a stored or a typed key will do, as test() can use both, but just one test runs at a
// time.
bool OpenAISettings::canTest() const {
    return !m_testing && (m_model.hasKey() || !m_entry.isEmpty());
}

QString OpenAISettings::placeholder() {
    return APIKey::prefix + QStringLiteral("…");
}

QString OpenAISettings::sectionTitle() {
    //: Settings › OpenAI: group title
    //% "OpenAI API key"
    return qtTrId("Settings_SectionKey");
}

QString OpenAISettings::footer() {
    //: Settings › OpenAI: under the API key group
    //% "Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo Vazud itself "
    //% "is free."
    return qtTrId("Settings_PayNote");
}

QString OpenAISettings::keyTitle() {
    //: Settings › OpenAI: label of the key field
    //% "API key"
    return qtTrId("Settings_ApiKey");
}

QString OpenAISettings::removeTitle() {
    //: Settings › OpenAI: button that deletes the stored key
    //% "Remove"
    return qtTrId("Settings_RemoveKey");
}

QString OpenAISettings::testTitle() {
    //: Settings › OpenAI: button that tries the key with OpenAI
    //% "Test Key"
    return qtTrId("Settings_TestKey");
}

QString OpenAISettings::saveTitle() {
    //: Settings › OpenAI: button that stores the typed key
    //% "Save"
    return qtTrId("Settings_SaveKey");
}

QString OpenAISettings::getKeyTitle() {
    //: Settings › OpenAI: link to OpenAI's key page; %1 is its host name
    //% "Get an API key at %1"
    return qtTrId("Settings_GetKey").arg(QString::fromLatin1(OpenAI::accountHost));
}

QString OpenAISettings::getKeySymbol() {
    return QStringLiteral("arrow.up.right");
}

// Text and problem flag share one signal, so both are set before it goes out. Repeating the same
// outcome, such as saving the same malformed key twice, is silent.
void OpenAISettings::showResult(const QString& text, bool isProblem) {
    if (text == m_result && isProblem == m_resultIsProblem) return;
    m_result = text;
    m_resultIsProblem = isProblem;
    emit resultChanged();
}

void OpenAISettings::save() {
    if (m_entry.isEmpty()) return;
    if (!APIKey::looksValid(m_entry)) {
        //: Settings › OpenAI: the typed key is not saved; %1 is the key prefix
        //% "This doesn't look like an OpenAI API key. It starts with %1."
        showResult(qtTrId("Settings_KeyLooksWrong.linux").arg(APIKey::prefix), true);
        return;
    }
    if (const std::optional<QString> error = m_model.save(m_entry)) {
        //: Settings › OpenAI: %1 is the keyring's reason
        //% "The key couldn't be saved: %1"
        showResult(qtTrId("Settings_KeySaveFailed").arg(*error), true);
        return;
    }
    setEntry(QString());
    //: Settings › OpenAI: after saving the key
    //% "Key saved."
    showResult(qtTrId("Settings_KeySaved"), false);
}

void OpenAISettings::test() {
    if (m_testing) return;
    QString candidate;
    if (!m_entry.isEmpty()) {
        candidate = m_entry.trimmed();
    } else if (const std::optional<QString> stored = m_model.store().read()) {
        candidate = *stored;
    }
    if (candidate.isEmpty()) return;

    m_testing = true;
    refresh();
    emit testingChanged();
    //: Settings › OpenAI: while the key test runs
    //% "Testing the key with OpenAI…"
    showResult(qtTrId("Settings_KeyTesting"), false);
    // Tied to this page: a page closed during the test never hears the answer.
    m_client.testKey(candidate, this, [this](std::optional<OpenAIProblem> problem) {
        m_testing = false;
        refresh();
        emit testingChanged();
        if (problem)
            showResult(problem->message(), true);
        else
            //: Settings › OpenAI: the key test succeeded
            //% "The key works: OpenAI accepted it and realtime transcription is ready."
            showResult(qtTrId("Settings_KeyWorks"), false);
    });
}

void OpenAISettings::remove() {
    // A keyring that refuses still holds the key: saying it was removed would be untrue.
    if (!m_model.remove()) {
        //: Settings › OpenAI: the Remove button failed
        //% "The key couldn't be removed: the keyring refused it."
        showResult(qtTrId("Settings_KeyRemoveFailed.linux"), true);
        return;
    }
    //: Settings › OpenAI: after removing the key
    //% "Key removed."
    showResult(qtTrId("Settings_KeyRemoved"), false);
}

void OpenAISettings::openKeysPage() {
    if (m_openURL) m_openURL(QUrl(QString::fromLatin1(OpenAI::keysPage)));
}
