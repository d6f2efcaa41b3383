#pragma once

#include <QString>

#include <array>

// What the maker's website is told about the system, and what decides whether a build runs on it.
namespace SystemVersion {

// The distribution and its version from os-release, "debian 12": ID, a space and VERSION_ID; ID alone
// for a distribution without versions; "linux" when neither can be read. Reads `path` when given,
// otherwise /etc/os-release and then /usr/lib/os-release.
QString distribution(const QString& path = {});

// The running C library's version as major, minor, patch (2.36 -> 2, 36, 0): a Linux build runs where
// its C library is at least as new as the one it was built against.
std::array<int, 3> libc();

} // namespace SystemVersion
