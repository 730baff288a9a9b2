/*
 * Shows the playing track as a cover, with title and artist beside it in a large place, or as a
 * single symbol. row() decides which: while it holds something, measuring and painting are left to
 * the base, and when it is empty this class does both itself. Each change of the Spotify state
 * runs follow, which hands the cover's address to the artwork and then has the view measured and
 * repainted.
 */
#include "ui/slots/SpotifySlot.h"

#include "ui/cards/CachedArtwork.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal spotifySlotSpacing = Spacing::large;
constexpr qreal spotifySlotTitleSpacing = Spacing::hairline;
const TextStyle spotifySlotTitle = TextRole::body.withWeight(QFont::DemiBold);
const TextStyle spotifySlotArtist = TextRole::caption;

}  // namespace

SpotifySlot::SpotifySlot(SpotifyNow& spotify, ArtworkStore* artwork, const SlotStyle& style, QWidget* parent)
    : SlotView(style, Clicks::Ignored, parent),
      m_spotify(spotify),
      m_cover(new CachedArtwork(
          artwork, [](QPainter& painter, const QRectF& frame) { painter.fillRect(frame, Ink::primary(0.1)); },
          this)) {
    connect(&spotify, &SpotifyNow::stateChanged, this, &SpotifySlot::follow);
    // A repaint is enough here, since the cover's side comes from the style and not from the
    // picture.
    connect(m_cover, &CachedArtwork::changed, this, qOverload<>(&QWidget::update));
    // The signal reports later changes only, so the state at construction is taken up here.
    follow();
}

// A track that is paused counts as none. The pointer is fetched anew for each use and not kept, as
// the state may change in between.
const SpotifyNow::Track* SpotifySlot::playingTrack() const {
    const SpotifyNow::Track* track = m_spotify.state().currentTrack();
    return track && track->playing ? track : nullptr;
}

void SpotifySlot::follow() {
    const SpotifyNow::Track* track = playingTrack();
    // Without a playing track the address is cleared, so the last cover is not kept on.
    m_cover->setUrl(track ? track->artwork : std::nullopt);
    SlotView::follow();
}

qreal SpotifySlot::artworkSide() const {
    const SlotStyle& now = style();
    // Follows the band within limits: a band of 34 gives 28, one of 50 stops at 36.
    if (now.large)
        return std::clamp(now.bandHeight - 6, 18.0, 36.0);
    // Closed, a band of 34 gives 20, which is also the upper limit, and one of 30 gives 16.
    return now.open ? 18 : std::min(20.0, now.bandHeight - 14);
}

SlotRow SpotifySlot::row() const {
    const SpotifyNow::Track* track = playingTrack();
    if (!track)
        return SlotRow().symbol(QStringLiteral("music.note"), 10, slotInk(style().ink, 0.3));
    if (!track->artwork)
        return SlotRow().symbol(QStringLiteral("waveform"), SymbolRole::footnote.points(), Ink::green());
    // Empty on purpose: it tells sizeHint and paintEvent that there is a cover to draw.
    return {};
}

qreal SpotifySlot::titlesWidth() const {
    const SpotifyNow::Track* track = playingTrack();
    if (!track || !style().large)
        return 0;
    // The two lines are stacked, so the wider one sets the width.
    return std::max(spotifySlotTitle.lineWidth(track->title, *this), spotifySlotArtist.lineWidth(track->artist, *this));
}

QSize SpotifySlot::sizeHint() const {
    if (!row().isEmpty())
        return SlotView::sizeHint();
    const qreal side = artworkSide();
    const qreal titles = titlesWidth();
    const qreal width = side + (titles > 0 ? spotifySlotSpacing + titles : 0);
    return {int(std::ceil(width)), int(std::ceil(side))};
}

void SpotifySlot::paintEvent(QPaintEvent* event) {
    if (!row().isEmpty()) {
        SlotView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = artworkSide();
    m_cover->paint(painter, QRectF(0, (height() - side) / 2, side, side), style().large ? 6 : 4);
    const SpotifyNow::Track* track = playingTrack();
    if (!track || !style().large)
        return;
    const qreal left = side + spotifySlotSpacing;
    const qreal titleHeight = spotifySlotTitle.lineHeight(*this);
    const qreal artistHeight = spotifySlotArtist.lineHeight(*this);
    // Centres title, gap and artist as one block on the widget's height, independently of the
    // cover's side.
    const qreal top = (height() - titleHeight - spotifySlotTitleSpacing - artistHeight) / 2;
    // The titles get what is left beside the cover, and no negative width when the widget is
    // narrower than that.
    const qreal width = std::max<qreal>(0, this->width() - left);
    spotifySlotTitle.drawLine(painter, QRectF(left, top, width, titleHeight), track->title,
                              slotInk(style().ink, 0.92), Qt::AlignLeft | Qt::AlignVCenter);
    spotifySlotArtist.drawLine(painter,
                               QRectF(left, top + titleHeight + spotifySlotTitleSpacing, width, artistHeight),
                               track->artist, slotInk(style().ink, 0.55), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
