/*
 * Runs a countdown tile whose controls depend on its size: the constructor builds just the ones
 * its face uses, and the other control pointers stay null. The countdown lives in the timer and
 * the lengths in the settings. Clicks change one of those, and their change signals lead back to
 * refresh, which pushes the state into the controls, lays them out and repaints. On a timer signal
 * or a tick followTime runs after refresh and arms the next tick, if one is needed. The duration
 * editor is opened by editTime and taken down by closeEditor, which also lowers the card's
 * presenting mark.
 */
#include "ui/widgets/timer/TimerWidget.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "core/settings/TimerSettings.h"
#include "model/pages/WidgetFrame.h"
#include "model/panel/NotchChrome.h"
#include "model/timer/TimerDuration.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PlainToolTip.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/ValueRing.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/timer/MinuteRuler.h"
#include "ui/widgets/timer/TimerDurationEditor.h"
#include "ui/widgets/timer/TimerInk.h"

#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr qreal timerRingSide = 40;
// Enlarges the ring of the two-cell-high face: 40 × 1.25 gives 50 points. paintRing scales line
// and text along with it.
constexpr qreal timerTallScale = 1.25;
constexpr qreal timerRingLine = 3;
constexpr qreal timerRingPadding = Spacing::small;
constexpr qreal timerRoundSide = 30;
constexpr qreal timerRowSpacing = Spacing::medium;
constexpr qreal timerHalfPadding = Spacing::large;  // the face's 4 points and the tile's 4
constexpr qreal timerHalfSpacing = Spacing::xLarge;
constexpr qreal timerTallSpacing = Spacing::large;
constexpr qreal timerTallStatusTop = 6;
constexpr qreal timerControlsHeight = 32;
constexpr qreal timerBarHeight = 5;
constexpr qreal timerBarInset = Spacing::medium;
// Lower limit for the bar's fill, so a run that has just begun already shows a mark.
constexpr qreal timerBarShortest = 4;
constexpr qreal timerProgressSpacing = Spacing::xLarge;
constexpr qreal timerPopupGap = Spacing::small;
constexpr qreal timerDisabledOpacity = 0.4;

constexpr TextStyle timerRingText =
    TextRole::headline.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.7);
constexpr TextStyle timerStatusText = TextRole::footnote.withWeight(QFont::Medium);

// A pill's text size, padding, height and gap, plain and compact.
struct PillLook {
    TextStyle text;
    qreal padding;
    qreal height;
    qreal spacing;
    // Height of the button's row in the layout, 2 points more than the painted capsule in both
    // looks: 24 over 22 and 26 over 24.
    qreal frame;
};
constexpr PillLook compactPill{TextRole::footnote.withWeight(QFont::DemiBold), 10, 22, 6, 24};
constexpr PillLook plainPill{TextRole::body.withWeight(QFont::DemiBold), 12, 24, 8, 26};

// The time display's text at a size of the figure roles.
TextStyle timeStyle(const TextStyle& role) {
    return role.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.6);
}

QColor statusInk() { return Ink::white(0.55); }

}  // namespace

