#pragma once

#include "platform/PowerSources.h"

#include <QString>

#include <functional>
#include <optional>

namespace kelto {

// The computer's own battery as a side place shows it.
namespace Battery {

struct Reading {
    int percent = 0;
    bool charging = false;
    bool operator==(const Reading&) const = default;
};

// The first present internal battery with a readable charge; none on a
// computer without one.
std::optional<Reading> reading(const PowerSnapshot& snapshot);
// Reads the power sources; `done` gets the reading on the main thread.
void read(PowerSources& sources, std::function<void(std::optional<Reading>)> done);
// The battery symbol for a reading.
QString symbol(const Reading& reading);

}  // namespace Battery
}  // namespace kelto
