/*
 * Draws the compact music faces and turns clicks into commands for the music source. The
 * constructor builds the buttons its size needs; state changes then run through follow(), which
 * reads the source afresh and updates cover, symbols and help texts before asking for a repaint.
 * place() moves the child buttons on a resize, while coverFrame() and titlesFrame() are worked out
 * again at each paint. The size is fixed, so the branches on it must agree with the buttons the
 * constructor made.
 */
#include "ui/widgets/MusicCompact.h"

#include "core/Localization.h"
#include "ui/cards/CachedArtwork.h"
#include "ui/cards/SpotifyControlButton.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolButton.h"
#include "ui/kit/SymbolRole.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/WhileShowing.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal musicTitleSpacing = Spacing::hairline;
constexpr qreal musicRowSpacing = Spacing::large;
constexpr qreal musicRowPadding = Spacing::tiny;
constexpr qreal musicTallSpacing = Spacing::xLarge;
constexpr qreal musicSmallTitleGap = Spacing::medium;
constexpr qreal musicSmallControlsGap = Spacing::small;
// Must stay equal to the height of musicControlFrame: titlesFrame() subtracts this value, while
// the buttons are built with that frame.
constexpr qreal musicControlsHeight = 30;
constexpr qreal musicBadgeSide = 22;
const QSizeF musicControlFrame(34, 30);

qreal musicCoverSide(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return 40;
    case WidgetSize::HalfSmall: return 38;
    case WidgetSize::TallHalf: return 56;
    default: return 48;
    }
}

// Captures the side by value because the painter runs after this call has returned. The symbol
// scales with the cover: 0.38 of a 40 side gives 15.2.
CachedArtwork::PlaceholderPainter musicPlaceholder(qreal side) {
    return [side](QPainter& painter, const QRectF& frame) {
        painter.fillRect(frame, Ink::white(0.08));
        SymbolStyle(0.38 * side).draw(painter, frame, QStringLiteral("music.note"), Ink::white(0.35));
    };
}

QString stateLine(const SpotifyNow::State& state) {
    switch (state.kind) {
    case SpotifyNow::State::Kind::Playing: return {};
    case SpotifyNow::State::Kind::Unavailable: return L("Keine Freigabe");
    case SpotifyNow::State::Kind::NotRunning: return L("Spotify läuft nicht");
    case SpotifyNow::State::Kind::Idle: return L("Spielt nichts");
    }
    return {};
}

bool musicPlaying(const SpotifyNow::State& state) {
    const SpotifyNow::Track* track = state.currentTrack();
    return track && track->playing;
}

// The symbol names what a click will do, not what is happening: a paused track and no track at all
// both give the play symbol.
QString playSymbol(const SpotifyNow::State& state) {
    return musicPlaying(state) ? QStringLiteral("pause.fill") : QStringLiteral("play.fill");
}

QString playLabel(const SpotifyNow::State& state) { return musicPlaying(state) ? L("Pause") : L("Abspielen"); }

}  // namespace

MusicCompact::MusicCompact(WidgetSize size, SpotifyNow& spotify, ArtworkStore* artwork, Animator& animator,
                           QWidget* parent)
    : QWidget(parent),
      m_size(size),
      m_spotify(spotify),
      m_animator(animator),
      m_cover(new CachedArtwork(artwork, musicPlaceholder(musicCoverSide(size)), this)) {
    const qreal side = musicCoverSide(size);
    switch (size) {
    case WidgetSize::Icon:
        m_iconButton = new SymbolButton(
            animator, QString(), [this] { playPause(); },
            [this, side](QPainter& painter, const QRectF& frame) {
                // The button fills the whole widget, so a square of the cover's side is centred in
                // its frame. In a 60 by 60 frame the centre is 30, less 20 on each axis, and the
                // 40 square runs from 10 to 50.
                paintIconLabel(painter, QRectF(frame.center() - QPointF(side / 2, side / 2), QSizeF(side, side)));
            },
            this);
        connect(m_cover, &CachedArtwork::changed, m_iconButton, qOverload<>(&QWidget::update));
        break;
    case WidgetSize::HalfSmall:
        // The symbol and label stay blank until follow() fills them in; only the point size given
        // here is kept.
        m_playPause = addControl({}, {}, 15, [this] { playPause(); });
        break;
    case WidgetSize::TallHalf:
        m_playPause = addControl({}, {}, 20, [this] { playPause(); });
        break;
    default:
        // Creation order matters: place() addresses these as 0, 1 and 2, from left to right.
        addControl(QStringLiteral("backward.fill"), L("Zurück"), 15,
                   [this] { m_spotify.command(MusicCommand::Previous); });
        m_playPause = addControl({}, {}, 22, [this] { playPause(); });
        addControl(QStringLiteral("forward.fill"), L("Weiter"), 15, [this] { m_spotify.command(MusicCommand::Next); });
        break;
    }
    connect(m_cover, &CachedArtwork::changed, this, qOverload<>(&QWidget::update));
    connect(&spotify, &SpotifyNow::stateChanged, this, &MusicCompact::follow);
    // The stop may come while the view is torn down: it reaches only the store.
    m_showing = new WhileShowing(
        *this, [&spotify = m_spotify] { spotify.watch(true); }, [&spotify = m_spotify] { spotify.watch(false); });
    // Comes last because it touches the buttons made above, and shows the current state without
    // waiting for a first change signal.
    follow();
}

