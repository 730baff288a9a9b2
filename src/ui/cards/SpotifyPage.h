#pragma once

#include "model/cards/SpotifyNow.h"
#include "ui/cards/SpotifyCard.h"
#include "ui/kit/EmptyNotice.h"

#include <QPointer>
#include <QWidget>

namespace kelto {

class Animator;
class ArtworkStore;
class WhileShowing;

// The large music card: a notice for each state in which nothing plays (with
// a chip that opens Spotify while it is not running) and the now-playing
// card while there is a track. While its page is shown the music source
// polls; when the page is left it reads once and stops.
class SpotifyPage : public QWidget {
    Q_OBJECT

public:
    SpotifyPage(SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator, const Clock& clock,
                QWidget* parent = nullptr);

    // The card while there is a track, else the notice; for tests.
    SpotifyCard* card() const { return m_card; }
    EmptyNotice* notice() const { return m_notice; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();

    SpotifyNow& m_spotify;
    ArtworkStore* m_artwork;
    Animator& m_animator;
    const Clock& m_clock;
    QPointer<SpotifyCard> m_card;
    QPointer<EmptyNotice> m_notice;
    // The state the notice was made for.
    std::optional<SpotifyNow::State> m_noticeState;
    WhileShowing* m_showing;
};

}  // namespace kelto
