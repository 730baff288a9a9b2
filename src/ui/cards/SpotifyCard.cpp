/*
 * Draws one reading of the player and passes button presses back to it as commands. A reading
 * enters through setTrack(), which stores it, renews the cover and button faces, and computes
 * m_shown, the position paintEvent() uses for both times and the bar. Between readings, tick()
 * recomputes m_shown from the clock. followTicking() alone starts and stops the timer, from the
 * two conditions that the page is shown and the track plays, so it must run after either changes.
 * The button actions only send commands; the card's data changes with the next setTrack().
 */
#include "ui/cards/SpotifyCard.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "ui/cards/CachedArtwork.h"
#include "ui/cards/SpotifyControlButton.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Motion.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/WhileShowing.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal spotifyCardRowSpacing = Spacing::xxLarge;
constexpr qreal spotifyCardTextSpacing = Spacing::tiny;
constexpr qreal spotifyCardMinimumGap = Spacing::small;
constexpr qreal spotifyCardWaveGap = Spacing::medium;
constexpr qreal spotifyCardTimeWidth = 34;
constexpr qreal spotifyCardRemainingWidth = 38;
constexpr qreal spotifyCardLineSpacing = Spacing::large;
constexpr qreal spotifyCardBarHeight = 4;
constexpr qreal spotifyCardInnerSpaceMax = 34;
constexpr qreal spotifyCardSpacerBox = 32;
const QSizeF spotifyCardButtonFrame(40, 32);

const TextStyle spotifyTitleStyle = TextRole::title2.withWeight(QFont::DemiBold);
const TextStyle spotifyArtistStyle = TextRole::headline;
const TextStyle spotifyTimeStyle = TextRole::footnote.withWeight(QFont::Medium).withMonospacedDigits();

QColor spotifyGreen() { return Ink::player(); }

void paintCoverPlaceholder(QPainter& painter, const QRectF& frame) {
    painter.fillRect(frame, Ink::primary(0.08));
    SymbolRole::placeholder.draw(painter, frame, QStringLiteral("music.note"), Ink::primary(0.3));
}

// The radius is half the shorter side, so a fill only 2 wide on the bar of height 4 gets radius 1.
// An empty frame draws nothing, as at position 0.
void fillCapsule(QPainter& painter, const QRectF& frame, const QColor& color) {
    if (frame.width() <= 0)
        return;
    const qreal radius = std::min(frame.width(), frame.height()) / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(frame, radius, radius);
}

}  // namespace

// The shuffle and play/pause buttons start with empty faces because theirs depend on the track;
// setTrack() at the end fills them. The player and the clock are held by reference and must
// outlive the card.
SpotifyCard::SpotifyCard(const SpotifyNow::Track& track, SpotifyNow& spotify, ArtworkStore* artwork,
                         Animator& animator, const Clock& clock, QWidget* parent)
    : QWidget(parent),
      m_track(track),
      m_spotify(spotify),
      m_animator(animator),
      m_clock(clock),
      m_cover(new CachedArtwork(artwork, paintCoverPlaceholder, this)),
      m_shuffle(new SpotifyControlButton(animator, spotifyCardButtonFrame, {}, [this] {
          m_spotify.command(MusicCommand::ToggleShuffle);
      }, this)),
      m_back(new SpotifyControlButton(animator, spotifyCardButtonFrame,
                                      {QStringLiteral("backward.fill"), L("Zurück"), 19, true},
                                      [this] { m_spotify.command(MusicCommand::Previous); }, this)),
      m_playPause(new SpotifyControlButton(animator, spotifyCardButtonFrame, {}, [this] {
          m_spotify.command(MusicCommand::PlayPause);
      }, this)),
      m_forward(new SpotifyControlButton(animator, spotifyCardButtonFrame,
                                         {QStringLiteral("forward.fill"), L("Weiter"), 19, true},
                                         [this] { m_spotify.command(MusicCommand::Next); }, this)),
      m_ticker(clock.makeTimer()) {
    connect(m_cover, &CachedArtwork::changed, this, qOverload<>(&QWidget::update));
    connect(m_ticker.get(), &ClockTimer::timeout, this, &SpotifyCard::tick);
    // Built after the ticker, since both callbacks go through followTicking(), which uses it.
    m_showing = new WhileShowing(
        *this,
        [this] {
            m_active = true;
            followTicking();
        },
        [this] {
            m_active = false;
            followTicking();
        });
    setTrack(track);
}

