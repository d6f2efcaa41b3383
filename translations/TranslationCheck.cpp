#include "CatalogueCheck.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

// translation-check <catalogue of the code> <catalogue>...: prints what is wrong with each catalogue
// and fails when anything is.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: translation-check <catalogue of the code> <catalogue>...\n", stderr);
        return 2;
    }
    const auto load = [](const char* path) -> std::optional<CatalogueCheck::Catalogue> {
        QFile file(QString::fromLocal8Bit(path));
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return CatalogueCheck::read(file.readAll());
    };
    const std::optional<CatalogueCheck::Catalogue> code = load(argv[1]);
    if (!code) {
        std::fprintf(stderr, "%s: not a readable catalogue\n", argv[1]);
        return 2;
    }
    int wrong = 0;
    for (int i = 2; i < argc; ++i) {
        const QString name = QFileInfo(QString::fromLocal8Bit(argv[i])).fileName();
        const std::optional<CatalogueCheck::Catalogue> catalogue = load(argv[i]);
        const QStringList problems = catalogue ? CatalogueCheck::problems(*code, *catalogue)
                                               : QStringList{QStringLiteral("not a readable catalogue")};
        for (const QString& problem : problems)
            std::fprintf(stderr, "%s: %s\n", qPrintable(name), problem.toUtf8().constData());
        wrong += problems.size();
    }
    if (wrong > 0)
        std::fprintf(stderr,
                     "%d text(s) to translate or fix. scripts/update-translations brings every catalogue up "
                     "to date with the code; then translate what it marks unfinished.\n",
                     wrong);
    return wrong > 0 ? 1 : 0;
}
