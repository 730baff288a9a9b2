#pragma once

#include <QString>

namespace kelto {

// How a sound output device is attached, as far as its picture goes.
enum class AudioTransport { Other, AirPlay, Bluetooth, BuiltIn, Display };

// The symbol for an output device: a few well-known device names win over
// the transport (a Bluetooth "AirPods Pro" is pictured as such, not as
// headphones); otherwise the transport decides.
QString audioOutputSymbol(const QString& name, AudioTransport transport);

// The symbol shown when there is no output device at all.
QString noAudioOutputSymbol();

}  // namespace kelto
