#pragma once

#include <QDateTime>

namespace kelto {

// A sunrise (rise true) or sunset of the forecast's place.
struct SunEvent {
    QDateTime date;
    bool rise = false;
    bool operator==(const SunEvent&) const = default;
};

}  // namespace kelto
