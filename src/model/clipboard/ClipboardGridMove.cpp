/*
 * Works out the new selection by index arithmetic alone and keeps no state. An empty grid and a
 * missing or out-of-range selection are settled first; after that a move is one card sideways or
 * `columns` cards up or down.
 */
#include "model/clipboard/ClipboardGridMove.h"

#include <algorithm>

namespace kelto::ClipboardGridMove {

Outcome arrow(Direction direction, std::optional<qsizetype> current, qsizetype count, qsizetype columns) {
    // At least one column keeps the row divisions below from dividing by zero.
    columns = std::max<qsizetype>(columns, 1);
    if (count <= 0)
        return {};
    if (!current || *current < 0 || *current >= count) {
        if (direction == Direction::Down)
            return {true, 0};
        return {};
    }
    const qsizetype i = *current;
    const qsizetype last = count - 1;
    switch (direction) {
    case Direction::Up:
        if (i - columns >= 0)
            return {true, i - columns};
        return {true, std::nullopt};
    case Direction::Down:
        if (i + columns < count)
            return {true, i + columns};
        // With 7 cards in 3 columns, down from 5 finds no card 8, but row 1 is above the last row
        // 2, so it lands on 6.
        if (i / columns < last / columns)
            return {true, last};
        return {true, i};
    case Direction::Left:
        return {true, std::max<qsizetype>(i - 1, 0)};
    case Direction::Right:
        return {true, std::min(i + 1, last)};
    }
    return {};
}

}  // namespace kelto::ClipboardGridMove
