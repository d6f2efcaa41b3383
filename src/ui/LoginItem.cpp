/*
 * Turns starting at sign-in into a desktop entry on disk and reads that entry back. Writing goes
 * from the setup's paths through launcher() to execValue(), which escapes the program's path, and
 * setEnabled() saves the result. Reading runs the other way: desktopEntry() collects the keys,
 * unescapeString() and firstArgument() undo the escaping, and isEnabled() compares the outcome
 * with launcher(). The two directions must stay exact inverses, or an entry written here would
 * read back as switched off. The cached toggle value is refreshed from the disk by reload().
 */
#include "LoginItem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// An unset, empty or relative variable gives the fallback under the home folder, so the fallback
// has to begin with a slash.
QString xdgFolder(const QProcessEnvironment& environment, const char* variable, const QString& fallback) {
    const QString folder = environment.value(QLatin1String(variable));
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return QDir::homePath() + fallback;
    return folder;
}

// Characters that make an Exec argument need quotes.
bool isReserved(QChar c) {
    return QStringLiteral(" \t\"'\\><~|&;$*?#()`").contains(c);
}

// A desktop entry's string value with its escapes (\s \n \t \r \\) resolved.
QString unescapeString(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        // Stepping over the escaped character here keeps the second half of a double backslash
        // from starting an escape of its own.
        const QChar next = value[++i];
        if (next == u's')
            text += u' ';
        else if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'r')
            text += u'\r';
        else
            text += next;
    }
    return text;
}

