#include "FolderDigest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

std::map<QString, QByteArray> folderDigest(const QString& folder) {
    std::map<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QByteArray description = QByteArray::number(int(info.permissions()), 16);
        if (info.isSymLink()) {
            description += " link " + QFile::encodeName(info.symLinkTarget());
        } else if (info.isDir()) {
            description += " folder";
        } else {
            QFile file(info.filePath());
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            description += " file " + QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        }
        entries[QDir(folder).relativeFilePath(info.filePath())] = description;
    }
    return entries;
}
