#pragma once

#include "model/cards/SpotifyNow.h"
#include "ui/slots/SlotView.h"

namespace kelto {

class ArtworkStore;
class CachedArtwork;

// The music beside the notch: the cover of the playing track (with title and
// artist in a large place), a green waveform while the track has no cover,
// and the dim note while nothing plays.
class SpotifySlot : public SlotView {
    Q_OBJECT

public:
    SpotifySlot(SpotifyNow& spotify, ArtworkStore* artwork, const SlotStyle& style, QWidget* parent = nullptr);

    SlotRow row() const override;
    QSize sizeHint() const override;
    // The side of the cover in this place.
    qreal artworkSide() const;

protected:
    void follow() override;
    void paintEvent(QPaintEvent* event) override;

private:
    const SpotifyNow::Track* playingTrack() const;
    qreal titlesWidth() const;

    SpotifyNow& m_spotify;
    CachedArtwork* m_cover;
};

}  // namespace kelto
