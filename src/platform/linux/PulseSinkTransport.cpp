/*
 * Classifies a sound server sink by running a fixed series of tests on its name, properties and
 * active port, where the first match decides. The tests keep no state, and a missing property
 * reads as an empty string that matches none of them.
 */
#include "platform/linux/PulseSinkTransport.h"

namespace kelto {

namespace {

bool streamsToAirPlay(const QString& sinkName, const QHash<QString, QString>& properties) {
    if (sinkName.startsWith(QLatin1String("raop")))
        return true;
    // Only the keys are examined; a raop property counts whatever its value.
    for (auto it = properties.keyBegin(); it != properties.keyEnd(); ++it) {
        if (it->startsWith(QLatin1String("raop.")))
            return true;
    }
    return false;
}

bool isBluetooth(const QHash<QString, QString>& properties) {
    return properties.value(QStringLiteral("device.bus")) == QLatin1String("bluetooth")
           || properties.value(QStringLiteral("device.api")).startsWith(QLatin1String("bluez"));
}

// Port and profile are lowercased first, so "HDMI" and "hdmi" both match. The form factor is
// compared exactly.
bool feedsDisplay(const QHash<QString, QString>& properties, const QString& activePort) {
    const QString port = activePort.toLower();
    const QString profile = properties.value(QStringLiteral("device.profile.name")).toLower();
    for (const QString& text : {port, profile}) {
        if (text.contains(QLatin1String("hdmi")) || text.contains(QLatin1String("displayport")))
            return true;
    }
    return properties.value(QStringLiteral("device.form_factor")) == QLatin1String("tv");
}

bool isBuiltIn(const QHash<QString, QString>& properties) {
    return properties.value(QStringLiteral("device.form_factor")) == QLatin1String("internal")
           || properties.value(QStringLiteral("device.bus")) == QLatin1String("pci");
}

}  // namespace

// The order matters where properties overlap. A graphics card's output with device.bus "pci" and
// active port "hdmi-output-0" satisfies both feedsDisplay and isBuiltIn; testing the display first
// yields Display instead of BuiltIn.
AudioTransport pulseSinkTransport(const QString& sinkName, const QHash<QString, QString>& properties,
                                  const QString& activePort) {
    if (streamsToAirPlay(sinkName, properties))
        return AudioTransport::AirPlay;
    if (isBluetooth(properties))
        return AudioTransport::Bluetooth;
    if (feedsDisplay(properties, activePort))
        return AudioTransport::Display;
    if (isBuiltIn(properties))
        return AudioTransport::BuiltIn;
    return AudioTransport::Other;
}

}  // namespace kelto