TimerWidget::TimerWidget(WidgetSize size, const TimerContext& context, QWidget* parent)
    : QWidget(parent), m_size(size), m_context(context), m_timer(context.timer),
      m_lengths(context.defaults), m_tick(context.clock.makeTimer()) {
    // The tick aims at the moment the shown second changes, so a loose interval would turn the
    // digits late.
    m_tick->setPrecise(true);
    // Each tick measures the time left anew before arming the next, so small delays do not add up
    // over a long run.
    connect(m_tick.get(), &ClockTimer::timeout, this, [this] {
        refresh();
        followTime();
    });
    switch (size) {
    case WidgetSize::Icon:
        buildRing(timerRingSide);
        break;
    case WidgetSize::TallHalf:
        buildRing(timerRingSide * timerTallScale);
        buildStatus();
        break;
    case WidgetSize::HalfSmall:
        buildPlay();
        buildTime(timeStyle(TextRole::smallReadout), Qt::AlignLeft | Qt::AlignVCenter);
        buildStatus();
        break;
    case WidgetSize::Small:
        buildPills(true);
        buildRuler();
        buildPlay();
        // An invalid colour tells addRound to draw the button in white instead of a tint.
        m_stop = addRound([] { return QStringLiteral("arrow.counterclockwise"); }, [] { return QColor(); },
                          [this] { stop(); });
        buildTime(timeStyle(TextRole::readout), Qt::AlignRight | Qt::AlignVCenter);
        break;
    // The face for the remaining sizes, and the one branch that has a sound button. Code shared
    // with the square size must therefore expect a null m_sound.
    default:
        buildPills(false);
        buildRuler();
        buildPlay();
        m_sound = addRound(
            [this] { return QString::fromLatin1(m_lengths.sound() ? "speaker.wave.2.fill" : "speaker.slash.fill"); },
            [this] { return m_lengths.sound() ? TimerInk::accent() : QColor(); }, [this] { toggleSound(); });
        m_stop = addRound([] { return QStringLiteral("arrow.counterclockwise"); }, [] { return QColor(); },
                          [this] { stop(); });
        buildTime(timeStyle(TextRole::largeReadout), Qt::AlignRight | Qt::AlignVCenter);
        break;
    }
    // Starting, pausing or ending a run changes both what is shown and whether a tick is needed,
    // so each signal calls refresh and followTime.
    for (auto signal : {&FocusTimer::endChanged, &FocusTimer::pausedChanged, &FocusTimer::lengthChanged,
                        &FocusTimer::phaseChanged})
        connect(&m_timer, signal, this, [this] {
            refresh();
            followTime();
        });
    // A changed setting alters texts and the ruler but not the pace of a run, so the tick is left
    // alone.
    watchSettings(context.defaults, this,
                  {&TimerSettings::focusMinutes, &TimerSettings::restMinutes, &TimerSettings::pick,
                   &TimerSettings::sound},
                  [this] { refresh(); });
    // Only a shown page ticks; one that stops being shown drops the editor.
    m_showing = new WhileShowing(*this, [this] { followTime(); },
                                 [this] {
                                     m_tick->stop();
                                     closeEditor();
                                 });
    refresh();
}

// The page watch goes first, so its last stop still finds the members.
TimerWidget::~TimerWidget() {
    delete m_showing;
    m_showing = nullptr;
    // Also lowers the card's presenting mark, which would otherwise stay set if the widget went
    // away with its editor open.
    closeEditor();
}

TimerDurationEditor* TimerWidget::editor() const { return m_editor; }

// Rounds up, so 90 seconds give "2", exactly 60 give "1" and 12.3 give "13s".
QString TimerWidget::shortTime(double seconds) {
    if (seconds >= 60)
        return QString::number(qint64(std::ceil(seconds / 60)));
    // A time left below zero is lifted to zero first and reads "0s".
    return QString::number(qint64(std::ceil(std::max(seconds, 0.0)))) + u's';
}

