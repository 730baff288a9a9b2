/*
 * Turns pactl's text listing into one property map per playing stream, from which the event ids
 * are then picked.
 */
#include "SoundStreams.h"

#include <QRegularExpression>

namespace kelto::test {

QList<QHash<QString, QString>> soundStreams(const PulseDaemon& daemon) {
    QByteArray listed;
    if (!daemon.pactl({"list", "sink-inputs"}, &listed))
        return {};
    // Each stream starts with "Sink Input #N"; its properties are lines of
    // `key = "value"`.
    static const QRegularExpression property(QStringLiteral("^\\s*([a-z0-9_.]+) = \"(.*)\"\\s*$"));
    QList<QHash<QString, QString>> streams;
    for (const QString& line : QString::fromUtf8(listed).split('\n')) {
        if (line.startsWith(QLatin1String("Sink Input #"))) {
            streams.append(QHash<QString, QString>());
            continue;
        }
        // A line such as `media.role = "event"` yields the key media.role and the value event,
        // without the quotes. Other lines are skipped, as are properties before the first stream.
        const QRegularExpressionMatch match = property.match(line);
        if (match.hasMatch() && !streams.isEmpty())
            streams.last().insert(match.captured(1), match.captured(2));
    }
    return streams;
}

QStringList soundEvents(const PulseDaemon& daemon) {
    QStringList events;
    // A stream without an event id adds an empty string, so the count still matches the streams.
    for (const QHash<QString, QString>& stream : soundStreams(daemon))
        events.append(stream.value(QStringLiteral("event.id")));
    return events;
}

}  // namespace kelto::test
