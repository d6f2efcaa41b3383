#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

class PreferencesStore;

// The translate page: which language translations are typed in, stored as "translateTarget".
class TranslateSettings : public QObject {
    Q_OBJECT
    // The target languages in the pickers' order, each a map of "name" (its native name) and "code".
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    // The stored target's place in `languages`; -1 for a stored code the list lacks.
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString intoNote READ intoNote CONSTANT)
    Q_PROPERTY(QString note READ note CONSTANT)

public:
    // `preferredLanguages` decide the target shown while none is stored.
    TranslateSettings(PreferencesStore& preferences, const QStringList& preferredLanguages,
                      QObject* parent = nullptr);

    static QVariantList languages();
    int currentIndex() const { return m_currentIndex; }
    // Stores the code at `index`; an index outside the list changes nothing.
    void setCurrentIndex(int index);

    static QString title();
    static QString intoNote();
    static QString note();

signals:
    void currentIndexChanged();

private:
    int storedIndex() const;

    PreferencesStore& m_preferences;
    QString m_defaultCode;
    int m_currentIndex;
};