// The page's work stops while the ticker it stops is still there.
SpotifyCard::~SpotifyCard() { delete m_showing; }

// For example, 75.4 gives 1:15 and 3725 gives 62:05. The finite check comes before the rounding
// because llround() gives no specified result for NaN or infinity.
QString SpotifyCard::time(double seconds) {
    // Out-of-range values never come from a sound reading; they show as 0:00.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e9)
        seconds = 0;
    const long long whole = std::llround(seconds);
    const long long minutes = whole / 60;
    // The remainder of a negative number is negative: -75 splits into -1 and -15, and the abs
    // makes that -1:15.
    const long long rest = std::abs(whole % 60);
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

void SpotifyCard::setTrack(const SpotifyNow::Track& track) {
    // A new reading fades in over the old one.
    if (isVisible() && track != m_track)
        FadingPicture::over(*this, m_animator, Motion::easeOut(0.15));
    m_track = track;
    m_cover->setUrl(track.artwork);
    updateFaces();
    // Needed here because followTicking() reads the position only when it starts a stopped timer,
    // not for a paused track or a timer already running.
    m_shown = m_track.livePosition(m_clock.now());
    followTicking();
    update();
}

bool SpotifyCard::isTicking() const { return m_ticker->isActive(); }

void SpotifyCard::updateFaces() {
    m_shuffle->setFace({QStringLiteral("shuffle"), m_track.shuffling ? L("Zufall: an") : L("Zufall: aus"), 13,
                        m_track.shuffling});
    m_playPause->setFace({m_track.playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                          m_track.playing ? L("Pause") : L("Abspielen"), 28, true});
}

void SpotifyCard::followTicking() {
    if (m_active && m_track.playing) {
        // A running timer is left alone, so readings arriving often do not keep pushing the next
        // tick back. After a stop m_shown is old and is read anew.
        if (!m_ticker->isActive()) {
            m_shown = m_track.livePosition(m_clock.now());
            m_ticker->start(1.0);
        }
    } else {
        m_ticker->stop();
    }
}

void SpotifyCard::tick() {
    // Read from the clock rather than raised by one, so late ticks do not add up to an error.
    m_shown = m_track.livePosition(m_clock.now());
    update();
    followTicking();
}

qreal SpotifyCard::flexibleSpace() const {
    const qreal fixed = coverSide + progressHeight + buttonRowHeight;
    // The cover, progress line and buttons take 52 + 14 + 34 = 100; the rest is split into the
    // gaps above and below the progress line. At height 140 each would be 20, unless the minimum
    // gap is larger. On a card too low for the minimum gaps the rows keep their distance and run
    // past the bottom edge.
    return std::max(spotifyCardMinimumGap, (height() - fixed) / 2);
}

QRectF SpotifyCard::coverFrame() const { return {0, 0, coverSide, coverSide}; }

QRectF SpotifyCard::barFrame() const {
    const qreal top = coverSide + flexibleSpace();
    const qreal left = spotifyCardTimeWidth + spotifyCardLineSpacing;
    const qreal right = width() - spotifyCardRemainingWidth - spotifyCardLineSpacing;
    return {left, top + (progressHeight - spotifyCardBarHeight) / 2, std::max<qreal>(0, right - left),
            spotifyCardBarHeight};
}

void SpotifyCard::resizeEvent(QResizeEvent*) { placeButtons(); }

// Shuffle at the leading edge, the three transport buttons centred between
// it and a box of the same weight at the trailing edge.
void SpotifyCard::placeButtons() {
    const qreal buttons = 4 * spotifyCardButtonFrame.width() + spotifyCardSpacerBox;
    const qreal free = std::max<qreal>(0, width() - buttons);
    // At width 400, 400 - 192 = 208 is free: inner is the maximum 34 and outer (208 - 68) / 2 =
    // 70. At width 292 the free 100 gives 25 for both, so the spaces are even until inner reaches
    // its maximum.
    const qreal inner = std::min(spotifyCardInnerSpaceMax, free / 4);
    const qreal outer = (free - 2 * inner) / 2;
    const qreal top = coverSide + 2 * flexibleSpace() + progressHeight +
                      (buttonRowHeight - spotifyCardButtonFrame.height()) / 2;
    qreal x = 0;
    for (SpotifyControlButton* button : {m_shuffle, m_back, m_playPause, m_forward}) {
        // x stays fractional and only the placed position is rounded, so rounding errors do not
        // add up.
        button->move(int(std::round(x)), int(std::round(top)));
        x += spotifyCardButtonFrame.width() + (button == m_shuffle || button == m_forward ? outer : inner);
    }
}

void SpotifyCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_cover->paint(painter, coverFrame(), Radius::xLarge);

    const qreal waveSide = SymbolRole::headline.side();
    const qreal textLeft = coverSide + spotifyCardRowSpacing;
    const qreal textWidth = std::max<qreal>(0, width() - textLeft - spotifyCardWaveGap - waveSide);
    const qreal titleHeight = spotifyTitleStyle.lineHeight(*this);
    const qreal artistHeight = spotifyArtistStyle.lineHeight(*this);
    const qreal textTop = (coverSide - titleHeight - spotifyCardTextSpacing - artistHeight) / 2;
    spotifyTitleStyle.drawLine(painter, QRectF(textLeft, textTop, textWidth, titleHeight), m_track.title,
                               Ink::white(0.95), Qt::AlignLeft | Qt::AlignVCenter);
    spotifyArtistStyle.drawLine(
        painter, QRectF(textLeft, textTop + titleHeight + spotifyCardTextSpacing, textWidth, artistHeight),
        m_track.artist, Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
    QColor wave = spotifyGreen();
    wave.setAlphaF(m_track.playing ? 1.0f : 0.4f);
    SymbolRole::headline.draw(painter, QRectF(width() - waveSide, (coverSide - waveSide) / 2, waveSide, waveSide),
                         QStringLiteral("waveform"), wave);

    const QRectF bar = barFrame();
    const qreal lineTop = coverSide + flexibleSpace();
    spotifyTimeStyle.drawLine(painter, QRectF(0, lineTop, spotifyCardTimeWidth, progressHeight), time(m_shown),
                              Ink::white(0.6), Qt::AlignLeft | Qt::AlignVCenter);
    // Held at 0 when the position runs past the duration. Each time is rounded on its own: 75.5 of
    // 200 seconds shows 1:16 and -2:05, one second more than the whole.
    const double remaining = std::max(0.0, m_track.duration - m_shown);
    spotifyTimeStyle.drawLine(painter,
                              QRectF(width() - spotifyCardRemainingWidth, lineTop, spotifyCardRemainingWidth,
                                     progressHeight),
                              QLatin1Char('-') + time(remaining), Ink::white(0.6), Qt::AlignRight | Qt::AlignVCenter);
    fillCapsule(painter, bar, Ink::white(0.18));
    // A duration of 0 or less means an empty bar instead of a division by zero. For 75 of 200
    // seconds, 0.375 of the bar is filled.
    const double fraction = m_track.duration <= 0 ? 0.0 : std::clamp(m_shown / m_track.duration, 0.0, 1.0);
    fillCapsule(painter, QRectF(bar.topLeft(), QSizeF(bar.width() * fraction, bar.height())), Ink::white(0.9));
}

}  // namespace kelto
