#include "InstallTreeUpdater.h"

#include "WebsiteRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace {

constexpr qint64 maxSignatureBytes = 16 * 1024;
constexpr int maxEntries = 100000;
const QString currentLink = QStringLiteral("current");
const QString buildsFolder = QStringLiteral("builds");
const QString programInTree = QStringLiteral("bin/quiblo-vazud");

// The archive must travel encrypted; plain http is only for a server on this machine (tests).
bool downloadable(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == u"https") return true;
    return url.scheme() == u"http" && QHostAddress(url.host()).isLoopback();
}

// The path of an archive entry inside the tree, without "./" (empty for the tree itself); none when it
// is absolute or climbs out.
std::optional<QString> entryPath(const QString& name) {
    if (name.isEmpty() || name.startsWith(u'/')) return std::nullopt;
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..") return std::nullopt;
        if (part != u".") parts.push_back(part);
    }
    return parts.join(u'/');
}

// Whether a symbolic link at `path` (inside the tree) pointing at `target` stays inside the tree.
bool linkStaysInside(const QString& path, const QString& target) {
    if (target.isEmpty() || target.startsWith(u'/')) return false;
    QStringList parts = path.split(u'/');
    parts.removeLast();
    for (const QString& part : target.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".") continue;
        if (part == u"..") {
            if (parts.isEmpty()) return false;
            parts.removeLast();
        } else {
            parts.push_back(part);
        }
    }
    return true;
}

// A folder name made of the version and build; nothing that could name another place.
QString treeName(const UpdateManifest& manifest) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+~]{0,63}$"));
    if (!safe.match(manifest.version).hasMatch() || manifest.build <= 0) return {};
    return manifest.version + u'-' + QString::number(manifest.build);
}

} // namespace

InstallTreeUpdater::Setup InstallTreeUpdater::forThisProcess(const QStringList& launchArguments) {
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString dataHome = environment.value(QStringLiteral("XDG_DATA_HOME"));
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome))
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    Setup setup;
    setup.root = dataHome + QStringLiteral("/quiblo-vazud");
    setup.executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    setup.arguments = launchArguments.mid(1);
#ifdef VAZUD_UPDATE_PUBLIC_KEY
    setup.publicKey = QByteArrayLiteral(VAZUD_UPDATE_PUBLIC_KEY);
#endif
    setup.waitForProcess = QCoreApplication::applicationPid();
    return setup;
}

InstallTreeUpdater::InstallTreeUpdater(UpdaterDriver& driver, QNetworkAccessManager& http, Clock& clock,
                                       Setup setup, QObject* parent)
    : QObject(parent), m_driver(driver), m_http(http), m_clock(clock), m_setup(std::move(setup)) {}

InstallTreeUpdater::~InstallTreeUpdater() {
    if (m_request) m_request->cancel();
    // The unpacking writes into a staging folder this object removes: it finishes first.
    if (m_worker) {
        m_worker->disconnect(this);
        m_worker->wait();
        delete m_worker;
    }
}

QString InstallTreeUpdater::start() {
    m_key = Minisign::readPublicKey(m_setup.publicKey);
    if (!m_key) return QStringLiteral("no key for update signatures is built in");
    const QFileInfo current(m_setup.root + u'/' + currentLink);
    if (!current.isSymLink()) return QStringLiteral("not a per-user installation");
    const QString tree = current.canonicalFilePath();
    const QString builds = QFileInfo(m_setup.root + u'/' + buildsFolder).canonicalFilePath();
    const QString program = QFileInfo(m_setup.executable).canonicalFilePath();
    if (tree.isEmpty() || builds.isEmpty() || program.isEmpty() || !program.startsWith(tree + u'/'))
        return QStringLiteral("the running program is not the installed one");
    if (!QFileInfo(builds).isWritable()) return QStringLiteral("the installation cannot be written");
    return {};
}

void InstallTreeUpdater::checkForUpdates(const UpdateManifest& manifest) {
    stop();
    m_driver.checkStarted([this] { stop(); });
    if (!manifest.file || !downloadable(*manifest.file) || treeName(manifest).isEmpty())
        return fail(QStringLiteral("no update"));
    if (m_driver.updateFound(manifest) != UpdaterDriver::Choice::install) return m_driver.dismiss();
    m_manifest = manifest;

    m_received = 0;
    m_driver.downloadStarted([this] { stop(); });
    WebsiteRequest::Options options;
    options.maxAnswerBytes = m_setup.maxArchiveBytes;
    bool lengthKnown = false;
    options.progress = [this, lengthKnown](qint64 received, qint64 total) mutable {
        if (!lengthKnown && total > 0) {
            lengthKnown = true;
            m_driver.downloadExpectedLength(quint64(total));
        }
        if (received > m_received) m_driver.downloadReceived(quint64(received - m_received));
        m_received = std::max(m_received, received);
    };
    m_request =
        WebsiteRequest::send(m_http, m_clock, *manifest.file, std::move(options), this,
                             [this](std::optional<WebsiteRequest::Answer> answer) {
                                 if (!answer || answer->status != 200)
                                     return fail(QStringLiteral("the update could not be downloaded"));
                                 downloaded(answer->body);
                             });
}

