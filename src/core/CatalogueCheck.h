#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Whether a translation catalogue (Qt Linguist's .ts) still matches the texts of the code, as lupdate
// extracts them: the build stops on a text that would show in English, or break when its placeholders
// are filled in.
namespace CatalogueCheck {

struct Message {
    QString id;
    QString source;
    QString translation;
    // Neither unfinished nor left over from texts the code no longer has (vanished, obsolete).
    bool finished = false;
};

struct Catalogue {
    QString language;
    QList<Message> messages;
};

// Nothing when `ts` is no Linguist catalogue.
std::optional<Catalogue> read(const QByteArray& ts);

// The placeholders Qt's arg() fills in ("%1", "%L2"), sorted.
QStringList placeholders(const QString& text);

// What is wrong with `catalogue` against `code` (the catalogue lupdate makes from the sources), one line
// per message, naming its id.
QStringList problems(const Catalogue& code, const Catalogue& catalogue);

} // namespace CatalogueCheck
