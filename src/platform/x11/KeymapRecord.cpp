#include "KeymapRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr char header[] = "quiblo-vazud keymap 1";

// The display name comes from the environment: only harmless characters reach the file name.
QString fileNameFor(const QString& display) {
    QString name = QStringLiteral("keymap-");
    for (const QChar c : display)
        name += (c.isLetterOrNumber() && c.unicode() < 0x80) || c == u':' || c == u'.' ? c : QChar(u'_');
    return name;
}

} // namespace

KeymapRecord::KeymapRecord(const QString& display) {
    // $XDG_RUNTIME_DIR, or a private folder Qt makes when it is unset.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) m_path = runtime + QStringLiteral("/quiblo-vazud/") + fileNameFor(display);
}

bool KeymapRecord::write(const Keys& remapped) {
    if (m_path.isEmpty()) return false;
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) return false;
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QByteArray text = header;
    text += "\npid " + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    for (const auto& [code, sym] : remapped)
        text += QByteArray::number(code) + ' ' + QByteArray::number(qulonglong(sym), 16) + '\n';
    // Written beside and renamed over, so a reader never sees half a record. Not synced to disk: the
    // record is of no use after a reboot, and typing waits for it.
    const QString partial = m_path + QStringLiteral(".new");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const bool written = file.write(text) == text.size();
    file.close();
    if (!written ||
        std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(m_path).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    return true;
}

void KeymapRecord::remove() {
    if (!m_path.isEmpty()) QFile::remove(m_path);
}

KeymapRecord::Contents KeymapRecord::read() const {
    Contents contents;
    QFile file(m_path);
    if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly)) return contents;
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    if (lines.isEmpty() || lines.first() != header) return contents;
    for (const QByteArray& line : lines.mid(1)) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 2) continue;
        bool ok = false;
        if (fields[0] == "pid") {
            contents.pid = fields[1].toLongLong(&ok);
            continue;
        }
        const uint code = fields[0].toUInt(&ok);
        if (!ok || code < 8 || code > 255) continue;
        const qulonglong sym = fields[1].toULongLong(&ok, 16);
        if (!ok || sym == 0) continue;
        contents.remapped.emplace(static_cast<unsigned char>(code), static_cast<unsigned long>(sym));
    }
    return contents;
}