void InstallTreeUpdater::downloaded(const QByteArray& archive) {
    QUrl signatureUrl = *m_manifest->file;
    signatureUrl.setPath(signatureUrl.path() + QStringLiteral(".minisig"));
    WebsiteRequest::Options options;
    options.maxAnswerBytes = maxSignatureBytes;
    m_request = WebsiteRequest::send(m_http, m_clock, signatureUrl, std::move(options), this,
                                     [this, archive](std::optional<WebsiteRequest::Answer> answer) {
                                         if (!answer || answer->status != 200)
                                             return fail(QStringLiteral("the update has no signature"));
                                         install(archive, answer->body);
                                     });
}

void InstallTreeUpdater::install(const QByteArray& archive, const QByteArray& signatureText) {
    m_driver.extractionStarted();
    auto staging = std::make_shared<QTemporaryDir>(m_setup.root + u'/' + buildsFolder +
                                                   QStringLiteral("/.staging-XXXXXX"));
    if (!staging->isValid()) return fail(QStringLiteral("no room to unpack the update"));

    // Hashing and unpacking tens of megabytes takes a moment; the progress window stays responsive.
    auto error = std::make_shared<QString>();
    m_worker = QThread::create([archive, signatureText, key = *m_key, into = staging->path(), error] {
        // Not a byte is unpacked unless the maker signed exactly this archive.
        const auto signature = Minisign::readSignature(signatureText);
        if (!signature || !Minisign::verify(key, *signature, archive))
            *error = QStringLiteral("the update's signature does not hold");
        else
            *error = unpack(archive, into);
    });
    connect(m_worker, &QThread::finished, this, [this, staging, error] {
        m_worker->deleteLater();
        m_worker = nullptr;
        if (!error->isEmpty()) return fail(*error);
        switchTo(*staging);
    });
    m_worker->start();
}

void InstallTreeUpdater::switchTo(QTemporaryDir& staging) {
    const QString builds = m_setup.root + u'/' + buildsFolder;
    const QFileInfo program(staging.path() + u'/' + programInTree);
    if (!program.isFile() || !program.isExecutable() || program.isSymLink())
        return fail(QStringLiteral("the update holds no program"));
    m_driver.extractionProgress(1.0);
    if (m_driver.readyToInstall() != UpdaterDriver::Choice::install) return m_driver.dismiss();

    // A tree of the same name is never replaced: it may be the running one.
    const QString name = treeName(*m_manifest);
    QString target = name;
    for (int n = 2;
         QFileInfo::exists(builds + u'/' + target) || QFileInfo(builds + u'/' + target).isSymLink(); ++n)
        target = name + u'-' + QString::number(n);
    if (!QDir().rename(staging.path(), builds + u'/' + target))
        return fail(QStringLiteral("the update could not be put in place"));
    staging.setAutoRemove(false);

    // A new link renamed over the old one: `current` is never missing, not even for a moment.
    const QString link = m_setup.root + u'/' + currentLink;
    const QString newLink = link + QStringLiteral(".new");
    QFile::remove(newLink);
    if (!QFile::link(buildsFolder + u'/' + target, newLink) ||
        std::rename(QFile::encodeName(newLink).constData(), QFile::encodeName(link).constData()) != 0) {
        QFile::remove(newLink);
        QDir(builds + u'/' + target).removeRecursively();
        return fail(QStringLiteral("the update could not be switched to"));
    }

    // The new build starts once this process has ended, so that it does not find this one running.
    // Arguments travel as the shell's positional parameters, never as part of the script.
    QProcess relaunch;
    relaunch.setProgram(QStringLiteral("/bin/sh"));
    relaunch.setArguments(QStringList{QStringLiteral("-c"),
                                      QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; "
                                                     "shift; exec \"$@\""),
                                      QStringLiteral("sh"), QString::number(m_setup.waitForProcess),
                                      link + u'/' + programInTree} +
                          m_setup.arguments);
    relaunch.setStandardInputFile(QProcess::nullDevice());
    if (!m_setup.relaunchOutput.isEmpty()) {
        relaunch.setStandardOutputFile(m_setup.relaunchOutput);
        relaunch.setStandardErrorFile(m_setup.relaunchOutput, QIODevice::Append);
    }
    if (!relaunch.startDetached()) return fail(QStringLiteral("the new build could not be started"));
    m_driver.installing(true, [this] { askToQuit(); });
    askToQuit();
}