SpotifyControlButton* MusicCompact::addControl(const QString& symbol, const QString& label, qreal points,
                                               std::function<void()> action) {
    auto* button = new SpotifyControlButton(m_animator, musicControlFrame, {symbol, label, points, true},
                                            std::move(action), this);
    m_controls.append(button);
    return button;
}

QString MusicCompact::titleLine() const {
    const SpotifyNow::Track* track = m_spotify.state().currentTrack();
    return track ? track->title : stateLine(m_spotify.state());
}

QString MusicCompact::hint() const {
    const SpotifyNow::Track* track = m_spotify.state().currentTrack();
    return track ? track->title + QStringLiteral(" · ") + track->artist : stateLine(m_spotify.state());
}

void MusicCompact::follow() {
    const SpotifyNow::State& state = m_spotify.state();
    const SpotifyNow::Track* track = state.currentTrack();
    m_cover->setUrl(track ? track->artwork : std::nullopt);
    // setFace() takes a whole face, so the point size is read back from the current one; otherwise
    // the 15, 20 or 22 from the constructor would be lost.
    if (m_playPause)
        m_playPause->setFace({playSymbol(state), playLabel(state), m_playPause->face().points, true});
    if (m_iconButton) {
        m_iconButton->setHelp(hint());
        m_iconButton->setAccessibleName(playLabel(state));
        m_iconButton->update();
    }
    if (m_size == WidgetSize::Small) {
        // Without a track only "open Spotify" means anything.
        const bool usable = track || state.kind == SpotifyNow::State::Kind::NotRunning;
        for (SpotifyControlButton* control : std::as_const(m_controls)) {
            control->setEnabled(usable);
            control->update();
        }
    }
    update();
}

// Reads the state at the moment of the click rather than what follow() last displayed, and sends
// the command in every state but not running, a missing track included.
void MusicCompact::playPause() {
    if (m_spotify.state().kind == SpotifyNow::State::Kind::NotRunning)
        m_spotify.open();
    else
        m_spotify.command(MusicCommand::PlayPause);
}

qreal MusicCompact::coverRadius() const {
    switch (m_size) {
    case WidgetSize::Icon: return 10;
    case WidgetSize::HalfSmall: return 9;
    case WidgetSize::TallHalf: return 12;
    default: return 11;
    }
}

// Centres the cover at the icon size, pins it to the left at halfSmall and to the top left at
// small. At tallHalf it heads a column of cover, gap and button, 56 + gap + 30 high, that is
// centred as one, so place() can hang the button below its bottom edge.
QRectF MusicCompact::coverFrame() const {
    const qreal side = musicCoverSide(m_size);
    switch (m_size) {
    case WidgetSize::Icon: return QRectF(QPointF(width() - side, height() - side) / 2, QSizeF(side, side));
    case WidgetSize::HalfSmall: return {musicRowPadding, (height() - side) / 2, side, side};
    case WidgetSize::TallHalf: {
        const qreal column = side + musicTallSpacing + musicControlFrame.height();
        return {(width() - side) / 2, (height() - column) / 2, side, side};
    }
    default: return {0, musicRowPadding, side, side};
    }
}

