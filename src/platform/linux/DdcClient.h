#pragma once

#include <QString>

#include <optional>

namespace kelto {

// The brightness of external displays over DDC/CI (VCP feature 0x10), through
// libddcutil in a module loaded on first use (see LinuxDisplayBrightness).
// Every call blocks for the display's answer, tens of milliseconds at
// least, the first one for the search of the displays as well: called off
// the main thread, one call at a time.
class DdcClient {
public:
    struct Reading {
        // Stays the same for one display across reads.
        QString display;
        // Current over maximum, as the display reports them.
        float level = 0;
    };

    virtual ~DdcClient() = default;

    // The first display that answers a brightness read; none when none does.
    virtual std::optional<Reading> firstBrightness() = 0;
    // Sets `display`'s brightness to `level` (0…1) of the maximum it reports;
    // false when it does not answer or refuses.
    virtual bool setBrightness(const QString& display, float level) = 0;
};

// The start of every display name a DdcClient gives.
inline constexpr char ddcDisplayPrefix[] = "ddc:";

// The module's entry point.
using MakeDdcClient = DdcClient* (*)();
inline constexpr const char* makeDdcClientSymbol = "keltoMakeDdcClient";

}  // namespace kelto
