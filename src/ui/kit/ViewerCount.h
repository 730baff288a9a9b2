#pragma once

#include <functional>

namespace kelto {

// Shared background work that runs while anyone looks: `start` when the
// first viewer comes, `stop` when the last one goes. Pairs with
// WhileShowing, whose calls alternate per view.
class ViewerCount {
public:
    ViewerCount(std::function<void()> start, std::function<void()> stop);

    void add();
    // Ignored when nobody is counted.
    void remove();
    int viewers() const { return m_viewers; }

private:
    std::function<void()> m_start;
    std::function<void()> m_stop;
    int m_viewers = 0;
};

}  // namespace kelto
