/*
 * Checks that the acknowledged components match what the built application really links and that
 * their licence texts are shipped. The library names come from running readelf on the app binary;
 * the system runtime is filtered out and each remaining name has to map to a component. The other
 * tests cover that mapping by itself, the data of each component, and the text shown when a
 * licence file is absent.
 */
#include "Acknowledgements.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The shared libraries an executable asks the dynamic loader for, read from its ELF dynamic section.
QStringList neededLibraries(const QString& executable) {
    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("--dynamic"), QStringLiteral("--wide"), executable});
    // A timeout after 60 seconds, a readelf that cannot start, a crash and a non-zero exit all
    // give an empty list. Callers must check for that, or they would take a failed run for a
    // binary without libraries.
    if (!readelf.waitForFinished(60000) || readelf.exitStatus() != QProcess::NormalExit ||
        readelf.exitCode() != 0)
        return {};
    QStringList libraries;
    // Takes the name between the brackets: "(NEEDED) Shared library: [libQt6Core.so.6]" gives
    // "libQt6Core.so.6". Other dynamic entries lack the NEEDED tag and are passed over.
    static const QRegularExpression needed(QStringLiteral(R"(\(NEEDED\)\s+Shared library: \[([^\]]+)\])"));
    for (auto match = needed.globalMatch(QString::fromUtf8(readelf.readAllStandardOutput()));
         match.hasNext();)
        libraries << match.next().captured(1);
    return libraries;
}

// The C and C++ runtime come with every Linux system and need no acknowledgement; the sanitizer
// runtimes are only in test builds.
bool isSystemRuntime(const QString& soname) {
    // The name must be followed directly by ".so" and then a dot or the end. So "libc.so.6"
    // matches but "libcrypto.so.3" does not, although it begins with "libc". The loader's pattern
    // leaves room for an architecture, as in "ld-linux-x86-64.so.2".
    static const QRegularExpression runtime(QStringLiteral(
        R"(^(libc|libm|libstdc\+\+|libgcc_s|libpthread|libdl|librt|ld-linux[^.]*|libasan|libubsan)\.so(\.|$))"));
    return runtime.match(soname).hasMatch();
}

TEST(Acknowledgements, EveryLibraryTheAppLinksHasAComponent) {
    const QString app = QStringLiteral(VAZUD_APP_PATH);
    ASSERT_TRUE(QFile::exists(app)) << "build the app first: " << app.toStdString();
    const QStringList libraries = neededLibraries(app);
    // Without this the loop below would pass on an empty list and prove nothing.
    ASSERT_TRUE(libraries.contains(QStringLiteral("libQt6Core.so.6")))
        << "readelf found no libraries in " << app.toStdString();
    for (const QString& library : libraries) {
        if (isSystemRuntime(library)) continue;
        EXPECT_NE(Acknowledgements::componentForLibrary(library), nullptr)
            << library.toStdString() << " is linked but not acknowledged";
    }
}

TEST(Acknowledgements, LibrariesMapByTheirWholeName) {
    // A null second entry means that no component may be found. Several of these names merely
    // begin like a known library, such as libQt6Core5Compat, and would be wrongly matched by a
    // prefix comparison.
    const std::pair<const char*, const char*> cases[] = {
        {"libQt6Core.so.6", "Qt"},     {"libcrypto.so.3", "OpenSSL"},
        {"libX11.so.6", "libX11"},     {"libXi.so.6", "libXi"},
        {"libgio-2.0.so.0", "GLib"},   {"libsecret-1.so.0", "libsecret"},
        {"libXinerama.so.1", nullptr}, // shares a beginning with libXi
        {"libX11-xcb.so.1", nullptr},  {"libQt6Core5Compat.so.6", nullptr},
        {"libfoo.so", nullptr},        {"", nullptr},
    };
    for (const auto& [soname, expected] : cases) {
        const auto* component = Acknowledgements::componentForLibrary(QString::fromLatin1(soname));
        // Both sides become text, so a missing component is compared like any other result and a
        // failure prints "(none)" instead of reading through a null pointer.
        EXPECT_EQ(component ? component->name.toStdString() : std::string("(none)"),
                  expected ? expected : "(none)")
            << soname;
    }
    EXPECT_TRUE(isSystemRuntime("ld-linux-x86-64.so.2"));
    EXPECT_TRUE(isSystemRuntime("libstdc++.so.6"));
    EXPECT_FALSE(isSystemRuntime("libcrypto.so.3"));
}

TEST(Acknowledgements, EveryComponentShipsItsLicenceText) {
    ASSERT_FALSE(Acknowledgements::components().isEmpty());
    QStringList names;
    for (const auto& component : Acknowledgements::components()) {
        SCOPED_TRACE(component.name.toStdString());
        // Names must be unique, as each one is checked against those already seen.
        EXPECT_FALSE(names.contains(component.name));
        names << component.name;
        EXPECT_FALSE(component.purpose.isEmpty());
        EXPECT_FALSE(component.license.isEmpty());
        EXPECT_TRUE(component.website.isValid() && component.website.scheme() == "https");
        QFile licence(QStringLiteral(":/resources/licenses/%1.txt").arg(component.file));
        // Ends the test at the first missing file, because the size and text checks need it open.
        ASSERT_TRUE(licence.open(QIODevice::ReadOnly)) << licence.fileName().toStdString();
        // A lower bound in bytes that an empty or stub file would not reach.
        EXPECT_GT(licence.size(), 500);
        EXPECT_EQ(component.text(), QString::fromUtf8(licence.readAll()));
    }
}

TEST(Acknowledgements, MissingLicenceTextFallsBackToTheWebsite) {
    // No resource has this file name, so text() has to return the website address instead of an
    // empty string.
    const Acknowledgements::Component component{"Gone", "Nothing", "MIT License",
                                                QUrl("https://example.org/gone"), "no-such-licence"};
    EXPECT_EQ(component.text(), "https://example.org/gone");
}

} // namespace
