// The part of a self-update the user waits for after the download: checking the minisign signature
// of the archive and unpacking it. A 30 MB archive of incompressible files, signed with a key made for
// the run by `minisign -G -W`.
#include "InstallTreeUpdater.h"
#include "Minisign.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct SignedArchive {
    QByteArray archive;
    QByteArray signature;
    QByteArray publicKey;
};

// Thirty files of 1 MB of random bytes (so that gzip cannot shrink them) and a program file.
SignedArchive makeArchive(const QString& dir) {
    QByteArray out(40 * 1024 * 1024, Qt::Uninitialized);
    size_t used = 0;
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_add_filter_gzip(writer);
    archive_write_open_memory(writer, out.data(), size_t(out.size()), &used);
    QByteArray content(1024 * 1024, Qt::Uninitialized);
    for (int i = 0; i <= 30; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(content.data()), content.size() / 4);
        const QByteArray name =
            i == 0 ? QByteArray("bin/quiblo-vazud") : "share/data/" + QByteArray::number(i);
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.constData());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0755);
        archive_entry_set_size(entry, content.size());
        archive_write_header(writer, entry);
        archive_write_data(writer, content.constData(), size_t(content.size()));
        archive_entry_free(entry);
    }
    archive_write_close(writer);
    archive_write_free(writer);
    out.resize(qsizetype(used));

    QFile file(dir + "/archive.tar.gz");
    file.open(QIODevice::WriteOnly);
    file.write(out);
    file.close();
    QProcess::execute("minisign", {"-G", "-W", "-p", dir + "/k.pub", "-s", dir + "/k.key"});
    QProcess::execute("minisign", {"-S", "-W", "-s", dir + "/k.key", "-m", dir + "/archive.tar.gz"});
    return {out, readFile(dir + "/archive.tar.gz.minisig"), readFile(dir + "/k.pub")};
}

void VerifyAndUnpack30MB(benchmark::State& state) {
    QTemporaryDir dir;
    const SignedArchive made = makeArchive(dir.path());
    const auto key = Minisign::readPublicKey(made.publicKey);
    if (!key) return state.SkipWithError("minisign did not make a key");
    int run = 0;
    for (auto _ : state) {
        const auto signature = Minisign::readSignature(made.signature);
        if (!signature || !Minisign::verify(*key, *signature, made.archive))
            return state.SkipWithError("the signature does not hold");
        const QString into = dir.path() + "/tree-" + QString::number(run++);
        QDir().mkpath(into);
        if (!InstallTreeUpdater::unpack(made.archive, into).isEmpty())
            return state.SkipWithError("unpack failed");
        state.PauseTiming();
        QDir(into).removeRecursively();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * made.archive.size());
    state.counters["archive_MB"] = double(made.archive.size()) / 1e6;
}
BENCHMARK(VerifyAndUnpack30MB)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
