#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace kelto {

// One model of the Codex tool's model cache: the id handed to Codex, the
// name shown for it and the reasoning efforts it supports, in the cache's
// order.
struct CodexModel {
    QString slug;
    QString name;
    QStringList levels;

    bool operator==(const CodexModel&) const = default;

    // The visible models of a model cache document. A document that is not
    // an object whose "models" is an array of objects gives none; an entry
    // without a text "slug", or hidden ("visibility" exactly "hide"), is left
    // out; a missing name is the slug; an effort is a text or an object's
    // text "effort", anything else is passed over.
    static QList<CodexModel> parseCache(const QByteArray& document);
};

}  // namespace kelto
