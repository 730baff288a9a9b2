#pragma once

#include "model/pages/NotchWidget.h"

#include <QHashFunctions>

namespace kelto {

// The draggable boundary between two side-by-side widgets of equal height:
// `right` begins at column `boundary`, right where `left` ends; both start in
// `row` and are `rows` (1 or 2) high.
struct GridSeam {
    NotchWidget left = NotchWidget::Timer;
    NotchWidget right = NotchWidget::Timer;
    int boundary = 0;
    int row = 0;
    int rows = 1;

    bool operator==(const GridSeam&) const = default;
};

inline size_t qHash(const GridSeam& seam, size_t seed = 0) noexcept {
    return qHashMulti(seed, seam.left, seam.right, seam.boundary, seam.row, seam.rows);
}

}  // namespace kelto
