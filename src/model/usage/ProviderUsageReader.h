#pragma once

#include "core/Clock.h"
#include "core/FileTreeWalk.h"
#include "core/SessionMemo.h"
#include "model/providers/ProviderRoster.h"
#include "model/usage/ClaudeUsageAttempt.h"
#include "model/usage/ProviderStatus.h"
#include "model/usage/UsageWindow.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kelto {

class SessionFileIndex;
class WorkPool;
struct UsageSources;

// The common building blocks from which provider cards are filled: the usage document
// (the JSON form in which a provider reports its usage windows), dates,
// percentage texts, the leading window, window names, token counts and the
// clock format. Pure functions, safe on any thread.
//
// The usage document is an object with "windows" (an array of objects, each
// with "used_percent", optional "label" and "resets_at") and an optional
// "updated_at". A date is a number of seconds since 1970 or an internet date
// and time with a zone, with or without fractional seconds.
namespace ProviderUsageReader {

// Fills `card` from a usage document: its windows replace the card's; when
// there are any, the leading one sets the fraction, blocked state, headline
// and, with `detailFromWindow`, the detail; "updated_at" decides `stale`
// (older than six hours). Identity and `signIn` are left as they are.
ProviderStatus usage(const QJsonObject& document, ProviderStatus card, bool detailFromWindow,
                     const Clock& clock);

// A window whose share, blocked state and headline follow from `usedPercent`
// (clamped to 0…100): "voll" at 100, else the rounded percent and " %".
UsageWindow window(const QString& id, const QString& label, double usedPercent,
                   const std::optional<QDateTime>& resets);

// The window with the greatest fraction (absent counts as 0), the earliest
// among equals; none for an empty list.
std::optional<UsageWindow> leadingWindow(const QList<UsageWindow>& windows);

// A number of seconds since 1970, or an internet date and time with a zone;
// none for anything else.
std::optional<QDateTime> date(const QJsonValue& value);

// "Limit" for no label, "Woche" for "woche" or "week" in any case, any other
// label as it is.
QString windowLabel(const std::optional<QString>& label);

// A window length in minutes as a short name ("45 min", "5 h", "Woche",
// "14 Tage") and as a long one ("45 Minuten", "5 Stunden", "7 Tage").
QString shortWindowName(double minutes);
QString windowName(double minutes);

// A whole number from any double without undefined behaviour: NaN gives 0,
// values beyond the 64-bit range its ends; fractions are cut off.
qint64 wholeNumber(double value);
// Rounded to a whole number, halves away from zero (42.5 gives 43).
qint64 roundedHalfAway(double value);
// A percent as shown on a card: rounded, then " %".
QString percentText(double percent);

// A token count in a few characters: 999, 12k, 1.5M.
QString compact(qint64 count);

// The time of day on the 24-hour clock, in the local time zone: "HH:mm".
QString clockText(const QDateTime& time);
// When a window starts afresh: the time of day when that is today, else the
// short day name before it, so a weekly reset never reads as today's time.
QString resetText(const QDateTime& time, const QDateTime& now);

// --- Session files of the agents -------------------------------------------

// The "jsonl" files (exact case) anywhere below `folder` changed at most
// `maxAgeSeconds` ago, newest first, at most `limit`; hidden entries are
// skipped, and an unreadable folder gives none.
QList<FileTreeWalk::File> recentFiles(const SessionFileIndex& files, const QString& folder, double maxAgeSeconds, int limit,
                                      const Clock& clock);
// The last 512 KiB of a file as UTF-8 (invalid sequences replaced); when the
// file is longer, the first, cut line is dropped. None when the file cannot
// be read or is empty.
std::optional<QByteArray> tail(const QString& path);

// --- Claude -----------------------------------------------------------------

// What one of Claude Code's session lines counts: its time, its counted
// tokens and a used-up limit that Claude Code recorded in it.
struct ClaudeLine {
    std::optional<QDateTime> timestamp;
    qint64 tokens = 0;
    std::optional<QDateTime> rejectedUntil;
};
// The counted lines of each session file by the file's state, kept by its
// owner (the program has one) between the rounds, so that a file that has
// not changed is not read again. Any thread.
struct ClaudeLinesMemo : SessionMemo<QList<ClaudeLine>, FileStamp> {};

// The card of a reading from the Claude service.
ProviderStatus claudeStatus(const ClaudeUsageReading& reading, const Clock& clock);
// The estimate from Claude Code's session files of the last five hours
// against `budget` tokens, or the used-up limit that Claude Code recorded;
// none when ~/.claude/projects does not exist. Files read before come from
// `memo`.
std::optional<ProviderStatus> claude(qint64 budget, const SessionFileIndex& files, ClaudeLinesMemo& memo,
                                     const Clock& clock);
// The Claude card of a round: the reading, else the estimate, replaced by
// the sign-in card or the not-connected card as the attempt says.
std::optional<ProviderStatus> claudeCard(const ClaudeUsageAttempt& attempt, qint64 budget,
                                         const SessionFileIndex& files, ClaudeLinesMemo& memo,
                                         const Clock& clock);

// --- Codex ------------------------------------------------------------------

// The newest rate-limit record below the Codex sessions folder: the time of
// its line and its "rate_limits" object.
struct CodexRecord {
    std::optional<QDateTime> time;  // none when the line has no readable time
    QJsonObject rateLimits;
};
std::optional<CodexRecord> newestRateLimits(const SessionFileIndex& files, const QString& folder,
                                            double maxAgeSeconds, const Clock& clock);
// The Codex card; none when ~/.codex/sessions does not exist.
std::optional<ProviderStatus> codex(const SessionFileIndex& files, const Clock& clock);

// --- Grok -------------------------------------------------------------------

// The Grok card, always from the usage cache after an attempt to read the
// Grok Bot window; none when the application is not installed and there is
// no cache.
std::optional<ProviderStatus> grok(const UsageSources& sources);

// --- User-defined providers and the round -----------------------------------

// One card per user-defined provider that names a usage source, in registry
// order.
QList<ProviderStatus> custom(const Clock& clock);

// The readers of a round's background half; tests replace them.
struct Readers {
    std::function<std::optional<ProviderStatus>(const ClaudeUsageAttempt&, qint64 budget)> claude;
    std::function<std::optional<ProviderStatus>()> codex;
    std::function<std::optional<ProviderStatus>()> grok;
    std::function<QList<ProviderStatus>()> custom;

    // Grok is read only while `roster` enables it: a reading of the Grok
    // Bot window may write its diagnostic log.
    static Readers standard(const UsageSources& sources, const ProviderRoster& roster);
};

// The round's background half: the cards in the order Codex, Claude, Grok,
// user-defined, the absent ones left out. Blocks: run it off the main thread.
QList<ProviderStatus> cards(const ClaudeUsageAttempt& claude, qint64 budget, const Readers& readers);

// One attempt of the Claude usage reader, handing its outcome on.
using ClaudeFetch = std::function<void(std::function<void(const ClaudeUsageAttempt&)> done)>;

// The usage round: one attempt of the Claude usage reader (on the main
// thread), then cards() on `pool`. `done` gets the cards on the main thread,
// unless `context` is gone by then.
void read(qint64 budget, QObject* context, std::function<void(const QList<ProviderStatus>&)> done,
          const ClaudeFetch& fetch, Readers readers, WorkPool& pool);

}  // namespace ProviderUsageReader
}  // namespace kelto
