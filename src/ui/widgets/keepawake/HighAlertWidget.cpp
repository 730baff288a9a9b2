/*
 * Shows the state of a HighAlert and switches it by click or context menu. Clicks and menu entries
 * only call the alert; its changed signal runs follow(), which refreshes the button, the minute
 * timer and the layout in one go. The timer also runs follow(), and follow() sets the timer for
 * the next minute, so the ticks keep themselves going while they are needed. The text comes from
 * stateLine(), whose length can change the layout below the mark, and stateFrame() reads the
 * button's geometry, so place() has to run before painting.
 */
#include "ui/widgets/keepawake/HighAlertWidget.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "model/controls/HighAlert.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TileShape.h"
#include "ui/kit/WhileShowing.h"
#include "ui/slots/HighAlertMark.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle highAlertTitleStyle = TextRole::headline.withWeight(QFont::DemiBold);
constexpr TextStyle highAlertStateStyle = TextRole::footnote.withWeight(QFont::Medium).withMinimumScale(0.8);
constexpr qreal highAlertStateOnOpacity = 0.9;
constexpr qreal highAlertStateOffOpacity = 0.55;
constexpr qreal highAlertRowSpacing = Spacing::xLarge;
constexpr qreal highAlertRowPadding = Spacing::small;
constexpr qreal highAlertTitleSpacing = Spacing::hairline;
constexpr qreal highAlertColumnSpacing = Spacing::large;
constexpr qint64 highAlertMinuteMs = 60'000;
// Used for both measuring and drawing the wrapped line; the two must agree or the text would not
// fit its reserved height.
constexpr int highAlertStateLines = 2;

struct MarkLook {
    qreal side;
    qreal line;
};

MarkLook markLook(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return {40, 2.5};
    case WidgetSize::HalfSmall: return {36, 2.5};
    default: return {54, 3};
    }
}

}  // namespace

// Members are initialised in the order the header declares them, so the button exists before the
// mark takes it as parent.
HighAlertWidget::HighAlertWidget(WidgetSize size, HighAlert& alert, const Clock& clock, Animator& animator,
                                 QWidget* parent)
    : QWidget(parent),
      m_size(size),
      m_alert(alert),
      m_clock(clock),
      m_button(new PressableButton(animator, this)),
      m_mark(new HighAlertMark(alert, clock, SlotStyle{}, m_button)),
      m_minuteTick(clock.makeTimer()) {
    setAttribute(Qt::WA_TranslucentBackground);
    const MarkLook look = markLook(size);
    m_mark->setMark(look.side, look.line);
    // The label has the mark's own side, so the button and the mark inside it stay the same size
    // outside the one-cell layout.
    m_button->setLabelSize(QSizeF(look.side, look.side));
    m_button->setShape(TileShape::capsule());
    connect(m_button, &QAbstractButton::clicked, this, &HighAlertWidget::toggle);
    connect(&alert, &HighAlert::changed, this, &HighAlertWidget::follow);
    connect(m_minuteTick.get(), &ClockTimer::timeout, this, [this] {
        follow();
    });
    // Created after the timer, which its callbacks use. m_showing has to be set before
    // scheduleTick(), which otherwise stops the timer.
    m_whileShowing = std::make_unique<WhileShowing>(
        *this,
        [this] {
            m_showing = true;
            scheduleTick();
        },
        [this] {
            m_showing = false;
            m_minuteTick->stop();
        });
    // Sets the first button state and layout without waiting for a change of the alert.
    follow();
}

// Defined here because the header only forward-declares ClockTimer and WhileShowing, and
// unique_ptr needs the complete types to delete them.
HighAlertWidget::~HighAlertWidget() = default;

void HighAlertWidget::toggle() {
    if (m_alert.isActive())
        m_alert.turnOff();
    else
        m_alert.turnOn(std::nullopt);
}

QString HighAlertWidget::stateLine() const {
    if (m_size == WidgetSize::Icon)
        return {};
    // Tested before availability, so a running keep-awake shows its time even where a new one
    // could not be started. Without a remaining time the line reads "an".
    if (m_alert.isActive())
        return m_alert.remaining(m_clock.now()).value_or(L("an"));
    if (!m_alert.isAvailable())
        return L("Nicht verfügbar");
    return m_size == WidgetSize::HalfSmall ? L("aus") : L("Wach bleiben");
}

void HighAlertWidget::fillMenu(QMenu& menu) {
    HighAlert* alert = &m_alert;
    for (const HighAlert::Duration& duration : HighAlert::durations()) {
        // Copied so that the action holds its own value and does not refer to the loop variable
        // after the loop has ended.
        const std::optional<double> seconds = duration.seconds;
        // Unavailable durations stay in the menu, greyed out, instead of disappearing.
        menu.addAction(duration.label, this, [alert, seconds] { alert->turnOn(seconds); })
            ->setEnabled(m_alert.isAvailable());
    }
    if (!m_alert.isActive())
        return;
    menu.addSeparator();
    menu.addAction(L("Ausschalten"), this, [alert] { alert->turnOff(); });
}

bool HighAlertWidget::isTicking() const { return m_minuteTick->isActive(); }

void HighAlertWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    fillMenu(menu);
    // exec() returns only when the menu closes, so the local menu lives long enough. Its entries
    // reflect the state at the moment of opening.
    menu.exec(event->globalPos());
}

