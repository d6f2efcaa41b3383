/*
 * Backs the settings page on which an API key is typed, saved, tested and removed. The stored key
 * belongs to the KeyModel, while the typed text, the running test and the last message live here.
 * After the entry, the test state or the model changes, refresh() compares the derived values with
 * those last announced and signals the differences. The outcomes of saving, testing and removing
 * go through showResult(), so a new message replaces the one before.
 */
#include "OpenAISettings.h"

#include "APIKey.h"
#include "KeyModel.h"
#include "Localized.h"
#include "OpenAIClient.h"
#include "OpenAIHosts.h"

#include <utility>

namespace {

// Ends both forms of keySub(), so the place of storage is named whether or not a key is saved.
QString keyNote() {
    return localized("Settings_ApiKeyNote.linux", "Kept in your desktop keyring on this computer.",
                     "Settings › OpenAI: where the API key is stored, under the key row");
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

// With a key: the status and the masked key on one line, the storage note on the next. Without
// one, status and note share a line.
QString OpenAISettings::keySub() const {
    if (m_model.hasKey())
        return localized("Settings_KeyStored", "A key is saved.",
                         "Settings › OpenAI: under the key row, followed by the masked key") +
               u' ' + m_model.maskedKey() + u'\n' + keyNote();
    return localized("Settings_NoKey", "No key saved yet.", "Settings › OpenAI: under the key row") + u' ' +
           keyNote();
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
    return localized("Settings_SectionKey", "OpenAI API key", "Settings › OpenAI: group title");
}

QString OpenAISettings::footer() {
    return localized("Settings_PayNote",
                     "Vazud uses your own OpenAI account: OpenAI charges you per minute of audio. Quiblo "
                     "Vazud itself is free.",
                     "Settings › OpenAI: under the API key group");
}

QString OpenAISettings::keyTitle() {
    return localized("Settings_ApiKey", "API key", "Settings › OpenAI: label of the key field");
}

QString OpenAISettings::removeTitle() {
    return localized("Settings_RemoveKey", "Remove", "Settings › OpenAI: button that deletes the stored key");
}

QString OpenAISettings::testTitle() {
    return localized("Settings_TestKey", "Test Key",
                     "Settings › OpenAI: button that tries the key with OpenAI");
}

QString OpenAISettings::saveTitle() {
    return localized("Settings_SaveKey", "Save", "Settings › OpenAI: button that stores the typed key");
}

// The label shows the host from `accountHost`, while openKeysPage() opens `keysPage`; the two
// constants have to agree.
QString OpenAISettings::getKeyTitle() {
    return localized("Settings_GetKey", "Get an API key at %1",
                     "Settings › OpenAI: link to OpenAI's key page; %1 is its host name")
        .arg(QString::fromLatin1(OpenAI::accountHost));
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

// Both failures return before the entry is cleared, so the typed key stays in the field to be
// corrected or tried again.
void OpenAISettings::save() {
    if (m_entry.isEmpty()) return;
    if (!APIKey::looksValid(m_entry)) {
        showResult(localized("Settings_KeyLooksWrong.linux",
                             "This doesn't look like an OpenAI API key. It starts with %1.",
                             "Settings › OpenAI: the typed key is not saved; %1 is the key prefix")
                       .arg(APIKey::prefix),
                   true);
        return;
    }
    // An empty optional means success; a value is the reason, shown to the user as it came.
    if (const std::optional<QString> error = m_model.save(m_entry)) {
        showResult(localized("Settings_KeySaveFailed", "The key couldn't be saved: %1",
                             "Settings › OpenAI: %1 is the keyring's reason")
                       .arg(*error),
                   true);
        return;
    }
    // Emptying the field goes through setEntry(), so that canSave turns off and observers are
    // told.
    setEntry(QString());
    showResult(localized("Settings_KeySaved", "Key saved.", "Settings › OpenAI: after saving the key"),
               false);
}

void OpenAISettings::test() {
    if (m_testing) return;
    QString candidate;
    if (!m_entry.isEmpty()) {
        // A typed key takes precedence over the stored one, and spaces around it are dropped. An
        // entry of nothing but spaces becomes empty and ends at the check below; it doesn't fall
        // back to the stored key.
        candidate = m_entry.trimmed();
    } else if (const std::optional<QString> stored = m_model.store().read()) {
        candidate = *stored;
    }
    if (candidate.isEmpty()) return;

    // Set before refresh(), which reads it through canTest(), and before the request, so that an
    // answer can't arrive ahead of it.
    m_testing = true;
    refresh();
    emit testingChanged();
    showResult(localized("Settings_KeyTesting", "Testing the key with OpenAI…",
                         "Settings › OpenAI: while the key test runs"),
               false);
    // Tied to this page: a page closed during the test never hears the answer.
    m_client.testKey(candidate, this, [this](std::optional<OpenAIProblem> problem) {
        // Cleared first, so that refresh() can turn canTest on again whether the key passed or
        // not. No problem in the answer means the key works.
        m_testing = false;
        refresh();
        emit testingChanged();
        if (problem)
            showResult(problem->message(), true);
        else
            showResult(localized("Settings_KeyWorks",
                                 "The key works: OpenAI accepted it and realtime transcription is ready.",
                                 "Settings › OpenAI: the key test succeeded"),
                       false);
    });
}

// A typed but unsaved key isn't touched, so it can still be saved or tested after the stored one
// is gone.
void OpenAISettings::remove() {
    // A keyring that refuses still holds the key: saying it was removed would be untrue.
    if (!m_model.remove()) {
        showResult(localized("Settings_KeyRemoveFailed.linux",
                             "The key couldn't be removed: the keyring refused it.",
                             "Settings › OpenAI: the Remove button failed"),
                   true);
        return;
    }
    showResult(localized("Settings_KeyRemoved", "Key removed.", "Settings › OpenAI: after removing the key"),
               false);
}

void OpenAISettings::openKeysPage() {
    if (m_openURL) m_openURL(QUrl(QString::fromLatin1(OpenAI::keysPage)));
}