// The program an Exec command line starts: its first argument, unquoted.
QString firstArgument(const QString& command) {
    QString argument;
    qsizetype i = 0;
    while (i < command.size() && command[i].isSpace())
        ++i;
    if (i < command.size() && command[i] == u'"') {
        for (++i; i < command.size() && command[i] != u'"'; ++i) {
            if (command[i] == u'\\' && i + 1 < command.size()) ++i;
            argument += command[i];
        }
    } else {
        for (; i < command.size() && !command[i].isSpace(); ++i)
            argument += command[i];
    }
    // Undoes the percent doubling of execValue().
    return argument.replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// The keys of the [Desktop Entry] group; none when the file has no such group.
std::optional<QHash<QString, QString>> desktopEntry(const QByteArray& contents) {
    std::optional<QHash<QString, QString>> entry;
    bool inEntry = false;
    for (const QByteArray& rawLine : contents.split('\n')) {
        // Trimming also drops the carriage return of a file with Windows line ends.
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            // A repeated group header keeps the keys read so far, and a later key of the same name
            // replaces the earlier one.
            if (inEntry && !entry) entry.emplace();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // inEntry is true only once the map has been created, so this check also guards the access
        // below.
        if (!inEntry || equals < 0) continue;
        // Only the first equals sign splits the line, so a value may contain more of them.
        entry->insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entry;
}

} // namespace

LoginItem::Setup LoginItem::forThisProcess() {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    Setup setup;
    setup.autostartFolder =
        xdgFolder(environment, "XDG_CONFIG_HOME", QStringLiteral("/.config")) + QStringLiteral("/autostart");
    setup.installRoot = xdgFolder(environment, "XDG_DATA_HOME", QStringLiteral("/.local/share")) +
                        QStringLiteral("/quiblo-vazud");
    setup.executable = QCoreApplication::applicationFilePath();
    return setup;
}

LoginItem::LoginItem(Setup setup, QObject* parent) : QObject(parent), m_setup(std::move(setup)) {
    // Needs m_setup in place, since the entry's path and the expected launcher both come from it.
    m_startAtLogin = isEnabled();
}

QString LoginItem::entryPath() const {
    return m_setup.autostartFolder + u'/' + QLatin1String(fileName);
}

QString LoginItem::launcher() const {
    const QString program = QDir::cleanPath(m_setup.executable);
    QStringList roots{QDir::cleanPath(m_setup.installRoot)};
    // The running program's path is resolved; the installation's may lie behind a link.
    const QString resolvedRoot = QFileInfo(m_setup.installRoot).canonicalFilePath();
    // The canonical path is empty when the folder does not exist.
    if (!resolvedRoot.isEmpty()) roots << resolvedRoot;
    for (const QString& root : std::as_const(roots)) {
        const QString builds = root + QStringLiteral("/builds/");
        // An empty root would turn the prefix into "/builds/" and match a folder that has nothing
        // to do with the installation.
        if (root.isEmpty() || !program.startsWith(builds)) continue;
        const QStringList inside = program.mid(builds.size()).split(u'/');
        // Exactly three parts must follow: with the root /r, /r/builds/7/bin/quiblo-vazud becomes
        // /r/current/bin/quiblo-vazud, while a program deeper down or with another name keeps its
        // own path. split() returns at least one part, so inside[0] exists.
        if (inside == QStringList{inside[0], QStringLiteral("bin"), QStringLiteral("quiblo-vazud")} &&
            !inside[0].isEmpty() && inside[0] != QLatin1String(".."))
            return QDir::cleanPath(m_setup.installRoot) + QStringLiteral("/current/bin/quiblo-vazud");
    }
    return program;
}

std::optional<QString> LoginItem::execValue(const QString& program) {
    if (program.isEmpty() || QDir::isRelativePath(program)) return std::nullopt;
    // Control characters are not allowed in a desktop entry's strings; a line break would end the line.
    for (const QChar c : program)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return std::nullopt;

    QString argument = program;
    // A single percent sign starts a field code in an Exec line; doubled, it stands for itself.
    argument.replace(u'%', QStringLiteral("%%"));
    // For example, /opt/a$b/x becomes "/opt/a\$b/x" in quotes, and the last step writes that
    // backslash twice. Reading halves the backslashes first and then drops the quoting, which
    // gives /opt/a$b/x again.
    if (std::any_of(program.begin(), program.end(), isReserved)) {
        QString quoted;
        for (const QChar c : std::as_const(argument)) {
            if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
            quoted += c;
        }
        argument = u'"' + quoted + u'"';
    }
    // The string escapes apply before the quoting: every backslash is written twice.
    return argument.replace(u'\\', QStringLiteral("\\\\"));
}

bool LoginItem::isEnabled() const {
    QFile file(entryPath());
    if (!file.open(QIODevice::ReadOnly)) return false;
    const std::optional<QHash<QString, QString>> entry = desktopEntry(file.readAll());
    if (!entry) return false;
    if (entry->value(QStringLiteral("Hidden")) == QLatin1String("true")) return false;
    if (entry->value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1String("false")) return false;
    // An entry that starts another program, or has no Exec key, counts as off even though the file
    // exists.
    return firstArgument(unescapeString(entry->value(QStringLiteral("Exec")))) == launcher();
}

QString LoginItem::setEnabled(bool on) {
    if (!on) {
        QFile file(entryPath());
        // An entry that is already gone counts as success.
        if (!file.exists() || file.remove()) return {};
        return QStringLiteral("Could not remove %1: %2").arg(entryPath(), file.errorString());
    }

    // Checked before the disk is touched, so a path that cannot be written leaves an existing
    // entry alone.
    const std::optional<QString> exec = execValue(launcher());
    if (!exec) return QStringLiteral("The program's path cannot be written into an autostart entry");
    if (!QDir().mkpath(m_setup.autostartFolder))
        return QStringLiteral("Could not create the folder %1").arg(m_setup.autostartFolder);

    const QString contents = QStringLiteral("[Desktop Entry]\n"
                                            "Type=Application\n"
                                            "Name=Quiblo Vazud\n"
                                            "Exec=%1\n"
                                            "Icon=quiblo-vazud\n"
                                            "X-GNOME-Autostart-enabled=true\n")
                                 .arg(*exec);
    // The new text replaces the old entry only at commit(); a failure before that leaves the old
    // one in place.
    QSaveFile file(entryPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(contents.toUtf8()) < 0 || !file.commit())
        return QStringLiteral("Could not write %1: %2").arg(entryPath(), file.errorString());
    return {};
}

void LoginItem::setStartAtLogin(bool on) {
    // A failure needs no message: the toggle falls back to what is on disk.
    setEnabled(on);
    reload();
}

// Signals only a real change, so calling it repeatedly is harmless to listeners.
void LoginItem::reload() {
    const bool enabled = isEnabled();
    if (enabled == m_startAtLogin) return;
    m_startAtLogin = enabled;
    emit startAtLoginChanged();
}

QString LoginItem::title() {
    //: Settings › General: starts the app when the user signs in to the desktop
    //% "Start Vazud when I sign in"
    return qtTrId("Settings_StartAtSignIn");
}