QSize TimerWidget::sizeHint() const {
    // Rounded up to whole points, so a fractional frame does not lose its last part.
    const QSizeF frame = WidgetFrame::size(NotchWidget::Timer, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

// --- What the faces show ---------------------------------------------------

bool TimerWidget::running() const { return m_timer.running(); }
// Asks for a run first, so an idle timer keeps the accent colour whatever its pause value holds.
bool TimerWidget::paused() const { return running() && m_timer.paused().has_value(); }
// A run keeps the phase it was started with or has moved on to; the remembered pick counts only
// while idle.
TimerWidget::Phase TimerWidget::shownPhase() const { return running() ? m_timer.phase() : m_lengths.pick(); }
QColor TimerWidget::tint() const { return paused() ? TimerInk::paused() : TimerInk::accent(); }
// Reads the same clock that made m_tick, so the digits and the tick follow one time.
double TimerWidget::left() const { return m_timer.remaining(m_context.clock.now()); }

// The share still to go: 900 left of 1500 gives 0.6. An idle timer shows a full ring, and a length
// of zero leaves early, before the division.
double TimerWidget::ringFraction() const {
    if (!running() || m_timer.length() <= 0)
        return 1;
    return left() / m_timer.length();
}

// The counterpart of ringFraction, the share already used: 900 left of 1500 gives 0.4. The result
// is not limited here; barFill does that.
double TimerWidget::barFraction() const {
    if (m_timer.length() <= 0)
        return 0;
    return 1 - left() / m_timer.length();
}

QString TimerWidget::ringText() const {
    return running() ? shortTime(left()) : QString::number(m_lengths.minutes());
}

// The idle length is turned from minutes into seconds so that both cases go through the same
// formatter.
QString TimerWidget::timeText() const {
    return FocusTimer::format(running() ? left() : m_lengths.minutes() * 60.0);
}

// Names what the next click on play or ring will do, so its cases must match those of
// startOrPause.
QString TimerWidget::playHelp() const {
    if (!running())
        return L("Starten");
    return paused() ? L("Weiter") : L("Pause");
}

QString TimerWidget::statusLine() const {
    if (!running())
        return label(m_lengths.pick());
    // Tested before the running text because a paused run still counts as running.
    if (paused())
        return L("pausiert");
    return m_size == WidgetSize::HalfSmall ? L("%@ läuft", label(m_timer.phase())) : L("läuft");
}

// --- What the controls do ---------------------------------------------------

void TimerWidget::startOrPause() {
    // Serves both the ring and the play button. The length and phase are read from the settings at
    // the moment of the start, so changes made while idle take effect here.
    if (running())
        m_timer.togglePause();
    else
        m_timer.start(m_lengths.minutes(), m_lengths.pick());
}

// The editor opens with the time left, rounded up to a minute, while a run
// is on, else with the picked phase's length; it sets the shown phase.
void TimerWidget::editTime() {
    // One editor at a time: a second request leaves the open one and its typed text alone.
    if (m_editor)
        return;
    // Captured now and handed to the editor's callback, so the typed length goes to the phase
    // shown at opening even if the run moves to the other phase meanwhile.
    const Phase phase = shownPhase();
    const bool isRunning = running();
    // With 754 seconds left, 754 / 60 is 12.57 and the editor offers 13. The limits keep the offer
    // within the permitted lengths, so a run with nothing left offers the least one.
    const int minutes = isRunning ? int(std::clamp(std::ceil(left() / 60), double(TimerDuration::kLeast),
                                                   double(TimerDuration::kMost)))
                                  : m_lengths.minutes();
    auto* editor = new TimerDurationEditor(
        m_context.animator, QString::number(minutes), isRunning,
        [this, phase](int typed) { applyEditor(phase, typed); }, [this] { closeEditor(); }, this);
    // As a popup the editor is a window of its own although it has a parent, which is why it is
    // placed in global coordinates below.
    editor->setWindowFlag(Qt::Popup);
    m_editor = editor;
    // The faces with a ring have no time display, so there the popup hangs on the ring.
    PressableButton* anchor = m_time ? m_time : m_ring;
    const QRect at(anchor->mapToGlobal(QPoint()), anchor->size());
    const QSize size = editor->sizeHint();
    // Centred above the anchor: with the anchor's centre at x = 200 and an editor 120 wide, the
    // left edge is at 140.
    QPoint place(at.center().x() - size.width() / 2, at.top() - size.height() - int(timerPopupGap));
    if (const QScreen* screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        // Without enough room above, the popup goes below the anchor instead.
        if (place.y() < room.top())
            place.setY(at.bottom() + int(timerPopupGap));
        // The inner maximum matters when the editor is wider than the screen: the upper bound
        // would fall below the lower one, which std::clamp does not permit.
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    }
    editor->move(place);
    // Paired with the call in closeEditor. Any new way of closing the editor has to go through
    // there, or the card stays marked as presenting.
    setPresenting(true);
    editor->show();
}

// The typed length becomes the remembered length of the editor's phase,
// and the run's new remaining time while a run of that phase is on.
void TimerWidget::applyEditor(Phase phase, int minutes) {
    m_lengths.setMinutes(phase, minutes);
    // If the run has moved to the other phase since the editor opened, only the remembered length
    // changes and the countdown goes on untouched.
    if (running() && m_timer.phase() == phase)
        m_timer.setRemaining(minutes);
    closeEditor();
}

void TimerWidget::closeEditor() {
    // Called from the editor's callbacks, when the page stops showing and from the destructor, so
    // finding no editor is an ordinary case.
    if (!m_editor)
        return;
    TimerDurationEditor* editor = m_editor;
    // Cleared before the editor is hidden, so a call that comes back here while hiding finds
    // nothing left to close.
    m_editor = nullptr;
    editor->hide();
    // This often runs inside one of the editor's own callbacks; deleting it at once would destroy
    // the object whose code is still on the stack.
    editor->deleteLater();
    setPresenting(false);
}

void TimerWidget::setPresenting(bool presenting) {
    m_context.chrome.card().setPresenting(presenting);
}

void TimerWidget::pickPhase(Phase phase) {
    // The phase is fixed for the length of a run; a click during one is dropped rather than kept
    // for later.
    if (!running())
        m_lengths.setPick(phase);
}

void TimerWidget::switchPick() {
    if (!running())
        m_lengths.setPick(m_lengths.pick() == Phase::Focus ? Phase::Rest : Phase::Focus);
}

// No refresh is needed here, since the watch on the sound setting set up in the constructor brings
// it.
void TimerWidget::toggleSound() { m_lengths.setSound(!m_lengths.sound()); }

void TimerWidget::stop() { m_timer.stop(); }

// --- Ticking ----------------------------------------------------------------

bool TimerWidget::isTicking() const { return m_tick->isActive(); }

// While a run counts down on a shown page, the next redraw comes when the
// shown second changes; a paused run, an idle timer or a hidden page waits
// for a change of the timer instead.
void TimerWidget::followTime() {
    // The null check covers calls before the constructor has assigned m_showing and after the
    // destructor has cleared it.
    if (!m_showing || !m_showing->isRunning() || !running() || paused()) {
        m_tick->stop();
        return;
    }
    const double rest = left();
    // The fraction of a second until the next whole one: with 42.3 seconds left the tick comes in
    // 0.3 seconds.
    const double toNextSecond = rest - std::floor(rest);
    // At a whole second, or within a thousandth of one, the interval would be close to zero and
    // the tick would fire again at once, so it waits a full second instead.
    m_tick->start(toNextSecond > 0.001 ? toNextSecond : 1.0);
}

// --- Building the faces -----------------------------------------------------

void TimerWidget::buildRing(qreal side) {
    m_ring = new PressableButton(m_context.animator, this);
    m_ring->setLabelSize(QSizeF(side, side));
    m_ring->setShape(TileShape::capsule());
    m_ring->setLabel([this](QPainter& painter, const QRectF& frame) { paintRing(painter, frame); });
    connect(m_ring, &QAbstractButton::clicked, this, &TimerWidget::startOrPause);
    // A plain click on the ring already starts and pauses, so the context menu is how the ring
    // faces reach the duration editor.
    m_ring->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_ring, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(m_ring);
        menu.addAction(L("Dauer einstellen …"), this, &TimerWidget::editTime);
        // The position arrives in the ring's own coordinates, while exec expects global ones. It
        // blocks until the menu closes, so the menu can live on the stack.
        menu.exec(m_ring->mapToGlobal(at));
    });
}

