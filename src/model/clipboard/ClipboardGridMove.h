#pragma once

#include <QtGlobal>

#include <optional>

namespace kelto {

// Where an arrow key moves the keyboard selection over the clipboard cards,
// laid out `columns` to a row in list order.
namespace ClipboardGridMove {

enum class Direction { Up, Down, Left, Right };

struct Outcome {
    // Whether the key was used; an unused key goes on to the text field.
    bool handled = false;
    // The position selected afterwards; none clears the selection.
    std::optional<qsizetype> selected;
    bool operator==(const Outcome&) const = default;
};

// Up leaves the grid from the first row; down goes to the last card when the
// row below is shorter, and stays in the last row; left and right stop at the
// ends. With nothing selected only down is used: it selects the first card.
Outcome arrow(Direction direction, std::optional<qsizetype> current, qsizetype count, qsizetype columns);

}  // namespace ClipboardGridMove
}  // namespace kelto
