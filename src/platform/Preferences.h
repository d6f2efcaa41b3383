#pragma once

#include "PreferencesStore.h"

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QJsonObject>
#include <QStringList>
#include <QTimer>

#include <optional>

// The preferences store of the desktop: one JSON object in a file, key -> value, rewritten atomically on
// every change and watched so that a write by another process is seen too.
//
// File form, meant to be readable and editable by hand: strings, booleans and string lists are plain JSON;
// integers are plain JSON integers; doubles are {"double": 1.5}; dates are {"date":
// "2024-05-01T08:30:00.000Z"}; bytes are {"data": "<base64>"}. A plain number that is not whole reads as a
// double (a whole one, even written 1.0, reads as an integer). Entries of any other shape read as absent and
// are kept in the file.
//
// A file that cannot be read or parsed is renamed to "<file>.corrupt-<UTC time>" and the store starts
// empty. Use from the main thread only.
class Preferences : public PreferencesStore {
    Q_OBJECT
public:
    // `arguments` as QCoreApplication::arguments() gives them (program first); every "-key value" pair
    // is a read-only string value for this run that answers before the stored values and the defaults.
    Preferences(const QString& path, const QStringList& arguments, QObject* parent = nullptr);

    // $XDG_CONFIG_HOME/quiblo-vazud/preferences.json
    static QString defaultPath();

    QString path() const { return m_path; }

    QVariant value(const QString& key) const override;
    // An invalid QVariant removes the key, as remove() does.
    void setValue(const QString& key, const QVariant& value) override;
    void remove(const QString& key) override;
    void registerDefaults(const QVariantMap& defaults) override;
    QVariant launchArgument(const QString& key) const override { return m_arguments.value(key); }

    // The file's form without the file: the values it holds and, kept apart, the entries of shapes the
    // store does not know. Decoding gives nothing when the text is not a JSON object.
    struct FileContents {
        QVariantMap values;
        QJsonObject unknown;
    };
    static std::optional<FileContents> decodeFile(const QByteArray& bytes);
    static QByteArray encodeFile(const FileContents& contents);
    // One stored value of the file at `path`, read without a store: nothing is set aside, watched or
    // written, so a process that is not the app's running copy may look.
    static QVariant peek(const QString& path, const QString& key);

private:
    bool load();
    void reload();
    void save();
    bool moveAside() const;
    void watch();

    QString m_path;
    QVariantMap m_arguments;
    QVariantMap m_defaults;
    QVariantMap m_values;
    QJsonObject m_unknown;
    // The file as last read or written; absent when there was none.
    std::optional<QByteArray> m_onDisk;
    QFileSystemWatcher m_watcher;
    QTimer m_reloadDelay;
};