void TimerWidget::buildStatus() {
    m_status = new PressableButton(m_context.animator, this);
    m_status->setLabel([this](QPainter& painter, const QRectF& frame) {
        const Qt::Alignment alignment =
            m_size == WidgetSize::HalfSmall ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
        timerStatusText.drawLine(painter, frame, statusLine(), statusInk(), alignment);
    });
    // Active only while idle; switchPick ignores the click during a run.
    connect(m_status, &QAbstractButton::clicked, this, &TimerWidget::switchPick);
}

void TimerWidget::buildPlay() {
    // The symbol is worked out at each paint, so the button follows the timer without being
    // rebuilt.
    m_play = addRound([this] { return QString::fromLatin1(running() && !paused() ? "pause.fill" : "play.fill"); },
                      [] { return TimerInk::accent(); }, [this] { startOrPause(); });
}

void TimerWidget::buildTime(const TextStyle& style, Qt::Alignment alignment) {
    // Kept because placeHalf and placeSquare measure the text to size this button, and must do so
    // in the style the label is drawn with.
    m_timeStyle = style;
    m_time = new PressableButton(m_context.animator, this);
    m_time->setToolTip(plainToolTip(L("Genaue Dauer einstellen")));
    m_time->setAccessibleName(L("Timerdauer einstellen"));
    m_time->setLabel([this, style, alignment](QPainter& painter, const QRectF& frame) {
        style.drawLine(painter, frame, timeText(), tint(), alignment);
    });
    connect(m_time, &QAbstractButton::clicked, this, &TimerWidget::editTime);
}

