/*
 * Swaps between the now-playing card and a notice, so that at most one of the two exists at a
 * time. Each stateChanged leads to follow(), which chooses by the current state, deletes the other
 * child and has place() fit a new one to the whole widget. Apart from that path, showing and
 * leaving the page switches the source's watching on and off.
 */
#include "ui/cards/SpotifyPage.h"

#include "core/Localization.h"
#include "ui/cards/SpotifyCard.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/WhileShowing.h"

namespace kelto {

SpotifyPage::SpotifyPage(SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator, const Clock& clock,
                         QWidget* parent)
    : QWidget(parent), m_spotify(spotify), m_artwork(artwork), m_animator(animator), m_clock(clock) {
    connect(&spotify, &SpotifyNow::stateChanged, this, &SpotifyPage::follow);
    // The stop may come while the view is torn down: it reaches only the store.
    m_showing = new WhileShowing(
        *this, [&spotify = m_spotify] { spotify.watch(true); }, [&spotify = m_spotify] { spotify.watch(false); });
    // The first pass builds the child for the present state without waiting for a signal.
    follow();
}

void SpotifyPage::follow() {
    const SpotifyNow::State& state = m_spotify.state();
    if (const SpotifyNow::Track* track = state.currentTrack()) {
        delete m_notice;
        m_noticeState.reset();
        // A card already there takes the new track in place, so a change of track does not rebuild
        // it.
        if (m_card) {
            m_card->setTrack(*track);
        } else {
            m_card = new SpotifyCard(*track, m_spotify, m_artwork, m_animator, m_clock, this);
            place();
            // A child made after its parent is on screen stays hidden until it is shown.
            m_card->show();
        }
        return;
    }
    delete m_card;
    // A signal with an equal state keeps the notice, and with it the chip the user may be
    // pressing.
    if (m_notice && m_noticeState == state)
        return;
    delete m_notice;
    m_noticeState = state;
    switch (state.kind) {
    case SpotifyNow::State::Kind::Unavailable:
        // The media-player interface asks no consent, so there is no setting
        // to point to: the reason alone says what is wrong.
        m_notice = new EmptyNotice(QStringLiteral("lock"), state.reason, QString(), TextStyle::Design::Default,
                                   nullptr, this);
        break;
    case SpotifyNow::State::Kind::NotRunning: {
        auto* chip = new NoticeChip(m_animator, L("Spotify öffnen"), QStringLiteral("arrow.up.forward.app"),
                                    TextStyle::Design::Default, [this] { m_spotify.open(); });
        m_notice = new EmptyNotice(QStringLiteral("music.note"), L("Spotify läuft nicht"), QString(),
                                   TextStyle::Design::Default, chip, this);
        break;
    }
    // Playing gets this far only when it has no track, and then reads like Idle.
    case SpotifyNow::State::Kind::Idle:
    case SpotifyNow::State::Kind::Playing:
        m_notice = new EmptyNotice(QStringLiteral("music.note"), L("Spotify spielt gerade nichts"), QString(),
                                   TextStyle::Design::Default, nullptr, this);
        break;
    }
    place();
    m_notice->show();
}

void SpotifyPage::resizeEvent(QResizeEvent*) { place(); }

void SpotifyPage::place() {
    if (m_card)
        m_card->setGeometry(rect());
    if (m_notice)
        m_notice->setGeometry(rect());
}

}  // namespace kelto
