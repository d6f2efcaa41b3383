#include "InstallPing.h"

#include "PreferencesStore.h"
#include "Website.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace InstallPing {

namespace {

const QString numberKey = QStringLiteral("installationNumber");

// Part of every hashed text, so the ID cannot be matched against plain hashes of machine identifiers.
constexpr char idPrefix[] = "ruviva.ziz devicestamps\n";

bool isLowerHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

} // namespace

QStringList machineIDPaths() {
    return {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};
}

std::optional<QString> machineID(const QStringList& paths) {
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        // A machine identifier is 33 bytes; anything far longer is not one.
        const QString id = QString::fromUtf8(file.read(4096)).trimmed().toLower();
        if (!id.isEmpty()) return id;
    }
    return std::nullopt;
}

QString installationID(const QString& product, const QString& machineID) {
    const QByteArray text = QByteArray(idPrefix) + product.toUtf8() + '\n' + machineID.toUtf8();
    QByteArray bytes = QCryptographicHash::hash(text, QCryptographicHash::Sha256).left(16);
    bytes[6] = char((quint8(bytes[6]) & 0x0F) | 0x40);
    bytes[8] = char((quint8(bytes[8]) & 0x3F) | 0x80);
    const QString hex = QString::fromLatin1(bytes.toHex());
    return hex.mid(0, 8) + u'-' + hex.mid(8, 4) + u'-' + hex.mid(12, 4) + u'-' + hex.mid(16, 4) + u'-' +
           hex.mid(20);
}

bool isValid(const QString& text) {
    if (text.size() != 36) return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != u'-' : !isLowerHex(text[i])) return false;
    }
    return true;
}

QString install(PreferencesStore& preferences, const std::optional<QString>& machineID) {
    if (machineID) return installationID(QStringLiteral("voice"), *machineID);
    if (const auto stored = preferences.string(numberKey); stored && isValid(*stored)) return *stored;
    const QString created = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    preferences.setValue(numberKey, created);
    return created;
}

QString day(const QDateTime& date) {
    const QDate utc = date.toUTC().date();
    return QString::asprintf("%04d-%02d-%02d", utc.year(), utc.month(), utc.day());
}

QByteArray body(const QString& install, const QString& version, const QString& os) {
    // QJsonObject keeps its keys sorted, which is the order the report is written in.
    const QJsonObject report{
        {QStringLiteral("install"), install},
        {QStringLiteral("os"), os},
        {QStringLiteral("platform"), QStringLiteral("linux")},
        {QStringLiteral("product"), QStringLiteral("voice")},
        {QStringLiteral("version"), version},
    };
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

QString sitePrefix(const QString& language) {
    const QString folder = Website::folder(language);
    return folder.isEmpty() ? QString() : folder + u'/';
}

// Installation IDs are lower-case hex digits and hyphens, so they go into the fragment as they are.
QUrl ideasURL(const QString& install, const QString& language, const QUrl& base) {
    return QUrl(Website::origin(base) + u'/' + sitePrefix(language) +
                QStringLiteral("ideas/new?app=voice#install=") + install);
}

QUrl reviewPageURL(const QString& install, const QString& language, const QUrl& base) {
    return QUrl(Website::origin(base) + u'/' + sitePrefix(language) +
                QStringLiteral("voice/review#install=") + install);
}

} // namespace InstallPing
