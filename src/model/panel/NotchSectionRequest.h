#pragma once

namespace kelto {

// A request to show another section of the card: `Jump` to the page numbered
// from 1, or `Step` by that many sections (negative goes back).
struct NotchSectionRequest {
    enum class Kind { Jump, Step };
    Kind kind = Kind::Jump;
    int value = 0;

    static NotchSectionRequest jump(int page) { return {Kind::Jump, page}; }
    static NotchSectionRequest step(int by) { return {Kind::Step, by}; }
    bool operator==(const NotchSectionRequest&) const = default;
};

}  // namespace kelto
