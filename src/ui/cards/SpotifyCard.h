#pragma once

#include "model/cards/SpotifyNow.h"

#include <QWidget>

#include <memory>

namespace kelto {

class Animator;
class ArtworkStore;
class CachedArtwork;
class ClockTimer;
class SpotifyControlButton;
class WhileShowing;

// The now-playing card: the cover, title and artist with a waveform mark,
// the elapsed time, a progress bar and the remaining time, and the shuffle,
// back, play/pause and forward buttons. The progress line advances once a
// second only while the card's page is shown and the track plays.
class SpotifyCard : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal coverSide = 52;
    static constexpr qreal progressHeight = 14;
    static constexpr qreal buttonRowHeight = 34;

    SpotifyCard(const SpotifyNow::Track& track, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator,
                const Clock& clock, QWidget* parent = nullptr);
    ~SpotifyCard() override;

    void setTrack(const SpotifyNow::Track& track);
    const SpotifyNow::Track& track() const { return m_track; }

    // "m:ss" of seconds rounded to whole ones, halves away from zero; minutes
    // are not split into hours.
    static QString time(double seconds);
    // The position the progress line shows.
    double shownPosition() const { return m_shown; }
    bool isTicking() const;

    // Where the pieces lie, for tests.
    QRectF coverFrame() const;
    QRectF barFrame() const;
    SpotifyControlButton* playPauseButton() const { return m_playPause; }
    SpotifyControlButton* shuffleButton() const { return m_shuffle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void tick();
    void followTicking();
    void placeButtons();
    void updateFaces();
    qreal flexibleSpace() const;

    SpotifyNow::Track m_track;
    SpotifyNow& m_spotify;
    Animator& m_animator;
    const Clock& m_clock;
    CachedArtwork* m_cover;
    SpotifyControlButton* m_shuffle;
    SpotifyControlButton* m_back;
    SpotifyControlButton* m_playPause;
    SpotifyControlButton* m_forward;
    std::unique_ptr<ClockTimer> m_ticker;
    WhileShowing* m_showing;
    bool m_active = false;
    double m_shown = 0;
};

}  // namespace kelto
