#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// Collects the realtime transcript per item and hands out final transcripts strictly in the order the
// items first appeared, so a phrase that OpenAI finishes early never overtakes the one spoken before it.
// Each realtime event case maps to one member; connection-level errors and unknown events carry nothing
// for the transcript and are not fed here.
class TranscriptAssembler {
public:
    void delta(const QString& item, const QString& text);
    // Return the transcripts this event releases, in spoken order.
    QStringList completed(const QString& item, const QString& transcript);
    void committed(const QString& item);
    QStringList itemFailed(const QString& item);

    // Display text of the items not yet released.
    QString live() const;
    // The last `characters` of live(), or slightly fewer; costs no more than that many characters.
    QString liveTail(qsizetype characters) const;
    // Every item seen so far has been released (typed out or skipped).
    bool allReleased() const { return released == order.size(); }
    bool isEmpty() const { return order.isEmpty(); }

private:
    struct Item {
        QString live;
        std::optional<QString> final;
        bool failed = false;
        // The text of `final`, or else of `live`, without white space at either end.
        qsizetype from = -1;
        qsizetype to = -1;

        void noteVisible(const QString& text, qsizetype at);
        QStringView shown() const;
    };

    Item& touch(const QString& id);
    QStringList release();

    QStringList order;
    QHash<QString, Item> items;
    qsizetype released = 0;
};
