/*
 * Builds the Codex card from the rate-limit records in the session files, reading them afresh on
 * each call. codex() first settles the sign-in and no-folder cases, then newestRateLimits() goes
 * through the file tails and stops at the first record with windows. The record's windows are
 * parsed into `all`, and those not yet reset are copied into `live`: liveCard() leads with the
 * fullest of these, and allPassedCard() answers when none is left. Without usable windows the
 * credits decide between the unlimited and the no-data card.
 */
#include "model/usage/ProviderUsageReader.h"

#include "core/Dates.h"
#include "core/Json.h"
#include "core/JsonLineParser.h"
#include "core/Localization.h"
#include "model/providers/ProviderTools.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace kelto::ProviderUsageReader {

namespace {

// Bounds a round in which no file holds windows: at 512 KiB a tail, 14 files are at most 7 MiB.
constexpr int codexRecentFileLimit = 14;
// Codex writes a record on every turn; one older than eight days is no
// longer worth showing.
constexpr double recordAge = 691200;

// One rate-limit window as the session file gives it.
struct CodexWindow {
    double used = 0;     // percent, not clamped
    double minutes = 0;  // the window's length
    std::optional<QDateTime> resets;

    // A reset exactly at `now` has passed; a window without a reset time counts as current.
    bool isCurrent(const QDateTime& now) const { return !resets || *resets > now; }
};

ProviderStatus baseCodexCard() {
    ProviderStatus card;
    card.id = QStringLiteral("codex");
    card.label = QStringLiteral("Codex");
    card.monogram = QStringLiteral("CX");
    card.accent = ProviderAccent::Codex;
    return card;
}

ProviderStatus noDataCard() {
    ProviderStatus card = baseCodexCard();
    card.headline = QStringLiteral("—");
    card.detail = L("keine Nutzungsdaten");
    return card;
}

ProviderStatus signInCard() {
    ProviderStatus card = noDataCard();
    card.headline = L("anmelden");
    card.detail = L("nicht angemeldet");
    card.signIn = true;
    return card;
}

ProviderStatus unlimitedCard() {
    ProviderStatus card = baseCodexCard();
    card.fraction = 0;
    card.headline = L("frei");
    card.detail = L("kein Fensterlimit");
    return card;
}

// Only the used share is required. The length falls back to the caller's value because it names
// the window and sets the age at which the card turns stale.
std::optional<CodexWindow> codexWindow(const QJsonValue& value, double fallbackMinutes) {
    const std::optional<QJsonObject> object = Json::object(value);
    if (!object)
        return std::nullopt;
    const std::optional<double> used = Json::number(*object, QStringLiteral("used_percent"));
    if (!used)
        return std::nullopt;
    CodexWindow window;
    window.used = *used;
    window.minutes = Json::number(*object, QStringLiteral("window_minutes")).value_or(fallbackMinutes);
    window.resets = Dates::fromUnixSeconds(object->value(QStringLiteral("resets_at")));
    return window;
}

// A window whose reset time has passed shows 0 % until the next record.
UsageWindow usageWindow(const CodexWindow& read, const QDateTime& now) {
    const bool current = read.isCurrent(now);
    return window(QString::number(wholeNumber(read.minutes)), shortWindowName(read.minutes), current ? read.used : 0,
                  current ? read.resets : std::nullopt);
}

QString detailOf(const CodexWindow& top, bool blocked, const QList<CodexWindow>& live, const QDateTime& now) {
    QStringList parts{windowName(top.minutes)};
    if (top.resets)
        parts.append(blocked ? L("frei ab %@", resetText(*top.resets, now)) : L("bis %@", resetText(*top.resets, now)));
    QString detail = parts.join(QStringLiteral(" · "));
    for (const CodexWindow& other : live) {
        // Skips `top` itself, which is also in `live`, by its length. Only the first window of
        // another length is added, giving for example "5 Stunden · bis 14:30 · 7 Tage 40 %".
        if (other.minutes == top.minutes)
            continue;
        detail += L(" · %@ %lld %%", windowName(other.minutes), roundedHalfAway(other.used));
        break;
    }
    return detail;
}

ProviderStatus liveCard(const QList<CodexWindow>& all, const QList<CodexWindow>& live,
                        const std::optional<QDateTime>& recordTime, const QDateTime& now) {
    // `live` must not be empty, which codex() checks before the call. The pointer leads into that
    // list, so the list must stay unchanged while it is used.
    const CodexWindow* top = &live.first();
    for (const CodexWindow& candidate : live) {
        // The comparison is strict, so on equal shares the earlier window leads, which is the
        // primary one when both are live.
        if (candidate.used > top->used)
            top = &candidate;
    }
    ProviderStatus card = baseCodexCard();
    for (const CodexWindow& read : all)
        card.windows.append(usageWindow(read, now));
    // The raw share may lie outside 0 to 100: 130 gives a fraction of 1.0 and a blocked card.
    card.fraction = std::clamp(top->used / 100, 0.0, 1.0);
    card.blocked = top->used >= 100;
    card.headline = card.blocked ? L("voll") : percentText(top->used);
    card.detail = detailOf(*top, card.blocked, live, now);
    // A record older than the leading window is long no longer describes it: for 300 minutes that
    // is more than 18000 seconds. A record without a time is stale too.
    card.stale = !recordTime || double(recordTime->secsTo(now)) > top->minutes * 60;
    return card;
}

// Expects windows that have all been reset, so usageWindow() shows each at 0. The detail names the
// shortest of them.
ProviderStatus allPassedCard(const QList<CodexWindow>& all, const QDateTime& now) {
    const CodexWindow* shortest = nullptr;
    for (const CodexWindow& candidate : all) {
        if (!shortest || candidate.minutes < shortest->minutes)
            shortest = &candidate;
    }
    ProviderStatus card = baseCodexCard();
    for (const CodexWindow& read : all)
        card.windows.append(usageWindow(read, now));
    card.fraction = 0;
    card.headline = percentText(0);
    card.detail = L("%@ zurückgesetzt", windowName(shortest ? shortest->minutes : 300));
    return card;
}

// Records of this kind matter; most lines of a session file are not.
bool mayHoldRecord(QByteArrayView line) {
    return line.contains(QByteArrayView("\"rate_limits\""));
}

// Each step depends on the one before, so a missing object on the way ends in no record. A missing
// time does not: the record is still returned, and liveCard() marks it stale.
std::optional<CodexRecord> readRecordLine(JsonLineParser& parser, QByteArrayView text) {
    const std::optional<JsonLineParser::Object> object = parser.object(text);
    const std::optional<JsonLineParser::Object> payload =
        object ? JsonLineParser::objectMember(*object, "payload") : std::nullopt;
    const std::optional<JsonLineParser::Element> rateLimits =
        payload ? JsonLineParser::member(*payload, "rate_limits") : std::nullopt;
    if (!rateLimits || !rateLimits->is_object())
        return std::nullopt;
    const std::optional<JsonLineParser::Element> timestamp = JsonLineParser::member(*object, "timestamp");
    return CodexRecord{timestamp ? date(JsonLineParser::toJson(*timestamp)) : std::nullopt,
                       JsonLineParser::toJson(*rateLimits).toObject()};
}

bool hasWindows(const QJsonObject& rateLimits) {
    return rateLimits.value(QStringLiteral("primary")).isObject() ||
           rateLimits.value(QStringLiteral("secondary")).isObject();
}

}  // namespace

