/*
 * Lays out titled groups of tiles and keeps track of the chosen one. The constructor fills the
 * title and tile lists group by group, and arrange walks both with one running tile index, so list
 * order is layout order. The size hints and the resize handling go through the same arrange, so
 * the height reported and the positions set come from the same sums. A click passes through
 * setSelection before chosen is emitted; setSelection alone stays silent.
 */
#include "ui/settings/sides/IconGallery.h"

#include "model/pages/NotchSlotGroup.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/settings/sides/GalleryTile.h"

#include <QLabel>

#include <algorithm>

namespace kelto {

namespace {

constexpr int galleryGroupSpacing = Spacing::group;
constexpr int galleryTitleSpacing = Spacing::large;
constexpr int galleryEdgeSpace = 4;
constexpr int galleryColumnMinimum = 88;
constexpr int galleryColumnMaximum = 120;
constexpr int galleryColumnSpacing = Spacing::xLarge;
constexpr int galleryRowSpacing = Spacing::xLarge;

}  // namespace

IconGallery::IconGallery(QWidget* parent) : QWidget(parent) {
    for (const NotchSlotGroup group : allCases<NotchSlotGroup>()) {
        auto* title = new QLabel(label(group).toUpper(), this);
        title->setTextFormat(Qt::PlainText);
        title->setFont(TextRole::label.withWeight(QFont::DemiBold).font(*title));
        title->setForegroundRole(QPalette::PlaceholderText);
        title->setProperty("group", int(group));
        m_titles << title;
        // Goes through all kinds for each group, so the tiles of a group end up side by side in
        // m_tiles whatever the order of the kinds.
        for (const NotchSlot slot : allCases<NotchSlot>()) {
            // The qualified name is needed because the loop variable `group` hides the function.
            if (kelto::group(slot) != group)
                continue;
            auto* tile = new GalleryTile(slot, this);
            tile->setObjectName(toRaw(slot));
            connect(tile, &GalleryTile::clicked, this, [this, slot] {
                setSelection(slot);
                Q_EMIT chosen(slot);
            });
            m_tiles << tile;
        }
    }
    setSelection(m_selection);
}

void IconGallery::setSelection(NotchSlot slot) {
    m_selection = slot;
    // The tiles are in no exclusive button group, so each one is visited to uncheck the previous
    // choice.
    for (GalleryTile* tile : std::as_const(m_tiles))
        tile->setChecked(tile->slot() == slot);
}

int IconGallery::heightForWidth(int width) const { return arrange(width, false); }

// As narrow as one column: the gallery takes the width it is given and
// grows as tall as its rows need.
QSize IconGallery::sizeHint() const {
    // Prefers four columns at their least width: with a spacing of 10 that is 4 * 88 + 3 * 10 =
    // 382.
    const int width = 4 * galleryColumnMinimum + 3 * galleryColumnSpacing;
    return {width, arrange(width, false)};
}

QSize IconGallery::minimumSizeHint() const { return {galleryColumnMinimum, arrange(galleryColumnMinimum, false)}; }

void IconGallery::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(width(), true);
}

// With `move` false this only measures. It can be const and still move widgets because the lists
// hold pointers to them.
int IconGallery::arrange(int width, bool move) const {
    // n columns need only n - 1 gaps, so one spacing is added before dividing. With a spacing of
    // 10, a width of 470 gives 480 / 98 = 4 columns of (470 - 30) / 4 = 110 each. The lower limit
    // of 1 avoids a division by zero in narrow widths.
    const int columns = std::max(1, (width + galleryColumnSpacing) / (galleryColumnMinimum + galleryColumnSpacing));
    const int tileWidth = std::min(galleryColumnMaximum, (width - galleryColumnSpacing * (columns - 1)) / columns);
    int tileHeight = 0;
    for (const GalleryTile* each : m_tiles)
        tileHeight = std::max(tileHeight, each->heightFor(tileWidth));
    int y = galleryEdgeSpace;
    int tile = 0;
    for (int group = 0; group < m_titles.size(); ++group) {
        if (group > 0)
            y += galleryGroupSpacing;
        QWidget* title = m_titles[group];
        const int titleHeight = title->sizeHint().height();
        if (move)
            title->setGeometry(0, y, width, titleHeight);
        y += titleHeight + galleryTitleSpacing;
        int column = 0;
        int rows = 0;
        // The index of the title is compared with the number of the group, so the groups must be
        // numbered from 0 in the order of allCases. On a mismatch the walk would stop there and
        // the remaining tiles would get no place.
        for (; tile < m_tiles.size() && int(kelto::group(m_tiles[tile]->slot())) == group; ++tile) {
            // Counts a row when its first tile comes, so a partly filled last row is included: 6
            // tiles in 4 columns make 2 rows.
            if (column == 0)
                ++rows;
            if (move)
                m_tiles[tile]->setGeometry(column * (tileWidth + galleryColumnSpacing),
                                           y + (rows - 1) * (tileHeight + galleryRowSpacing), tileWidth,
                                           tileHeight);
            column = (column + 1) % columns;
        }
        // For a group without tiles rows is 0; the limit keeps the row spacing from being
        // subtracted.
        y += rows * tileHeight + std::max(0, rows - 1) * galleryRowSpacing;
    }
    return y + galleryEdgeSpace;
}

}  // namespace kelto
