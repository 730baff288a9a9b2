#pragma once

#include <QtGlobal>

#include <optional>

namespace kelto {

// Where the page strip stands between its pages: the page on each side of
// it and how far it has travelled from the lower to the upper one. Resting
// on a page, both sides are that page.
struct StripPosition {
    int lower = 0;
    int upper = 0;
    qreal between = 0;  // 0 at `lower`, towards 1 at `upper`

    // For a strip at `offset` (0 at the first page, negative further right)
    // over `count` pages of `pageWidth`, clamped to the first and last page.
    // None for an empty strip.
    static std::optional<StripPosition> at(qreal offset, qreal pageWidth, int count);

    // The page nearest to the strip; at halfway the one to the right.
    int nearest() const;
    // `atLower` blended towards `atUpper` by how far the strip has travelled.
    qreal blend(qreal atLower, qreal atUpper) const { return atLower + between * (atUpper - atLower); }

    bool operator==(const StripPosition&) const = default;
};

}  // namespace kelto