std::optional<CodexRecord> newestRateLimits(const SessionFileIndex& files, const QString& folder, double maxAgeSeconds,
                                            const Clock& clock) {
    // The first record seen that has credits but no windows. It is returned only when no file
    // gives windows, so even an older record with windows goes before it.
    std::optional<CodexRecord> fallback;
    std::optional<CodexRecord> found;
    JsonLineParser parser;
    for (const FileTreeWalk::File& file : recentFiles(files, folder, maxAgeSeconds, codexRecentFileLimit, clock)) {
        const std::optional<QByteArray> text = tail(QFile::decodeName(file.path));
        if (!text)
            continue;
        forEachLine(*text, true, [&](QByteArrayView line) {
            if (!mayHoldRecord(line))
                return true;
            std::optional<CodexRecord> record = readRecordLine(parser, line);
            if (!record)
                return true;
            if (hasWindows(record->rateLimits)) {
                found = std::move(record);
                return false;
            }
            if (!fallback && record->rateLimits.value(QStringLiteral("credits")).isObject())
                fallback = std::move(record);
            return true;
        });
        if (found)
            return found;
    }
    return fallback;
}

std::optional<ProviderStatus> codex(const SessionFileIndex& files, const Clock& clock) {
    const QString home = QDir::homePath();
    // Checked before the sessions, so old session files do not hide a missing sign-in. Without the
    // executable the check is skipped and existing records are still shown.
    if (ProviderRegistry::executable(QStringLiteral("codex")) &&
        !QFileInfo::exists(home + QStringLiteral("/.codex/auth.json")))
        return signInCard();
    const QString sessions = home + QStringLiteral("/.codex/sessions");
    if (!QFileInfo::exists(sessions))
        return std::nullopt;
    const std::optional<CodexRecord> record = newestRateLimits(files, sessions, recordAge, clock);
    if (!record)
        return noDataCard();
    // Read once, so that the split into `live` and the cards below judge resets by the same
    // moment.
    const QDateTime now = clock.now();
    QList<CodexWindow> all;
    // Primary is added first, which settles ties in liveCard(). The fallback lengths are five
    // hours and seven days in minutes.
    if (const auto primary = codexWindow(record->rateLimits.value(QStringLiteral("primary")), 300))
        all.append(*primary);
    if (const auto secondary = codexWindow(record->rateLimits.value(QStringLiteral("secondary")), 10080))
        all.append(*secondary);
    if (all.isEmpty()) {
        const std::optional<QJsonObject> credits = Json::object(record->rateLimits, QStringLiteral("credits"));
        if (credits && Json::boolean(*credits, QStringLiteral("unlimited")) == true)
            return unlimitedCard();
        return noDataCard();
    }
    QList<CodexWindow> live;
    for (const CodexWindow& read : all) {
        if (read.isCurrent(now))
            live.append(read);
    }
    if (live.isEmpty())
        return allPassedCard(all, now);
    return liveCard(all, live, record->time, now);
}

}  // namespace kelto::ProviderUsageReader
