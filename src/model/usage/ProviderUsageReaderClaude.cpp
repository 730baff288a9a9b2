/*
 * Turns either a reading from the Claude service or the local session files into one Claude card.
 * claudeCard() chooses: a reading goes through claudeStatus(), and without one claude() estimates
 * the use from the newest session files. The estimate gets each file's counted lines through the
 * caller's memo, which runs countedLines() for a file it does not hold in its present state, then
 * adds up tokens and looks for a recorded limit. That memo is the only state kept between calls.
 */
#include "model/usage/ProviderUsageReader.h"

#include "core/Json.h"
#include "core/JsonLineParser.h"
#include "core/Localization.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <limits>

namespace kelto::ProviderUsageReader {

namespace {

// The estimate counts the tokens of this window…
constexpr qint64 estimateWindowSeconds = 18000;
// …in the newest files changed within this age.
constexpr double recentFileAge = 21600;
constexpr int recentFileLimit = 24;
// A reading from the service older than this is shown as stale.
constexpr qint64 readingStaleAfterSeconds = 900;

ProviderStatus baseClaudeCard() {
    ProviderStatus card;
    card.id = QStringLiteral("claude");
    card.label = QStringLiteral("Claude");
    card.monogram = QStringLiteral("CL");
    card.accent = ProviderAccent::Claude;
    return card;
}

// Checks before it adds, because signed overflow is undefined in C++. With a sum 5 below the
// maximum and 10 to add, the first test holds and the maximum is returned.
qint64 saturatingAdd(qint64 sum, qint64 add) {
    if (add > 0 && sum > std::numeric_limits<qint64>::max() - add)
        return std::numeric_limits<qint64>::max();
    if (add < 0 && sum < std::numeric_limits<qint64>::min() - add)
        return std::numeric_limits<qint64>::min();
    return sum + add;
}

// The tokens a line's message spent: only these three counts are usage
// that the limit knows; reading from the cache is not counted.
qint64 messageTokens(const JsonLineParser::Object& line) {
    const std::optional<JsonLineParser::Object> message = JsonLineParser::objectMember(line, "message");
    const std::optional<JsonLineParser::Object> usage =
        message ? JsonLineParser::objectMember(*message, "usage") : std::nullopt;
    if (!usage)
        return 0;
    qint64 sum = 0;
    for (const std::string_view key : {"input_tokens", "output_tokens", "cache_creation_input_tokens"}) {
        const std::optional<JsonLineParser::Element> count = JsonLineParser::member(*usage, key);
        // A count that is missing or not an integer adds 0, so 1200 input and 300 output tokens
        // without a cache count give 1500.
        sum = saturatingAdd(sum, count ? JsonLineParser::integer(*count).value_or(0) : 0);
    }
    return sum;
}

// Gives a time only for the exact status "rejected"; another status, or an unreadable reset, means
// no limit.
std::optional<QDateTime> rejectedUntil(const QJsonValue& quotaLimits) {
    const std::optional<QJsonObject> object = Json::object(quotaLimits);
    if (!object || Json::text(*object, QStringLiteral("status")) != QStringLiteral("rejected"))
        return std::nullopt;
    return date(object->value(QStringLiteral("resetsAt")));
}

// None only when the text does not parse as an object. A missing time, limit or usage leaves that
// field at its default, and the callers decide whether the line still counts.
std::optional<ClaudeLine> readClaudeLine(JsonLineParser& parser, QByteArrayView text) {
    const std::optional<JsonLineParser::Object> object = parser.object(text);
    if (!object)
        return std::nullopt;
    ClaudeLine line;
    if (const std::optional<JsonLineParser::Element> timestamp = JsonLineParser::member(*object, "timestamp"))
        line.timestamp = date(JsonLineParser::toJson(*timestamp));
    if (const std::optional<JsonLineParser::Element> quotaLimits = JsonLineParser::member(*object, "quotaLimits"))
        line.rejectedUntil = rejectedUntil(JsonLineParser::toJson(*quotaLimits));
    line.tokens = messageTokens(*object);
    return line;
}

// Most lines mention neither key and need no parsing at all.
bool mayCount(QByteArrayView line) {
    return line.contains(QByteArrayView("\"usage\"")) || line.contains(QByteArrayView("\"quotaLimits\""));
}

// The lines of a file's tail that may count towards the estimate. Parsed
// once per state of the file: the same tails are read every round, and
// only the files an agent is writing change between two.
QList<ClaudeLine> countedLines(const QString& path) {
    QList<ClaudeLine> counted;
    const std::optional<QByteArray> fileTail = tail(path);
    if (!fileTail)
        return counted;
    JsonLineParser parser;
    forEachLine(*fileTail, false, [&](QByteArrayView text) {
        if (!mayCount(text))
            return true;
        std::optional<ClaudeLine> line = readClaudeLine(parser, text);
        // A line with neither tokens nor a limit could not change the estimate, so it is not kept.
        // One without a time is kept, but claude() leaves its tokens out.
        if (line && (line->tokens != 0 || line->rejectedUntil))
            counted.append(std::move(*line));
        return true;
    });
    return counted;
}

ProviderStatus limitCard(const QDateTime& resets, const QDateTime& now) {
    ProviderStatus card = baseClaudeCard();
    card.fraction = 1.0;
    card.headline = L("voll");
    card.detail = L("Limit erreicht · frei ab %@", resetText(resets, now));
    card.blocked = true;
    return card;
}

ProviderStatus estimateCard(qint64 tokens, qint64 budget) {
    ProviderStatus card = baseClaudeCard();
    card.headline = compact(tokens);
    if (budget > 0) {
        // Reached only with a positive budget, so there is no division by zero. 30000 tokens of
        // 120000 give 0.25, and 150000 are held at 1.0.
        card.fraction = std::min(1.0, double(tokens) / double(budget));
        card.detail = L("von %@ in 5 Stunden", compact(budget));
    } else if (tokens <= 0) {
        card.detail = L("in 5 Stunden nichts verbraucht");
    } else {
        card.detail = L("in 5 Stunden · kein Limit hinterlegt");
    }
    return card;
}

ProviderStatus signedOutCard() {
    ProviderStatus card = baseClaudeCard();
    card.headline = L("anmelden");
    card.detail = L("nicht angemeldet");
    card.signIn = true;
    return card;
}

}  // namespace

ProviderStatus claudeStatus(const ClaudeUsageReading& reading, const Clock& clock) {
    const QDateTime now = clock.now();
    ProviderStatus card = baseClaudeCard();
    for (const ClaudeUsageReading::Window& read : reading.windows) {
        // A reading can outlive a window's reset. A window at 80 % that ended five minutes ago is
        // shown at 0 without a reset time; a reset exactly at `now` counts as passed.
        const bool passed = read.resets && *read.resets <= now;
        card.windows.append(window(read.id, read.label, passed ? 0 : read.used,
                                   passed ? std::nullopt : read.resets));
    }
    // Chosen from the windows built above, so one already set to 0 cannot outrank a window still
    // in use.
    if (const std::optional<UsageWindow> leading = leadingWindow(card.windows)) {
        card.fraction = leading->fraction;
        card.headline = leading->headline;
        card.blocked = leading->blocked;
        card.detail = leading->label;
        if (leading->resets)
            card.detail += QStringLiteral(" · ") + (leading->blocked ? L("frei ab ") : L("bis ")) +
                           resetText(*leading->resets, now);
    } else {
        card.headline = QStringLiteral("—");
    }
    card.stale = reading.fetched.secsTo(now) > readingStaleAfterSeconds;
    return card;
}

std::optional<ProviderStatus> claude(qint64 budget, const SessionFileIndex& files, ClaudeLinesMemo& memo,
                                     const Clock& clock) {
    const QString folder = QDir::homePath() + QStringLiteral("/.claude/projects");
    if (!QFileInfo::exists(folder))
        return std::nullopt;
    const QDateTime now = clock.now();
    const QDateTime windowStart = now.addSecs(-estimateWindowSeconds);
    qint64 tokens = 0;
    // The latest reset still ahead among the recorded limits; those already passed are ignored.
    std::optional<QDateTime> limitReset;
    QSet<QString> listed;
    for (const FileTreeWalk::File& file : recentFiles(files, folder, recentFileAge, recentFileLimit, clock)) {
        const QString path = QFile::decodeName(file.path);
        listed.insert(path);
        const FileStamp stamp = FileStamp::of(file.status);
        for (const ClaudeLine& line : memo.value(path, stamp, [&path] { return countedLines(path); })) {
            // A recorded limit counts whatever the line's own time.
            if (line.rejectedUntil && *line.rejectedUntil > now)
                limitReset = std::max(limitReset.value_or(*line.rejectedUntil), *line.rejectedUntil);
            // The files reach back six hours and may hold older lines too, so each line is checked
            // by its own time; without one its tokens are not counted.
            if (line.timestamp && *line.timestamp >= windowStart)
                tokens = saturatingAdd(tokens, line.tokens);
        }
    }
    // Must come after the loop, when `listed` is complete: the memo drops the files not named in
    // it, and an earlier call would drop files still in use.
    memo.keepOnly(listed);
    if (limitReset)
        return limitCard(*limitReset, now);
    return estimateCard(tokens, budget);
}

std::optional<ProviderStatus> claudeCard(const ClaudeUsageAttempt& attempt, qint64 budget,
                                         const SessionFileIndex& files, ClaudeLinesMemo& memo, const Clock& clock) {
    std::optional<ProviderStatus> card = attempt.reading
                                             ? std::optional<ProviderStatus>(claudeStatus(*attempt.reading, clock))
                                             : claude(budget, files, memo, clock);
    // Signed out wins even over a reading; the card built above is then discarded.
    if (attempt.signedOut)
        return signedOutCard();
    // Keeps the estimate's identity but not its numbers, so that they do not stand beside the
    // problem text. Without a projects folder there is no card to change, and none is returned.
    if (!attempt.reading && attempt.problem && card) {
        card->fraction.reset();
        card->blocked = false;
        card->windows.clear();
        card->headline = L("nicht verbunden");
        card->detail = *attempt.problem;
    }
    return card;
}

}  // namespace kelto::ProviderUsageReader
