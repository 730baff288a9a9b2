/*
 * Keeps a time-ordered list of battery samples and derives today's samples, hourly means and
 * consumption from it. record() accepts one sample and then calls prune(), which holds the limits
 * on age, order and count. The queries store nothing: hours() and consumption() both start from
 * today(), which cuts the list to one calendar day of the given zone. encode() and decode() turn
 * the list into JSON and back; decode() neither sorts nor drops samples, so a loaded history needs
 * a prune() before the queries can rely on its order.
 */
#include "model/batteries/BatteryHistory.h"

#include "core/Dates.h"
#include "core/Json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

namespace kelto {

namespace {

// Both encode() and historyDecodeSample() use these keys, so changing one makes files written
// earlier undecodable.
const QString historySamplesKey = QStringLiteral("samples");
const QString historyDateKey = QStringLiteral("date");
const QString historyPercentKey = QStringLiteral("percent");
const QString historyExternalPowerKey = QStringLiteral("externalPower");
const QString historyChargingKey = QStringLiteral("charging");
const QString historySessionKey = QStringLiteral("session");

// A half-open stretch of time: the start belongs to it, the end to the next one.
struct historySpan {
    QDateTime start;
    QDateTime end;
};

// The end is the start of the next date, not the start plus 24 hours, so a day with a clock change
// spans 23 or 25 hours as it should. startOfDay() also copes with zones where midnight itself is
// skipped.
std::optional<historySpan> historyDayOf(const QDateTime& at, const QTimeZone& zone) {
    if (!at.isValid() || !zone.isValid())
        return std::nullopt;
    const QDate date = at.toTimeZone(zone).date();
    const QDateTime start = date.startOfDay(zone);
    const QDateTime end = date.addDays(1).startOfDay(zone);
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    return historySpan{start, end};
}

// The hour as the clock on the wall shows it: from its full hour to the
// next, so a zone half an hour off still gets whole hours of its own.
std::optional<historySpan> historyHourOf(const QDateTime& at, const QTimeZone& zone) {
    if (!at.isValid() || !zone.isValid())
        return std::nullopt;
    const QTime wall = at.toTimeZone(zone).time();
    // The offset is taken from the instant, not rebuilt from a wall time, so the hour that occurs
    // twice when clocks go back stays two separate hours. At 14:37:12.500 it takes off 2,220,000 +
    // 12,000 + 500 ms and lands on 14:00.
    const QDateTime start = at.addMSecs(-qint64(wall.minute() * 60'000 + wall.second() * 1000 + wall.msec()));
    return historySpan{start, start.addSecs(3600)};
}

// Reads one entry of the file, or none as soon as a key is absent or has the wrong type; decode()
// then gives up the whole document.
std::optional<BatteryHistory::Sample> historyDecodeSample(const QJsonValue& value) {
    const std::optional<QJsonObject> object = Json::object(value);
    if (!object)
        return std::nullopt;
    const std::optional<double> seconds = Json::number(*object, historyDateKey);
    const std::optional<qint64> percent = Json::integer(*object, historyPercentKey);
    const std::optional<bool> externalPower = Json::boolean(*object, historyExternalPowerKey);
    const std::optional<bool> charging = Json::boolean(*object, historyChargingKey);
    const std::optional<QString> session = Json::text(*object, historySessionKey);
    if (!seconds || !percent || !externalPower || !charging || !session)
        return std::nullopt;
    const std::optional<QDateTime> date = Dates::fromReferenceSeconds(*seconds);
    if (!date)
        return std::nullopt;
    // Out of range percents are kept as they are (clamped to int) and fall
    // to the prune that follows every load.
    const int shown = int(std::clamp<qint64>(*percent, -1, 101));
    return BatteryHistory::Sample{*date, shown, *externalPower, *charging, *session};
}

}  // namespace

bool BatteryHistory::Sample::valid() const { return date.isValid() && percent >= 0 && percent <= 100; }

// Comparing with the last sample is enough because the list is in time order, and refusing equal
// or earlier dates keeps it so.
bool BatteryHistory::record(const Sample& sample) {
    if (!sample.valid())
        return false;
    if (!samples.isEmpty()) {
        const Sample& last = samples.constLast();
        if (sample.date <= last.date)
            return false;
        const bool repeat = sample.percent == last.percent && sample.externalPower == last.externalPower &&
                            sample.charging == last.charging && sample.session == last.session;
        // The distance is measured from the last stored sample, not the last offered one, so
        // steady values still leave a sample about every minute: one 59 s later is refused, one 60
        // s later is kept.
        if (repeat && last.date.msecsTo(sample.date) < repeatSeconds * 1000)
            return false;
    }
    samples.append(sample);
    // The new sample is the latest, so pruning at its date cannot remove it and drops only what
    // has grown too old.
    prune(sample.date);
    return true;
}

// An invalid time empties the list, since no sample can be placed relative to it.
void BatteryHistory::prune(const QDateTime& at) {
    const QDateTime cutOff = at.addSecs(-keptSeconds);
    samples.removeIf([&](const Sample& sample) {
        return !sample.valid() || !at.isValid() || sample.date < cutOff || sample.date > at;
    });
    // Sorting must come before the cut below, which takes the oldest from the front. A decoded
    // file may hold any order; samples of equal date keep theirs.
    std::stable_sort(samples.begin(), samples.end(),
                     [](const Sample& a, const Sample& b) { return a.date < b.date; });
    if (samples.size() > maxSamples)
        samples.remove(0, samples.size() - maxSamples);
}

// Samples later than the given time are left out even when they fall on the same day.
QList<BatteryHistory::Sample> BatteryHistory::today(const QDateTime& at, const QTimeZone& zone) const {
    const std::optional<historySpan> day = historyDayOf(at, zone);
    if (!day)
        return {};
    QList<Sample> list;
    std::copy_if(samples.cbegin(), samples.cend(), std::back_inserter(list), [&](const Sample& sample) {
        return sample.valid() && sample.date >= day->start && sample.date <= at && sample.date < day->end;
    });
    return list;
}

// Groups today's samples by the start of their hour. The map is ordered by that key, which gives
// the result its time order.
QList<BatteryHistory::Hour> BatteryHistory::hours(const QDateTime& at, const QTimeZone& zone) const {
    struct Group {
        qint64 sum = 0;
        int count = 0;
        bool charging = false;
    };
    std::map<qint64, Group> groups;  // keyed by the hour's start, in ms since 1970
    for (const Sample& sample : today(at, zone)) {
        const std::optional<historySpan> hour = historyHourOf(sample.date, zone);
        // A new group starts at zero and gets its first sample right here, so the count is at
        // least one when the mean is taken.
        Group& group = groups[(hour ? hour->start : sample.date).toMSecsSinceEpoch()];
        group.sum += sample.percent;
        ++group.count;
        group.charging = group.charging || sample.charging;
    }
    QList<Hour> list;
    for (const auto& [key, group] : groups) {
        // The key is already a full hour, so the same function returns it unchanged and adds the
        // end. The times come out in UTC and need converting for display.
        const std::optional<historySpan> hour = historyHourOf(QDateTime::fromMSecsSinceEpoch(key, QTimeZone::utc()), zone);
        if (!hour)
            continue;
        list.append(Hour{hour->start, hour->end, double(group.sum) / group.count, group.charging});
    }
    return list;
}

// Adds up the drops between neighbours. Samples of 80, 78, 79 and 75 percent give 2 + 0 + 4 = 6: a
// rise counts as nothing and is not set against the losses.
std::optional<int> BatteryHistory::consumption(const QDateTime& at, const QTimeZone& zone) const {
    const QList<Sample> list = today(at, zone);
    std::optional<int> total;
    for (qsizetype index = 1; index < list.size(); ++index) {
        const Sample& earlier = list[index - 1];
        const Sample& later = list[index];
        const qint64 gap = earlier.date.msecsTo(later.date);
        const bool counts = earlier.session == later.session && gap > 0 && gap <= pairSeconds * 1000 &&
                            !earlier.externalPower && !earlier.charging && !later.externalPower && !later.charging;
        // A counting pair without a loss turns none into 0, which keeps "nothing used" apart from
        // "nothing measured".
        if (counts)
            total = total.value_or(0) + std::max(earlier.percent - later.percent, 0);
    }
    return total;
}

QByteArray BatteryHistory::encode() const {
    QJsonArray list;
    for (const Sample& sample : samples) {
        list.append(QJsonObject{{historyDateKey, Dates::toReferenceSeconds(sample.date)},
                                {historyPercentKey, sample.percent},
                                {historyExternalPowerKey, sample.externalPower},
                                {historyChargingKey, sample.charging},
                                {historySessionKey, sample.session}});
    }
    return Json::compact(QJsonObject{{historySamplesKey, list}});
}

// Ranges are not checked here: a percent of 140 is read as 101 and stays until the caller prunes.
std::optional<BatteryHistory> BatteryHistory::decode(const QByteArray& document) {
    QJsonParseError error{};
    const QJsonDocument parsed = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError || !parsed.isObject())
        return std::nullopt;
    const std::optional<QJsonArray> list = Json::array(parsed.object(), historySamplesKey);
    if (!list)
        return std::nullopt;
    BatteryHistory history;
    for (const QJsonValue& value : *list) {
        const std::optional<Sample> sample = historyDecodeSample(value);
        if (!sample)
            return std::nullopt;
        history.samples.append(*sample);
    }
    return history;
}

}  // namespace kelto
