#pragma once

#include "SecretStore.h"

#include <QString>

// The API key as one item of the desktop keyring (the Secret Service: GNOME Keyring, KWallet,
// KeePassXC), found by its attributes `service` and `account`. Items stored by hand with
// `secret-tool store --label=… service <service> account <account>` are found as well.
//
// Every call is bounded: with no session bus, no keyring service or a keyring that does not answer,
// it gives up within a second. Nothing ever asks the user to unlock a collection: a locked item
// reads as absent, and a write into a locked collection fails with `locked`.
class KeychainStore : public SecretStore {
public:
    // The statuses `write` returns.
    enum Status : qint32 {
        // No session bus, or nothing on it provides the Secret Service.
        unavailable = 1,
        locked = 2,
        // The keyring has no default collection to create the item in.
        noDefaultCollection = 3,
        // The keyring did not answer in time.
        timedOut = 4,
        // The keyring answered with any other error.
        refused = 5,
    };

    KeychainStore(const QString& service, const QString& account);

    // The application's item: service "com.brenk.QuibloVoice.openai", account "api-key".
    static KeychainStore application();

    // The stored value without white space at either end.
    std::optional<QString> read() override;
    // Updates the matching item in place (and removes any duplicates); creates one in the default
    // collection only when none is there.
    std::optional<qint32> write(const QString& value) override;
    // False when a matching item could not be removed, also when it sits in a locked collection.
    bool remove() override;

    QString service() const { return m_service; }
    QString account() const { return m_account; }

private:
    QString m_service;
    QString m_account;
};
