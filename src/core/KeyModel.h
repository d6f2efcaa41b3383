#pragma once

#include "SecretStore.h"

#include <QObject>
#include <QString>

#include <optional>

// Whether an API key is stored, and a masked form of it for display.
class KeyModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasKey READ hasKey NOTIFY hasKeyChanged)
    Q_PROPERTY(QString maskedKey READ maskedKey NOTIFY maskedKeyChanged)

public:
    // Reads the store once.
    explicit KeyModel(SecretStore& store, QObject* parent = nullptr);

    // The application's model: the start-up code makes it once on the desktop keyring and hands it
    // over here for the whole run. Tests build their own models instead.
    static KeyModel& shared();
    static void setShared(KeyModel* model);

    SecretStore& store() const { return m_store; }
    bool hasKey() const { return m_hasKey; }
    QString maskedKey() const { return m_maskedKey; }

    // Stores the key without surrounding whitespace. Absent on success or when only whitespace was
    // given (nothing changes then); otherwise a message for display, which never contains the key.
    std::optional<QString> save(const QString& key);

    // False when the store could not remove the key; the model then still shows it.
    bool remove();

signals:
    void hasKeyChanged();
    void maskedKeyChanged();

private:
    void show(bool hasKey, const QString& maskedKey);

    SecretStore& m_store;
    bool m_hasKey = false;
    QString m_maskedKey;
};
