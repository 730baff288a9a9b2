#pragma once

#include "platform/AudioOutputSymbol.h"

#include <QHash>
#include <QString>

namespace kelto {

// How a sound server sink is attached, judged from its name, its
// properties ("device.bus", "device.api", "device.form_factor", "raop.…")
// and the name of its active port. The first that fits of: streaming to an
// AirPlay receiver, Bluetooth, a display's HDMI or DisplayPort input, the
// machine's own sound chip; anything else (USB, virtual sinks) is Other.
AudioTransport pulseSinkTransport(const QString& sinkName, const QHash<QString, QString>& properties,
                                  const QString& activePort);

}  // namespace kelto
