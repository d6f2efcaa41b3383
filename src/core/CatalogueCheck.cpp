/*
 * Parses Linguist XML into a list of messages and compares two such lists by message id. The
 * comparison first walks the texts of the code, looking each one up in the translated catalogue,
 * and then walks that catalogue for ids the code lacks. Nothing is kept between calls.
 */
#include "CatalogueCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

namespace CatalogueCheck {

std::optional<Catalogue> read(const QByteArray& ts) {
    QXmlStreamReader xml(ts);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) return std::nullopt;
    Catalogue catalogue;
    catalogue.language = xml.attributes().value(QLatin1String("language")).toString();
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("message")) continue;
        Message message;
        message.id = xml.attributes().value(QLatin1String("id")).toString();
        // This loop ends at the message's own end tag, so each branch has to read its child
        // element to the end. Without the skip, the end tag of an ignored child would end the
        // message early.
        while (xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QStringView type = xml.attributes().value(QLatin1String("type"));
                // Plural forms are child elements; their text is joined here, where the default
                // mode would raise an error and make the whole read fail.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                message.finished = type.isEmpty() && !message.translation.trimmed().isEmpty();
            } else {
                xml.skipCurrentElement();
            }
        }
        catalogue.messages.append(message);
    }
    if (xml.hasError()) return std::nullopt;
    return catalogue;
}

QStringList placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?[1-9][0-9]?"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found.append(match.captured());
    // Sorting lets a translation reorder its placeholders: "%2 of %1" and "%1: %2" both give %1,
    // %2. Repeats stay in the list, so "%1 %1" differs from "%1".
    found.sort();
    return found;
}

QStringList problems(const Catalogue& code, const Catalogue& catalogue) {
    QHash<QString, const Message*> translated;
    for (const Message& message : catalogue.messages)
        translated.insert(message.id, &message);
    QSet<QString> inCode;
    for (const Message& message : code.messages)
        inCode.insert(message.id);

    QStringList found;
    for (const Message& text : code.messages) {
        const Message* message = translated.value(text.id);
        // The first failing test wins, so a text gets at most one line here: an unfinished message
        // whose English also changed is reported only as not translated.
        if (!message) {
            found.append(QStringLiteral("%1: not in the catalogue").arg(text.id));
        } else if (!message->finished) {
            found.append(QStringLiteral("%1: not translated yet").arg(text.id));
        } else if (message->source != text.source) {
            found.append(QStringLiteral("%1: the English text changed since it was translated").arg(text.id));
        } else if (placeholders(message->translation) != placeholders(text.source)) {
            // One arg() call fills all three in a single pass; chained calls would take a "%1"
            // inside the inserted lists for a placeholder of their own.
            found.append(QStringLiteral("%1: placeholders %2 where the English has %3")
                             .arg(text.id, placeholders(message->translation).join(u' '),
                                  placeholders(text.source).join(u' ')));
        }
    }
    for (const Message& message : catalogue.messages)
        if (!inCode.contains(message.id))
            found.append(QStringLiteral("%1: no longer in the code").arg(message.id));
    return found;
}

} // namespace CatalogueCheck
