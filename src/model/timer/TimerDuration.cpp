#include "model/timer/TimerDuration.h"

#include <QList>

namespace kelto::TimerDuration {

namespace {

// A run of ASCII digits read as a number; none for an empty run, any other
// character, or a number too large for 64 bits.
std::optional<qint64> digits(QStringView piece) {
    if (piece.isEmpty())
        return std::nullopt;
    for (const QChar c : piece)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qint64 number = piece.toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

std::optional<int> withinLimits(qint64 minutes) {
    return minutes >= kLeast && minutes <= kMost ? std::optional<int>(int(minutes)) : std::nullopt;
}

}  // namespace

std::optional<int> parse(QStringView text) {
    const QList<QStringView> pieces = text.trimmed().split(u':');
    if (pieces.size() == 1) {
        const std::optional<qint64> minutes = digits(pieces[0]);
        return minutes ? withinLimits(*minutes) : std::nullopt;
    }
    if (pieces.size() != 2)
        return std::nullopt;
    const std::optional<qint64> hours = digits(pieces[0]);
    const std::optional<qint64> minutes = digits(pieces[1]);
    if (!hours || !minutes || *minutes > 59 || *hours > kMost / 60)
        return std::nullopt;
    return withinLimits(*hours * 60 + *minutes);
}

}  // namespace kelto::TimerDuration