void TimerWidget::buildPills(bool compact) {
    const PillLook look = compact ? compactPill : plainPill;
    // Focus has to come first: refresh tells the pills apart by their index.
    for (const Phase phase : {Phase::Focus, Phase::Rest}) {
        auto* pill = new PressableButton(m_context.animator, this);
        const QString text = label(phase);
        pill->setShape(TileShape::capsule());
        pill->setHelp(text);
        pill->setCheckable(true);
        // The text width is rounded up before the padding is added: a text 31.2 wide in the
        // compact look gives 32 + 2 × 10 = 52.
        pill->setLabelSize(QSizeF(std::ceil(look.text.lineWidth(text, *this)) + 2 * look.padding, look.height));
        pill->setLabel([this, look, phase, text](QPainter& painter, const QRectF& frame) {
            const bool shown = shownPhase() == phase;
            QColor plate = shown ? TimerInk::accent() : Ink::white(0.1);
            if (shown)
                plate.setAlphaF(0.22f);
            painter.setPen(Qt::NoPen);
            painter.setBrush(plate);
            painter.drawRoundedRect(frame, frame.height() / 2, frame.height() / 2);
            look.text.drawLine(painter, frame, text, shown ? TimerInk::accent() : statusInk());
        });
        // A checkable button flips its own check on a click, but pickPhase may change nothing,
        // during a run or on the phase already picked, and then no signal follows. The explicit
        // refresh puts the checks right again.
        connect(pill, &QAbstractButton::clicked, this, [this, phase] {
            pickPhase(phase);
            refresh();
        });
        m_pills << pill;
    }
}

void TimerWidget::buildRuler() {
    // Moving the ruler writes to the settings and leaves the timer alone; refresh hides the ruler
    // while a run is on.
    m_ruler = new MinuteRuler(TimerInk::accent(), TimerDuration::kLeast, TimerDuration::kMost,
                              [this](int minutes) { m_lengths.setMinutes(minutes); }, this);
}

// A round button: the symbol in `tint` on a circle of it (white when there
// is no tint), taking the pointer only inside the circle.
PressableButton* TimerWidget::addRound(std::function<QString()> symbol, std::function<QColor()> tint,
                                       std::function<void()> action) {
    auto* button = new PressableButton(m_context.animator, this);
    button->setLabelSize(QSizeF(timerRoundSide, timerRoundSide));
    button->setShape(TileShape::capsule());
    // The label belongs to the button, so the captured pointer lives as long as the function that
    // uses it. Symbol and tint are asked for at each paint, which lets the sound button change
    // both with its setting.
    button->setLabel([button, symbol, tint](QPainter& painter, const QRectF& frame) {
        // Set before anything is drawn, so circle and symbol fade together.
        painter.setOpacity(button->isEnabled() ? 1 : timerDisabledOpacity);
        const QColor ink = tint();
        QColor circle = ink.isValid() ? ink : Ink::white(0.12);
        if (ink.isValid())
            circle.setAlphaF(0.22f);
        painter.setPen(Qt::NoPen);
        painter.setBrush(circle);
        painter.drawEllipse(frame);
        SymbolStyle(TextRole::body.points()).draw(painter, frame, symbol(), ink.isValid() ? ink : Ink::white(0.8));
    });
    connect(button, &QAbstractButton::clicked, this, [action = std::move(action)] { action(); });
    return button;
}

// --- State into the controls ------------------------------------------------

void TimerWidget::refresh() {
    const QString phaseLabel = label(shownPhase());
    if (m_ring) {
        m_ring->setToolTip(plainToolTip(phaseLabel + QStringLiteral(" · ") + playHelp()));
        m_ring->setAccessibleName(L("Timer, %@", phaseLabel));
        m_ring->setAccessibleDescription(
            running() ? FocusTimer::format(left()) : L("%@ Minuten", QString::number(m_lengths.minutes())));
    }
    if (m_play)
        m_play->setHelp(playHelp());
    if (m_sound)
        m_sound->setHelp(m_lengths.sound() ? L("Ton am Ende: an") : L("Ton am Ende: aus"));
    if (m_stop) {
        m_stop->setHelp(L("Zurücksetzen"));
        m_stop->setEnabled(running());
    }
    if (m_status) {
        m_status->setAccessibleName(statusLine());
        m_status->setToolTip(m_size == WidgetSize::HalfSmall && !running() ? plainToolTip(L("Fokus ↔ Pause"))
                                                                          : QString());
    }
    // Relies on the order in buildPills: index 0 is Focus, the other one Rest.
    for (qsizetype index = 0; index < m_pills.size(); ++index)
        m_pills[index]->setChecked(shownPhase() == (index == 0 ? Phase::Focus : Phase::Rest));
    if (m_ruler) {
        m_ruler->setMinutes(m_lengths.minutes());
        // The ruler and the painted progress share the area m_middle; the ruler must be hidden
        // during a run or it would lie over the bar.
        m_ruler->setVisible(!running());
    }
    // Laid out again on each refresh, because the text widths and the square size's stop button
    // depend on the state and not just on the size.
    place();
    update();
    // The labels read the state while painting, so each button needs a repaint even when none of
    // its properties changed.
    for (QWidget* child : findChildren<PressableButton*>(Qt::FindDirectChildrenOnly))
        child->update();
}

