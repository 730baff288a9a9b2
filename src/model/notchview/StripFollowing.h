#pragma once

#include <QList>
#include <QtGlobal>

#include <optional>

namespace kelto {

// What the open card shows while the page strip moves between pages: an
// extra height that blends the two neighbouring pages' heights by how far
// the strip has travelled between them, and the page nearest to it.
struct StripFollowing {
    qreal extra = 0;
    int shown = 0;  // index of the nearest page; at halfway the one to the right

    // For a strip at `offset` (0 at the first page, negative further right)
    // over pages of `pageWidth`, whose extra heights in strip order are
    // `extras`. None for an empty strip.
    static std::optional<StripFollowing> at(qreal offset, qreal pageWidth, const QList<qreal>& extras);

    bool operator==(const StripFollowing&) const = default;
};

}  // namespace kelto
