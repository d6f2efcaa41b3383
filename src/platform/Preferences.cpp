#include "Preferences.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace {

const QString doubleTag = QStringLiteral("double");
const QString dateTag = QStringLiteral("date");
const QString dataTag = QStringLiteral("data");

QString dateText(const QDateTime& date) {
    return date.toUTC().toString(Qt::ISODateWithMs);
}

std::optional<QDateTime> parseDate(const QString& text) {
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid()) return std::nullopt;
    return date.toUTC();
}

// The value in the form the store keeps and writes, or absent for a type the file cannot hold.
std::optional<QVariant> storable(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::QByteArray:
    case QMetaType::QStringList:
        return value;
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QVariant::fromValue(value.toLongLong());
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(std::numeric_limits<qint64>::max())) return std::nullopt;
        return QVariant::fromValue(value.toLongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        // JSON has no NaN or infinity; they would come back as something else.
        const double number = value.toDouble();
        if (!std::isfinite(number)) return std::nullopt;
        return QVariant(number);
    }
    case QMetaType::QDateTime: {
        // Dates outside the years ISO 8601 text can carry would not read back.
        const QDateTime date = value.toDateTime();
        if (!date.isValid() || !parseDate(dateText(date))) return std::nullopt;
        return QVariant(date.toUTC());
    }
    default:
        return std::nullopt;
    }
}

QJsonValue encode(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::LongLong:
        return value.toLongLong();
    case QMetaType::Double:
        return QJsonObject{{doubleTag, value.toDouble()}};
    case QMetaType::QDateTime:
        return QJsonObject{{dateTag, dateText(value.toDateTime())}};
    case QMetaType::QByteArray:
        return QJsonObject{{dataTag, QString::fromLatin1(value.toByteArray().toBase64())}};
    case QMetaType::QStringList:
        return QJsonArray::fromStringList(value.toStringList());
    default:
        return QJsonValue::Undefined;
    }
}

std::optional<QVariant> decodeTagged(const QJsonObject& object) {
    if (object.size() != 1) return std::nullopt;
    const QString tag = object.begin().key();
    const QJsonValue inner = object.begin().value();
    if (tag == doubleTag && inner.isDouble()) return QVariant(inner.toDouble());
    if (tag == dateTag && inner.isString()) {
        if (const auto date = parseDate(inner.toString())) return QVariant(*date);
        return std::nullopt;
    }
    if (tag == dataTag && inner.isString()) {
        const auto decoded = QByteArray::fromBase64Encoding(inner.toString().toLatin1(),
                                                            QByteArray::AbortOnBase64DecodingErrors);
        if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) return std::nullopt;
        return QVariant(decoded.decoded);
    }
    return std::nullopt;
}

// The stored value of a file entry, or absent when its shape is not one the store writes.
std::optional<QVariant> decode(const QJsonValue& json) {
    switch (json.type()) {
    case QJsonValue::String:
        return QVariant(json.toString());
    case QJsonValue::Bool:
        return QVariant(json.toBool());
    case QJsonValue::Double: {
        const QVariant number = json.toVariant();
        if (number.typeId() == QMetaType::LongLong) return number;
        return QVariant(json.toDouble());
    }
    case QJsonValue::Array: {
        QStringList strings;
        for (const QJsonValue& item : json.toArray()) {
            if (!item.isString()) return std::nullopt;
            strings.append(item.toString());
        }
        return QVariant(strings);
    }
    case QJsonValue::Object:
        return decodeTagged(json.toObject());
    default:
        return std::nullopt;
    }
}

// Numeric QVariants compare equal across types; a change from 1 to 1.0 must still be written.
bool sameValues(const QVariantMap& a, const QVariantMap& b) {
    if (a.size() != b.size()) return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.cend() || other->typeId() != it->typeId() || *other != *it) return false;
    }
    return true;
}

bool isOptionName(const QString& argument) {
    return argument.size() > 1 && argument[0] == u'-' && argument[1].isLetter();
}

QVariantMap launchValues(const QStringList& arguments) {
    QVariantMap values;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        // A flag without a value (e.g. Qt's own -reverse) must not swallow the option after it.
        if (!isOptionName(arguments[i]) || isOptionName(arguments[i + 1])) continue;
        values.insert(arguments[i].mid(1), arguments[i + 1]);
        ++i;
    }
    return values;
}

} // namespace