void InstallTreeUpdater::askToQuit() {
    // When the app is still running after a while, something kept it from quitting (an unsaved
    // dictation, a dialog): the user is asked to restart it.
    m_quitWait = m_clock.wait(m_setup.quitGrace, this,
                              [this] { m_driver.installing(false, [this] { askToQuit(); }); });
    emit quitRequested();
}

void InstallTreeUpdater::stop() {
    if (m_request) m_request->cancel();
    m_request = nullptr;
    m_quitWait.reset();
}

void InstallTreeUpdater::fail(const QString& error) {
    stop();
    m_driver.updateFailed(error, [] {});
}

QString InstallTreeUpdater::unpack(QByteArrayView archive, const QString& into) {
    using Reader = std::unique_ptr<struct archive, decltype(&archive_read_free)>;
    using Writer = std::unique_ptr<struct archive, decltype(&archive_write_free)>;
    Reader reader(archive_read_new(), archive_read_free);
    Writer disk(archive_write_disk_new(), archive_write_free);
    if (!reader || !disk) return QStringLiteral("out of memory");
    archive_read_support_filter_all(reader.get());
    archive_read_support_format_tar(reader.get());
    archive_read_support_format_gnutar(reader.get());
    // No owners, no set-id bits, no writing through links and no ".." on disk. Absolute names and
    // links are refused below, before each entry is given its place under `into` (an absolute path).
    archive_write_disk_set_options(disk.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    if (archive_read_open_memory(reader.get(), archive.data(), size_t(archive.size())) != ARCHIVE_OK)
        return QStringLiteral("the update is not an archive");

    qint64 unpacked = 0;
    int entries = 0;
    archive_entry* entry = nullptr;
    while (true) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) break;
        if (status != ARCHIVE_OK) return QStringLiteral("the update archive is damaged");
        if (++entries > maxEntries) return QStringLiteral("the update archive holds too many files");

        const QString name = QString::fromUtf8(archive_entry_pathname(entry));
        const std::optional<QString> inside = entryPath(name);
        if (!inside) return QStringLiteral("the update archive names a place outside its folder: ") + name;
        if (inside->isEmpty()) continue; // "./", the tree itself
        const QString& path = *inside;
        if (archive_entry_hardlink(entry)) return QStringLiteral("the update archive holds a hard link");
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFLNK) {
            if (!linkStaysInside(path, QString::fromUtf8(archive_entry_symlink(entry))))
                return QStringLiteral("the update archive holds a link to outside its folder: ") + name;
        } else if (type != AE_IFREG && type != AE_IFDIR) {
            return QStringLiteral("the update archive holds a special file: ") + name;
        }
        if (archive_entry_size(entry) > maxUnpackedBytes - unpacked)
            return QStringLiteral("the update archive is too large");
        archive_entry_set_perm(entry, archive_entry_perm(entry) & 0755);
        archive_entry_set_uid(entry, 0);
        archive_entry_set_gid(entry, 0);
        const QByteArray target = QFile::encodeName(into + u'/' + path);
        archive_entry_set_pathname(entry, target.constData());
        if (archive_write_header(disk.get(), entry) != ARCHIVE_OK)
            return QStringLiteral("the update could not be unpacked: ") +
                   QString::fromUtf8(archive_error_string(disk.get()));

        const void* block = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        while (true) {
            const int read = archive_read_data_block(reader.get(), &block, &size, &offset);
            if (read == ARCHIVE_EOF) break;
            if (read != ARCHIVE_OK) return QStringLiteral("the update archive is damaged");
            unpacked += qint64(size);
            if (unpacked > maxUnpackedBytes) return QStringLiteral("the update archive is too large");
            if (archive_write_data_block(disk.get(), block, size, offset) != ARCHIVE_OK)
                return QStringLiteral("the update could not be unpacked: ") +
                       QString::fromUtf8(archive_error_string(disk.get()));
        }
        if (archive_write_finish_entry(disk.get()) != ARCHIVE_OK)
            return QStringLiteral("the update could not be unpacked");
    }
    if (archive_write_close(disk.get()) != ARCHIVE_OK)
        return QStringLiteral("the update could not be unpacked");
    return {};
}
