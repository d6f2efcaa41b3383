#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class KeyModel;
class OpenAIClient;

// The OpenAI page: enter, test and remove the API key. One instance per built page, so the typed key
// and the last message go away with the page; whether a key is stored always follows the KeyModel.
class OpenAISettings : public QObject {
    Q_OBJECT
    // What the user typed. It goes to the keyring or to the key test only, never to a log or a label.
    Q_PROPERTY(QString entry READ entry WRITE setEntry NOTIFY entryChanged)
    Q_PROPERTY(bool testing READ testing NOTIFY testingChanged)
    // Empty when there is no message.
    Q_PROPERTY(QString result READ result NOTIFY resultChanged)
    Q_PROPERTY(bool resultIsProblem READ resultIsProblem NOTIFY resultChanged)
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY hasKeyChanged)
    Q_PROPERTY(QString maskedKey READ maskedKey NOTIFY maskedKeyChanged)
    Q_PROPERTY(QString keySub READ keySub NOTIFY keySubChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(bool canTest READ canTest NOTIFY canTestChanged)
    Q_PROPERTY(bool canRemove READ canRemove NOTIFY hasKeyChanged)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)
    Q_PROPERTY(QString sectionTitle READ sectionTitle CONSTANT)
    Q_PROPERTY(QString footer READ footer CONSTANT)
    Q_PROPERTY(QString keyTitle READ keyTitle CONSTANT)
    Q_PROPERTY(QString removeTitle READ removeTitle CONSTANT)
    Q_PROPERTY(QString testTitle READ testTitle CONSTANT)
    Q_PROPERTY(QString saveTitle READ saveTitle CONSTANT)
    Q_PROPERTY(QString getKeyTitle READ getKeyTitle CONSTANT)
    Q_PROPERTY(QString getKeySymbol READ getKeySymbol CONSTANT)

public:
    using OpenURL = std::function<void(const QUrl&)>;

    OpenAISettings(KeyModel& model, OpenAIClient& client, OpenURL openURL, QObject* parent = nullptr);

    QString entry() const { return m_entry; }
    void setEntry(const QString& entry);
    bool testing() const { return m_testing; }
    QString result() const { return m_result; }
    bool resultIsProblem() const { return m_resultIsProblem; }
    bool hasKey() const;
    QString maskedKey() const;
    QString keySub() const;
    bool canSave() const { return !m_entry.isEmpty(); }
    bool canTest() const;
    bool canRemove() const { return hasKey(); }

    static QString placeholder();
    static QString sectionTitle();
    static QString footer();
    static QString keyTitle();
    static QString removeTitle();
    static QString testTitle();
    static QString saveTitle();
    static QString getKeyTitle();
    static QString getKeySymbol();

    // Stores a key that looks like one; the field empties once the keyring has it.
    Q_INVOKABLE void save();
    // Asks OpenAI about the typed key, or the stored one when nothing is typed. Stores nothing.
    Q_INVOKABLE void test();
    Q_INVOKABLE void remove();
    Q_INVOKABLE void openKeysPage();

signals:
    void entryChanged();
    void testingChanged();
    void resultChanged();
    void hasKeyChanged();
    void maskedKeyChanged();
    void keySubChanged();
    void canSaveChanged();
    void canTestChanged();

private:
    // Tells observers which of the derived values changed.
    void refresh();
    void showResult(const QString& text, bool isProblem);

    KeyModel& m_model;
    OpenAIClient& m_client;
    OpenURL m_openURL;
    QString m_entry;
    bool m_testing = false;
    QString m_result;
    bool m_resultIsProblem = false;
    QString m_shownKeySub;
    bool m_shownCanSave;
    bool m_shownCanTest;
};
