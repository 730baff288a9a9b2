/*
 * Maps an output device to a symbol name, by a table scan first and a switch on the transport when
 * no entry matches.
 */
#include "platform/AudioOutputSymbol.h"

namespace kelto {

namespace {

struct NamedSymbol {
    const char16_t* namePart;
    const char* symbol;
};

// Tested in this order: "airpods" is part of the two names before it.
constexpr NamedSymbol namedSymbols[] = {
    {u"airpods max", "airpodsmax"},
    {u"airpods pro", "airpodspro"},
    {u"airpods", "airpods"},
    {u"homepod", "homepod.fill"},
};

}  // namespace

QString audioOutputSymbol(const QString& name, AudioTransport transport) {
    // Table entries must be lower case, as they are compared with the lowered name: "My AirPods
    // Pro" becomes "my airpods pro" and gives "airpodspro".
    const QString lowered = name.toLower();
    for (const NamedSymbol& named : namedSymbols) {
        if (lowered.contains(QStringView(named.namePart)))
            return QString::fromLatin1(named.symbol);
    }
    switch (transport) {
    case AudioTransport::AirPlay:
        return QStringLiteral("airplayaudio");
    case AudioTransport::Bluetooth:
        return QStringLiteral("headphones");
    case AudioTransport::BuiltIn:
        return QStringLiteral("laptopcomputer");
    case AudioTransport::Display:
        return QStringLiteral("tv");
    case AudioTransport::Other:
        // Falls to the general speaker below, as would a value without a case.
        break;
    }
    return QStringLiteral("hifispeaker.fill");
}

QString noAudioOutputSymbol() {
    return QStringLiteral("speaker.wave.2.fill");
}

}  // namespace kelto
