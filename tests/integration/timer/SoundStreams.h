#pragma once

#include "support/PulseDaemon.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kelto::test {

// The properties of each stream that plays into the server now, as
// `pactl list sink-inputs` shows them ("event.id", "media.role", …); none
// when pactl fails.
QList<QHash<QString, QString>> soundStreams(const PulseDaemon& daemon);

// The "event.id" of each stream that plays now.
QStringList soundEvents(const PulseDaemon& daemon);

}  // namespace kelto::test
