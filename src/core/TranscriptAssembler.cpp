#include "TranscriptAssembler.h"

void TranscriptAssembler::delta(const QString& item, const QString& text) {
    touch(item).live += text;
}

QStringList TranscriptAssembler::completed(const QString& item, const QString& transcript) {
    touch(item).final = transcript;
    return release();
}

void TranscriptAssembler::committed(const QString& item) {
    touch(item);
}

QStringList TranscriptAssembler::itemFailed(const QString& item) {
    touch(item).failed = true;
    return release();
}

QString TranscriptAssembler::live() const {
    QStringList shown;
    for (qsizetype i = released; i < order.size(); ++i) {
        const Item& item = *items.constFind(order[i]);
        if (item.failed) continue;
        const QString text = item.final.value_or(item.live).trimmed();
        if (!text.isEmpty()) shown.append(text);
    }
    return shown.join(u' ');
}

TranscriptAssembler::Item& TranscriptAssembler::touch(const QString& id) {
    auto it = items.find(id);
    if (it == items.end()) {
        it = items.insert(id, Item{});
        order.append(id);
    }
    return *it;
}

QStringList TranscriptAssembler::release() {
    QStringList out;
    while (released < order.size()) {
        const auto it = items.constFind(order[released]);
        if (it == items.cend()) break;
        if (it->final) {
            ++released;
            if (!it->failed && !it->final->trimmed().isEmpty()) out.append(*it->final);
        } else if (it->failed) {
            ++released;
        } else {
            break;
        }
    }
    return out;
}
