/*
 * Tells the two side edges from top and bottom.
 */
#include "model/panel/NotchEdge.h"

namespace kelto {

bool isVertical(NotchEdge edge) {
    return edge == NotchEdge::Leading || edge == NotchEdge::Trailing;
}

}  // namespace kelto
