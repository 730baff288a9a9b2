#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace kelto {

// How an agent's message is read for display: cut into prose and fenced
// code blocks, and prose into runs of inline Markdown (emphasis, strong
// emphasis, code spans, strikethrough and links). Everything else stays
// literal text: headings, lists, quotes, HTML-looking tags and entities are
// shown as written. Pure functions of the text.
namespace ChatMarkup {

// One piece of a message.
struct Block {
    // The block's position in the message, counted from 0.
    int id = 0;
    // Its lines as they stood, joined by line feeds; never a fence line.
    QString text;
    // None for prose; for code the opening fence's info text cut to 24
    // characters, empty when it had none.
    std::optional<QString> language;

    bool isCode() const { return language.has_value(); }
    bool operator==(const Block&) const = default;
};

// A stretch of prose in one style.
struct Run {
    QString text;
    bool strong = false;
    bool emphasis = false;
    bool code = false;
    bool strikethrough = false;
    // Only an http or https address; empty for no link. A link to any other
    // scheme is kept as its text alone.
    QUrl link;

    bool operator==(const Run&) const = default;
};

// The message cut at its fence lines, in order.
QList<Block> blocks(const QString& text);

// A prose text as runs: adjacent runs differ in style or link; markers that
// open nothing stay as written; line breaks and spaces are kept.
QList<Run> runs(const QString& prose);

}  // namespace ChatMarkup
}  // namespace kelto
