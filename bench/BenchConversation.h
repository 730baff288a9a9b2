#pragma once

#include "model/archives/ArchiveMessage.h"

#include <QList>
#include <QString>

namespace kelto {

// The texts the conversation views show in the render benchmarks, drawn
// from the corpus's prose and program text: a long agent session's
// transcript, and the lines of a chat with an agent. The agent writes
// Markdown (strong and emphasised words, code spans, links, lists and fenced
// code blocks); the person writes plain text, now and then a long paste.
// The same seed always gives the same texts.
class BenchConversation {
public:
    // `count` messages as a session's transcript holds them: prompts, the
    // agent's prose from one sentence to a few kilobytes, and one line per
    // tool call, in the mix a working session has.
    static QList<ArchiveMessage> transcript(int count, quint64 seed);
    // A question of the person's to the chat.
    static QString question(quint64 seed);
    // An agent's reply in the chat, from one sentence to a few paragraphs.
    static QString reply(quint64 seed);
};

}  // namespace kelto
