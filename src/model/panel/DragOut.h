#pragma once

#include <functional>

namespace kelto {

// The process-wide hook that a card being dragged out of the open notch
// calls, so the card stays open while the drag goes on. The panel sets it;
// until then it does nothing.
namespace DragOut {
inline std::function<void()>& began() {
    static std::function<void()> hook = [] {};
    return hook;
}
}  // namespace DragOut

}  // namespace kelto