QRectF MusicCompact::titlesFrame() const {
    const qreal lines = SizeInk::title.lineHeight(*this) + musicTitleSpacing + SizeInk::detail.lineHeight(*this);
    if (m_size == WidgetSize::HalfSmall) {
        const QRectF cover = coverFrame();
        const qreal left = cover.right() + musicRowSpacing;
        // The titles end one gap before the button. Their width is held at zero when the widget is
        // too narrow, since a negative width would make an invalid rectangle.
        const qreal right = width() - musicRowPadding - musicControlFrame.width() - musicRowSpacing;
        return {left, (height() - lines) / 2, std::max<qreal>(0, right - left), lines};
    }
    // Small: the free height is shared by the two flexible gaps.
    const qreal side = musicCoverSide(m_size);
    // What remains after padding, cover, both lines and buttons is split above and below the
    // titles. With 40 free each gap is 20; when half the rest falls below the minimum, the minimum
    // wins and the titles sit closer to the buttons than to the cover.
    const qreal free = height() - 2 * musicRowPadding - side - lines - musicControlsHeight;
    const qreal gap = std::max(musicSmallTitleGap, free / 2);
    return {0, musicRowPadding + side + gap, qreal(width()), lines};
}

void MusicCompact::resizeEvent(QResizeEvent*) { place(); }

void MusicCompact::place() {
    if (m_iconButton) {
        m_iconButton->setGeometry(rect());
        return;
    }
    const QSize control = musicControlFrame.toSize();
    if (m_size == WidgetSize::HalfSmall) {
        m_playPause->move(int(width() - musicRowPadding - control.width()), (height() - control.height()) / 2);
    } else if (m_size == WidgetSize::TallHalf) {
        const QRectF cover = coverFrame();
        m_playPause->move((width() - control.width()) / 2, int(std::round(cover.bottom() + musicTallSpacing)));
    } else {
        const int top = int(std::round(height() - musicRowPadding - musicControlsHeight));
        m_controls[0]->move(0, top);
        m_controls[1]->move((width() - control.width()) / 2, top);
        m_controls[2]->move(width() - control.width(), top);
    }
}

bool MusicCompact::event(QEvent* event) {
    // At tallHalf the cover carries the hint as its tooltip.
    if (event->type() == QEvent::ToolTip && m_size == WidgetSize::TallHalf) {
        // The cover is painted rather than a child widget, so it has no tooltip of its own and the
        // position is tested by hand. Off the cover a tip still open is hidden, and the event
        // counts as handled either way.
        const auto* help = static_cast<QHelpEvent*>(event);
        if (coverFrame().contains(help->pos()))
            QToolTip::showText(help->globalPos(), hint(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void MusicCompact::paintEvent(QPaintEvent*) {
    // The icon button's own painter draws the cover there; painting it here too would draw it
    // twice.
    if (m_size == WidgetSize::Icon)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_cover->paint(painter, coverFrame(), coverRadius());
    if (m_size == WidgetSize::HalfSmall || m_size == WidgetSize::Small)
        paintTitles(painter, titlesFrame());
}

void MusicCompact::paintTitles(QPainter& painter, const QRectF& frame) const {
    const SpotifyNow::Track* track = m_spotify.state().currentTrack();
    const qreal titleHeight = SizeInk::title.lineHeight(*this);
    SizeInk::title.drawLine(painter, QRectF(frame.left(), frame.top(), frame.width(), titleHeight), titleLine(),
                            SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
    SizeInk::detail.drawLine(painter,
                             QRectF(frame.left(), frame.top() + titleHeight + musicTitleSpacing, frame.width(),
                                    SizeInk::detail.lineHeight(*this)),
                             track ? track->artist : QStringLiteral("Spotify"), SizeInk::secondary(),
                             Qt::AlignLeft | Qt::AlignVCenter);
}

void MusicCompact::paintIconLabel(QPainter& painter, const QRectF& frame) const {
    m_cover->paint(painter, frame, coverRadius());
    const SpotifyNow::State& state = m_spotify.state();
    if (!state.currentTrack())
        return;
    // The badge is 22 wide, so in the 40 square it runs from 9 to 31 on each axis. Saving the
    // painter around the disc keeps its pen and brush from reaching the symbol drawn next.
    const QRectF badge(frame.center() - QPointF(musicBadgeSide / 2, musicBadgeSide / 2),
                       QSizeF(musicBadgeSide, musicBadgeSide));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::black(0.45));
    painter.drawEllipse(badge);
    painter.restore();
    SymbolRole::label.draw(painter, badge, playSymbol(state), Ink::white(1));
}

}  // namespace kelto