// Where the session offers no way to keep awake, the switch says so and
// takes no click; one that is on can still be switched off.
void HighAlertWidget::follow() {
    const bool on = m_alert.isActive();
    const bool available = m_alert.isAvailable();
    m_button->setEnabled(on || available);
    m_button->setToolTip(on          ? L("Wach bleiben ausschalten")
                         : available ? L("Mac wach halten — Rechtsklick für eine Dauer")
                                     : L("Auf diesem System nicht verfügbar."));
    m_button->setAccessibleName(L("Wach bleiben"));
    // Carries the remaining time at one cell too, where no state line is painted.
    m_button->setAccessibleDescription(on          ? m_alert.remaining(m_clock.now()).value_or(L("an"))
                                       : available ? L("aus")
                                                   : L("Nicht verfügbar"));
    scheduleTick();
    // The state line may now take another number of lines.
    place();
    update();
}

// Only a timed keep-awake changes from minute to minute.
void HighAlertWidget::scheduleTick() {
    // No end means no limit, so there is no countdown to refresh. Stopping here also covers an
    // alert that was switched off or replaced by an unlimited one.
    if (!m_showing || !m_alert.isActive() || !m_alert.end()) {
        m_minuteTick->stop();
        return;
    }
    const qint64 now = m_clock.now().toMSecsSinceEpoch();
    // The integer division drops the started minute and the 1 moves to the next. At 125,000 ms
    // this gives 180,000, a wait of 55 seconds; at exactly 120,000 it also gives 180,000, so the
    // wait is a full minute and never zero.
    const qint64 nextMinute = (now / highAlertMinuteMs + 1) * highAlertMinuteMs;
    m_minuteTick->start(double(nextMinute - now) / 1000.0);
}

QSize HighAlertWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::HighAlert, m_size);
    // Rounded up so that a fractional frame is not cut short.
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

qreal HighAlertWidget::markSide() const { return markLook(m_size).side; }

void HighAlertWidget::resizeEvent(QResizeEvent*) { place(); }

// One row: the mark, then the title over the state line. Two cells and
// more: the mark over the state line, centred. One cell: the mark alone.
void HighAlertWidget::place() {
    const qreal side = markSide();
    QRectF frame;
    switch (m_size) {
    case WidgetSize::Icon: frame = QRectF(rect()); break;
    case WidgetSize::HalfSmall:
        frame = QRectF(highAlertRowPadding, (height() - side) / 2, side, side);
        break;
    default: {
        // Mark, gap and state text are centred as one block, so a second text line moves the mark
        // up by half the height it adds.
        const qreal top = (height() - (side + highAlertColumnSpacing + stateHeight())) / 2;
        frame = QRectF((width() - side) / 2, top, side, side);
        break;
    }
    }
    // Rounds outwards to whole pixels, so the button never gets smaller than the computed frame.
    // The mark is its child and fills it in the button's own coordinates, starting at 0, 0.
    m_button->setGeometry(frame.toAlignedRect());
    m_mark->setGeometry(m_button->rect());
}

QRectF HighAlertWidget::titleFrame() const {
    // Starts from the same padding and mark side that place() uses for the one-row button, so the
    // text keeps its distance from the mark. On a narrow widget the width stops at 0.
    const qreal left = highAlertRowPadding + markSide() + highAlertRowSpacing;
    const qreal title = highAlertTitleStyle.lineHeight(*this);
    const qreal line = highAlertStateStyle.lineHeight(*this);
    const qreal top = (height() - (title + highAlertTitleSpacing + line)) / 2;
    return {left, top, std::max<qreal>(width() - highAlertRowPadding - left, 0), title};
}

QRectF HighAlertWidget::stateFrame() const {
    const qreal line = highAlertStateStyle.lineHeight(*this);
    if (m_size == WidgetSize::HalfSmall) {
        const QRectF title = titleFrame();
        return {title.left(), title.bottom() + highAlertTitleSpacing, title.width(), line};
    }
    const QRect button = m_button->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a button at 10 with
    // height 54 has bottom() 63, and the gap starts at 64.
    return {0, button.bottom() + 1 + highAlertColumnSpacing, qreal(width()), stateHeight()};
}

// Under the mark a state line too long for the column even at its smallest
// takes a second line; the column has room for it.
bool HighAlertWidget::stateWraps() const {
    if (m_size == WidgetSize::Icon || m_size == WidgetSize::HalfSmall)
        return false;
    const QString line = stateLine();
    // Getting back a different text means the line had to be cut to fit the width.
    return highAlertStateStyle.fittedText(line, width(), *this) != line;
}

// Both place() and stateFrame() take the height from here, which keeps the centred block and the
// text rectangle in step.
qreal HighAlertWidget::stateHeight() const {
    if (!stateWraps())
        return highAlertStateStyle.lineHeight(*this);
    return highAlertStateStyle.wrappedSize(stateLine(), width(), *this, highAlertStateLines).height();
}

void HighAlertWidget::paintEvent(QPaintEvent*) {
    // At one cell the mark, a child widget, is all there is to see.
    if (m_size == WidgetSize::Icon)
        return;
    QPainter painter(this);
    const bool on = m_alert.isActive();
    const QColor ink = Ink::white(on ? highAlertStateOnOpacity : highAlertStateOffOpacity);
    if (m_size == WidgetSize::HalfSmall) {
        highAlertTitleStyle.drawLine(painter, titleFrame(), L("Wach"), Ink::white(1), Qt::AlignLeft | Qt::AlignVCenter);
        highAlertStateStyle.drawLine(painter, stateFrame(), stateLine(), ink, Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    // The same test that chose the height in stateHeight(), so a wrapped text meets a frame
    // measured for it.
    if (stateWraps())
        highAlertStateStyle.drawWrapped(painter, stateFrame(), stateLine(), ink, Qt::AlignHCenter | Qt::AlignTop,
                                        highAlertStateLines);
    else
        highAlertStateStyle.drawLine(painter, stateFrame(), stateLine(), ink);
}

}  // namespace kelto
