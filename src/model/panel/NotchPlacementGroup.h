#pragma once

namespace kelto {

// Which edge family a placement belongs to; the geometry is computed per group.
enum class NotchPlacementGroup {
    Top,
    Bottom,
    Side,
};

}  // namespace kelto