Preferences::Preferences(const QString& path, const QStringList& arguments, QObject* parent)
    : PreferencesStore(parent), m_path(QFileInfo(path).absoluteFilePath()),
      m_arguments(launchValues(arguments)) {
    // Events come in bursts (a temporary file appears, then replaces the file) and an editor that writes in
    // place must be given time to finish before the file is judged.
    m_reloadDelay.setSingleShot(true);
    m_reloadDelay.setInterval(100);
    connect(&m_reloadDelay, &QTimer::timeout, this, &Preferences::reload);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_reloadDelay, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_reloadDelay, qOverload<>(&QTimer::start));

    // Atomic writes replace the file, so a watch on the file alone is lost after the first one.
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    load();
    watch();
}

QVariant Preferences::peek(const QString& path, const QString& key) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const std::optional<FileContents> contents = decodeFile(file.readAll());
    return contents ? contents->values.value(key) : QVariant();
}

QString Preferences::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quiblo-vazud/preferences.json");
}

QVariant Preferences::value(const QString& key) const {
    if (const auto it = m_arguments.constFind(key); it != m_arguments.cend()) return *it;
    if (const auto it = m_values.constFind(key); it != m_values.cend()) return *it;
    return m_defaults.value(key);
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (!value.isValid()) {
        remove(key);
        return;
    }
    // A type the file cannot hold is ignored: nothing is written and nothing changes.
    const auto stored = storable(value);
    if (!stored) return;

    // Another process may have written since the watcher last looked; its change must not be overwritten.
    reload();
    const auto current = m_values.constFind(key);
    if (current != m_values.cend() && current->typeId() == stored->typeId() && *current == *stored) return;
    m_values.insert(key, *stored);
    m_unknown.remove(key);
    save();
    emit changed();
}

void Preferences::remove(const QString& key) {
    reload();
    const bool hadValue = m_values.remove(key) > 0;
    const bool hadUnknown = m_unknown.contains(key);
    if (!hadValue && !hadUnknown) return;
    m_unknown.remove(key);
    save();
    if (hadValue) emit changed();
}

void Preferences::registerDefaults(const QVariantMap& defaults) {
    // Kept in the stored forms (integers as qint64) so that a default reads like a value from the file.
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        if (const auto stored = storable(*it)) m_defaults.insert(it.key(), *stored);
    }
}

// Takes the file's contents into memory when the file differs from what was last seen; true when the
// stored values changed.
bool Preferences::load() {
    std::optional<QByteArray> bytes;
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
        file.close();
    } else if (file.exists()) {
        bytes = QByteArray(); // unreadable: set aside like a damaged file
    }
    if (bytes == m_onDisk) return false;
    m_onDisk = bytes;

    FileContents contents;
    if (bytes) {
        if (auto decoded = decodeFile(*bytes)) {
            contents = std::move(*decoded);
        } else if (moveAside()) {
            m_onDisk.reset();
        }
    }
    const bool differs = !sameValues(contents.values, m_values);
    m_values = std::move(contents.values);
    m_unknown = std::move(contents.unknown);
    return differs;
}

std::optional<Preferences::FileContents> Preferences::decodeFile(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    FileContents contents;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        if (const auto value = decode(it.value())) {
            contents.values.insert(it.key(), *value);
        } else {
            contents.unknown.insert(it.key(), it.value());
        }
    }
    return contents;
}

QByteArray Preferences::encodeFile(const FileContents& contents) {
    QJsonObject root = contents.unknown;
    for (auto it = contents.values.cbegin(); it != contents.values.cend(); ++it)
        root.insert(it.key(), encode(*it));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

void Preferences::reload() {
    if (load()) emit changed();
    watch();
}

void Preferences::save() {
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    const QByteArray bytes = encodeFile({m_values, m_unknown});

    // On failure the values stay in memory and the next change tries again with all of them.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(bytes) != bytes.size() || !file.commit()) return;
    m_onDisk = bytes;
    watch();
}

// Keeps a damaged file next to the store under a name that is not in use yet; never replaces a file.
bool Preferences::moveAside() const {
    const QString base = m_path + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmss'Z'");
    QString target = base;
    for (int attempt = 2; !QFile::rename(m_path, target); ++attempt) {
        if (!QFileInfo::exists(target)) return false;
        target = base + u'-' + QString::number(attempt);
    }
    return true;
}

void Preferences::watch() {
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!m_watcher.directories().contains(folder) && QFileInfo::exists(folder)) m_watcher.addPath(folder);
    // The folder's own events miss a file rewritten in place.
    if (!m_watcher.files().contains(m_path) && QFileInfo::exists(m_path)) m_watcher.addPath(m_path);
}
