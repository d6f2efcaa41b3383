#pragma once

#include <QByteArray>
#include <QString>

#include <map>

// Every file, folder and link under `folder` with its kind, permissions, link target and content hash,
// by path relative to it: two digests are equal when nothing under the folder changed.
std::map<QString, QByteArray> folderDigest(const QString& folder);
