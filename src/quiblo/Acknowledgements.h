#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The open-source software this build links, each with the licence it is used under.
namespace Acknowledgements {

struct Component {
    QString name;
    QString purpose; // in the interface language
    QString license;
    QUrl website;
    QString file; // base name of the licence text under :/resources/licenses/

    // The licence text; the website address when the text cannot be read.
    QString text() const;
};

const QList<Component>& components();

// The component a shared library (its soname, e.g. "libX11.so.6") belongs to; nullptr when none does.
const Component* componentForLibrary(const QString& soname);

} // namespace Acknowledgements