// --- Placing the faces ------------------------------------------------------

void TimerWidget::resizeEvent(QResizeEvent*) { place(); }

void TimerWidget::place() {
    // Uses the controls without null checks, so each case must match what the constructor built
    // for that size. A new face needs a branch in both switches.
    switch (m_size) {
    case WidgetSize::Icon:
        m_ring->setGeometry(rect());
        break;
    case WidgetSize::TallHalf:
        placeTall();
        break;
    case WidgetSize::HalfSmall:
        placeHalf();
        break;
    case WidgetSize::Small:
        placeSquare(compactPill.frame, 48);
        break;
    default:
        placeSquare(plainPill.frame, 52);
        break;
    }
}

void TimerWidget::placeTall() {
    const qreal ring = timerRingSide * timerTallScale;
    const qreal status = timerStatusText.lineHeight(*this);
    // Centres ring, gaps and status line as one block. The same terms place the status line below,
    // so a changed gap has to change in both.
    const qreal top = height() / 2.0 - (ring + timerTallSpacing + timerTallStatusTop + status) / 2;
    m_ring->setGeometry(QRectF(0, top, width(), ring).toAlignedRect());
    m_status->setGeometry(
        QRectF(0, top + ring + timerTallSpacing + timerTallStatusTop, width(), status).toAlignedRect());
}

void TimerWidget::placeHalf() {
    const qreal middle = height() / 2.0;
    m_play->setGeometry(QRectF(timerHalfPadding, middle - timerRoundSide / 2, timerRoundSide, timerRoundSide)
                            .toAlignedRect());
    const qreal left = timerHalfPadding + timerRoundSide + timerHalfSpacing;
    const qreal room = std::max<qreal>(width() - left - timerHalfPadding, 0);
    const qreal timeHeight = m_timeStyle.lineHeight(*this);
    const qreal status = timerStatusText.lineHeight(*this);
    const qreal top = middle - (timeHeight + status) / 2;
    // The button is only as wide as its text, so the empty rest of the row takes no clicks. The
    // rounding and the extra point keep the text from being squeezed, and the room left caps the
    // width.
    const qreal timeWidth = std::min(room, std::ceil(m_timeStyle.lineWidth(timeText(), *this)) + 1);
    m_time->setGeometry(QRectF(left, top, timeWidth, timeHeight).toAlignedRect());
    const qreal statusWidth = std::min(room, std::ceil(timerStatusText.lineWidth(statusLine(), *this)) + 1);
    m_status->setGeometry(QRectF(left, top + timeHeight, statusWidth, status).toAlignedRect());
}

