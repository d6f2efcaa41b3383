// Runs the fake maker's website until interrupted, so that updates and reviews can be tried by hand:
//   fake-website [--port N] [--manifest FILE] [--files DIR]
//   QUIBLO_WEBSITE_BASE=http://127.0.0.1:N quiblo-vazud
// FILE is served as the update manifest; every file in DIR (an update archive and its .minisig) at
// /files/<name>. The installation report and reviews answer 201; each request is printed as it arrives.
#include "FakeWebsite.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return file.readAll();
}

} // namespace

int main(int argc, char** argv) {
    std::uint16_t port = 8090;
    QString manifest;
    QString files;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--port" && hasValue) {
            port = std::uint16_t(std::stoi(argv[++i]));
        } else if (flag == "--manifest" && hasValue) {
            manifest = QString::fromLocal8Bit(argv[++i]);
        } else if (flag == "--files" && hasValue) {
            files = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: %s [--port N] [--manifest FILE] [--files DIR]\n", argv[0]);
            return 2;
        }
    }

    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before the server thread starts, so that only sigtimedwait below sees them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    FakeWebsite site(port);
    if (!manifest.isEmpty()) site.setAnswer(FakeWebsite::manifestPath, {200, readFile(manifest)});
    if (!files.isEmpty()) {
        for (const QString& name : QDir(files).entryList(QDir::Files)) {
            const QByteArray type = name.endsWith(".minisig") ? "text/plain" : "application/octet-stream";
            site.setAnswer("/files/" + QFile::encodeName(name), {200, readFile(files + "/" + name), type});
            std::printf("serving %s/files/%s\n", qPrintable(site.base()), qPrintable(name));
        }
    }
    std::printf("fake website listening; start the app with QUIBLO_WEBSITE_BASE=%s\n",
                qPrintable(site.base()));
    std::fflush(stdout);

    qsizetype printed = 0;
    const timespec second{1, 0};
    while (sigtimedwait(&stopSignals, nullptr, &second) < 0) {
        const auto requests = site.requests();
        for (; printed < requests.size(); ++printed) {
            const auto& request = requests[printed];
            std::printf("%s %s %s\n", request.method.constData(), request.target.constData(),
                        request.body.left(2000).constData());
        }
        std::fflush(stdout);
    }
    return 0;
}
