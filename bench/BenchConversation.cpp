/*
 * Makes up chat texts and session transcripts from the shared corpus text. Small generators for
 * prose, lists, code and tool calls are combined by weighted draws into messages, and the messages
 * into turns. All of them draw from the one random stream they are handed, so the order of calls
 * decides the result. The three public methods each start a stream of their own from the seed, so
 * the same seed can serve all three without their draws overlapping.
 */
#include "BenchConversation.h"

#include "CorpusRandom.h"
#include "CorpusText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <algorithm>
#include <array>

namespace kelto {

namespace {

// The corpus's slices are escaped for a JSON string; read as one, they are
// the text itself again, line breaks and all.
QString conversationUnescaped(std::string_view escaped) {
    // The slice is wrapped in an array because QJsonDocument takes an array or object as its top
    // level, not a bare string. An escaped `a\nb` of four characters comes back as two letters on
    // two lines. Should the slice not be a valid JSON string, for instance when cut within an
    // escape, the result is empty.
    QByteArray document("[\"");
    document.append(escaped.data(), qsizetype(escaped.size()));
    document.append("\"]");
    return QJsonDocument::fromJson(document).array().at(0).toString();
}

QString conversationProse(CorpusRandom& random, qint64 bytes) {
    return conversationUnescaped(CorpusText::shared().prose(random, bytes)).trimmed();
}

// Prose with a word here and there made strong, emphasised, a code span or
// a link, as agents write.
QString conversationMarkedProse(CorpusRandom& random, qint64 bytes) {
    QStringList words = conversationProse(random, bytes).split(u' ');
    for (QString& word : words) {
        // Empty pieces come from double spaces and would turn into bare markers such as "****". A
        // piece with a line break spans two lines, and markers around it would too. Both stay as
        // they are, and joining with the same space restores the spacing.
        if (word.isEmpty() || word.contains(u'\n'))
            continue;
        // One draw against rising limits: 4 in 100 words become strong, 4 code, 2 emphasised and 1
        // a link, and the other 89 stay plain. A draw of 0.09, say, passes the first two limits
        // and gives `*word*`.
        const double pick = random.unit();
        if (pick < 0.04)
            word = QStringLiteral("**") + word + QStringLiteral("**");
        else if (pick < 0.08)
            word = u'`' + word + u'`';
        else if (pick < 0.10)
            word = u'*' + word + u'*';
        else if (pick < 0.11)
            word = u'[' + word + QStringLiteral("](https://docs.example.org/") + word.toLower() + u')';
    }
    return words.join(u' ');
}

QString conversationList(CorpusRandom& random) {
    QStringList items;
    const bool numbered = random.chance(0.3);
    const qint64 count = random.between(2, 5);
    for (qint64 item = 0; item < count; ++item) {
        const QString marker = numbered ? QString::number(item + 1) + QStringLiteral(". ") : QStringLiteral("- ");
        // `simplified` turns line breaks into spaces, so that each item stays on one line and
        // can't end the list early.
        items << marker + conversationMarkedProse(random, random.between(30, 140)).simplified();
    }
    return items.join(u'\n');
}

QString conversationCode(CorpusRandom& random, qint64 bytes) {
    // The empty entry gives a fence without a language, which a view has to show as well.
    static constexpr std::array languages{"cpp", "python", "bash", "", "json", "rust"};
    const QString code = conversationUnescaped(CorpusText::shared().code(random, bytes));
    return QStringLiteral("```") + QLatin1String(random.pick(languages)) + u'\n' + code.trimmed() +
           QStringLiteral("\n```");
}

// An agent's answer of about `bytes`: paragraphs, lists, now and then a
// heading (shown as written) or a block of code.
QString conversationAgentText(CorpusRandom& random, qint64 bytes) {
    QStringList parts;
    qint64 written = 0;
    // The length is counted in characters of the parts, without the blank lines between them.
    // `left` is at least 40 so that the last part isn't a scrap: with 240 of 250 written, prose of
    // up to 40 is asked for. Lists and headings ignore `left`, so the text can run past `bytes`.
    // The first part is always prose.
    while (written < bytes) {
        const qint64 left = std::max<qint64>(bytes - written, 40);
        const double kind = random.unit();
        QString part;
        if (parts.isEmpty() || kind < 0.55)
            part = conversationMarkedProse(random, std::min<qint64>(left, random.between(80, 600)));
        else if (kind < 0.8)
            part = conversationList(random);
        else if (kind < 0.92)
            part = conversationCode(random, std::min<qint64>(left, random.between(120, 900)));
        else
            part = QStringLiteral("## ") + QString::fromStdString(CorpusText::shared().words(random, 3));
        written += part.size();
        parts << part;
    }
    return parts.join(QStringLiteral("\n\n"));
}

// Seven prompts in ten are a short question, about two in ten a paragraph, and the rest a
// paragraph followed by a paste. The paste has no code fence, as the person's texts are plain.
QString conversationPrompt(CorpusRandom& random) {
    const double kind = random.unit();
    if (kind < 0.7)
        return QString::fromStdString(CorpusText::shared().words(random, int(random.between(4, 18)))) + u'?';
    if (kind < 0.92)
        return conversationProse(random, random.between(150, 500));
    // A pasted error with a few words around it.
    return conversationProse(random, random.between(80, 300)) + QStringLiteral("\n\n") +
           conversationUnescaped(CorpusText::shared().code(random, random.between(600, 2500)));
}

// Picks a length class first, so that short answers prevail: 45 in 100 are of 60 to 250, 35 of 250
// to 1200 and 20 of up to 4000. A single even draw up to 4000 would make most of them long.
QString conversationAgentMessage(CorpusRandom& random) {
    const double kind = random.unit();
    if (kind < 0.45)
        return conversationAgentText(random, random.between(60, 250));
    if (kind < 0.8)
        return conversationAgentText(random, random.between(250, 1200));
    return conversationAgentText(random, random.between(1200, 4000));
}

QString conversationToolCall(CorpusRandom& random) {
    // Names listed twice are picked twice as often: Bash and Read make up a quarter of the calls
    // each, the other four an eighth.
    static constexpr std::array tools{"Bash", "Read", "Edit", "Grep", "Read", "Bash", "Write", "Glob"};
    const QString name = QLatin1String(random.pick(tools));
    const CorpusText& text = CorpusText::shared();
    QString argument;
    if (name == u"Bash")
        argument = QString::fromUtf8(text.command(random));
    else if (name == u"Grep" || name == u"Glob")
        argument = QString::fromStdString(text.words(random, 1));
    else
        argument = QString::fromUtf8(text.relativePath(random));
    return name + QStringLiteral(" · ") + argument;
}

}  // namespace

QList<ArchiveMessage> BenchConversation::transcript(int count, quint64 seed) {
    CorpusRandom random(CorpusRandom::derive(seed, 1));
    QList<ArchiveMessage> messages;
    messages.reserve(count);
    // The id is the message's position, taken before it is appended, so ids run from "0" without
    // gaps. Messages beyond `count` are dropped, which can cut the last turn anywhere.
    const auto add = [&](ArchiveMessage::Role role, QString text) {
        if (messages.size() < count)
            messages.append({QString::number(messages.size()), role, std::move(text), std::nullopt});
    };
    // A turn: the person's prompt, then rounds of the agent's prose and its
    // tool calls, and the agent's closing words.
    while (messages.size() < count) {
        // A turn that has begun is drawn to its end even when the list is full, and no draw
        // depends on `count`. A shorter transcript is therefore the beginning of a longer one with
        // the same seed.
        add(ArchiveMessage::Role::User, conversationPrompt(random));
        const qint64 rounds = random.between(1, 4);
        for (qint64 round = 0; round < rounds; ++round) {
            add(ArchiveMessage::Role::Assistant, conversationAgentMessage(random));
            const qint64 calls = random.between(0, 5);
            for (qint64 call = 0; call < calls; ++call)
                add(ArchiveMessage::Role::Tool, conversationToolCall(random));
        }
        add(ArchiveMessage::Role::Assistant, conversationAgentMessage(random));
    }
    return messages;
}

QString BenchConversation::question(quint64 seed) {
    CorpusRandom random(CorpusRandom::derive(seed, 2));
    return QString::fromStdString(CorpusText::shared().words(random, int(random.between(5, 16)))) + u'?';
}

QString BenchConversation::reply(quint64 seed) {
    CorpusRandom random(CorpusRandom::derive(seed, 3));
    return conversationAgentText(random, random.between(80, 900));
}

}  // namespace kelto