// Pills at the top, the controls at the bottom, the ruler or the progress
// in the middle between them.
void TimerWidget::placeSquare(qreal pillHeight, qreal middleHeight) {
    const PillLook look = m_size == WidgetSize::Small ? compactPill : plainPill;
    // One gap fewer than there are pills: two compact pills have a single gap of 6.
    qreal pillsWidth = look.spacing * (m_pills.size() - 1);
    for (PressableButton* pill : std::as_const(m_pills))
        pillsWidth += pill->sizeHint().width();
    // Names longer than the row narrow every pill alike; their labels shrink
    // to fit before they are cut.
    const qreal squeeze = pillsWidth > width() ? width() / pillsWidth : 1.0;
    qreal x = width() / 2.0 - pillsWidth * squeeze / 2;
    for (PressableButton* pill : std::as_const(m_pills)) {
        // Rounded down, so that the squeezed pills together do not exceed the row. Pills 125 wide
        // in a row of 100 are squeezed by 0.8.
        const qreal pillWidth = std::floor(pill->sizeHint().width() * squeeze);
        pill->setGeometry(QRectF(x, 0, pillWidth, pillHeight).toAlignedRect());
        x += pillWidth + look.spacing * squeeze;
    }
    const qreal rowTop = height() - timerControlsHeight;
    // Centred between the pills' lower edge and the control row. At the square size with a height
    // of 150 the row starts at 118, the centre is (24 + 118) / 2 = 71, and the area runs from 47
    // to 95.
    m_middle = QRectF(0, (pillHeight + rowTop) / 2 - middleHeight / 2, width(), middleHeight);
    m_ruler->setGeometry(m_middle.toAlignedRect());

    // The round buttons from the left, then the time at the right end.
    x = 0;
    const qreal roundTop = rowTop + (timerControlsHeight - timerRoundSide) / 2;
    // The order here is the order from left to right. A missing or hidden button does not advance
    // x, so the next one closes up.
    for (PressableButton* button : {m_play, m_sound, m_stop}) {
        if (!button)
            continue;
        // At the square size the stop button is there only during a run; at
        // the large sizes it stays, faded and disabled while idle.
        const bool shown = button != m_stop || m_size != WidgetSize::Small || running();
        button->setVisible(shown);
        if (!shown)
            continue;
        button->setGeometry(QRectF(x, roundTop, timerRoundSide, timerRoundSide).toAlignedRect());
        x += timerRoundSide + timerRowSpacing;
    }
    const qreal room = std::max<qreal>(width() - x - timerRowSpacing + 2, 0);
    const qreal timeWidth = std::min(room, std::ceil(m_timeStyle.lineWidth(timeText(), *this)) + 1);
    // Fixed to the right edge, so a text that grows or shrinks moves only its left end.
    m_time->setGeometry(QRectF(width() - timeWidth, rowTop, timeWidth, timerControlsHeight).toAlignedRect());
}

// --- Painting ---------------------------------------------------------------

// The ring is drawn at 40 points and scaled to its frame: a track, the
// time left from twelve o'clock clockwise, and the minutes in the middle.
void TimerWidget::paintRing(QPainter& painter, const QRectF& frame) const {
    const qreal scale = frame.width() / timerRingSide;
    painter.save();
    // The origin moves to the frame's centre before scaling, so the ring, laid out around zero,
    // grows evenly to all sides.
    painter.translate(frame.center());
    painter.scale(scale, scale);
    const QRectF ring(-timerRingSide / 2, -timerRingSide / 2, timerRingSide, timerRingSide);
    ValueRing{ringFraction(), tint(), QString(), timerRingLine}.paint(painter, ring);
    timerRingText.drawLine(painter, ring.adjusted(timerRingPadding, timerRingPadding, -timerRingPadding,
                                                  -timerRingPadding),
                           ringText(), tint());
    painter.restore();
}

qreal TimerWidget::barFill() const {
    // Must use the same inset as the track in paintProgress, or a finished run would not fill the
    // bar exactly.
    const qreal track = std::max<qreal>(m_middle.width() - 2 * timerBarInset, 0);
    // The fraction is limited to 0 to 1 before use. On a track of 200, 0.4 gives 80, while 0.01
    // gives 2 and is raised to the shortest fill of 4.
    return std::max(timerBarShortest, std::clamp(barFraction(), 0.0, 1.0) * track);
}

void TimerWidget::paintEvent(QPaintEvent*) {
    // Only placeSquare sets m_middle, so the ring faces and the half face leave here and paint
    // through their buttons alone.
    if (m_middle.isEmpty() || !running())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintProgress(painter);
}

// While a run is on: "läuft" or "pausiert" over a bar of the time used.
void TimerWidget::paintProgress(QPainter& painter) const {
    const qreal line = timerStatusText.lineHeight(*this);
    // Text line, gap and bar are centred in the middle area as one block.
    const qreal top = m_middle.center().y() - (line + timerProgressSpacing + timerBarHeight) / 2;
    timerStatusText.drawLine(painter, QRectF(m_middle.left(), top, m_middle.width(), line),
                             paused() ? L("pausiert") : L("läuft"), statusInk());
    const QRectF track(m_middle.left() + timerBarInset, top + line + timerProgressSpacing,
                       std::max<qreal>(m_middle.width() - 2 * timerBarInset, 0), timerBarHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.14));
    painter.drawRoundedRect(track, timerBarHeight / 2, timerBarHeight / 2);
    painter.setBrush(tint());
    // Starts at the track's own corner and is painted after it, so the fill covers the track from
    // the left.
    painter.drawRoundedRect(QRectF(track.topLeft(), QSizeF(barFill(), timerBarHeight)), timerBarHeight / 2,
                            timerBarHeight / 2);
}

}  // namespace kelto
