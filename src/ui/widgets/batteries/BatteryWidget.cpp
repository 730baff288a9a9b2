/*
 * Shows the store's batteries as child gauges and paints around them what the gauges don't: the
 * notice, the divider and the texts of the one-battery sizes. The size is fixed at construction
 * and decides the number of gauges, their diameter and the layout. Store signals lead to follow(),
 * which hands each gauge its device, sets visibility, lays out and repaints. Layout and painting
 * repeat the same sums for the divider and the single gauge's text, so a change in one needs the
 * same change in the other. While the widget is showing, tick() feeds the store the clock's time
 * and starts the timer anew.
 */
#include "ui/widgets/batteries/BatteryWidget.h"

#include "core/Clock.h"
#include "core/ClockTimer.h"
#include "core/Localization.h"
#include "core/Symbols.h"
#include "model/batteries/BatteryStore.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/WhileShowing.h"
#include "ui/widgets/batteries/BatteryContext.h"
#include "ui/widgets/batteries/BatteryDayChart.h"
#include "ui/widgets/batteries/BatteryLabels.h"
#include "ui/widgets/batteries/BatteryPlace.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

// Monospaced digits keep the percentage from shifting sideways as the charge changes.
constexpr TextStyle batterySinglePercentStyle = SizeInk::figure.withMonospacedDigits().withMinimumScale(0.75);
constexpr TextStyle batterySingleStatusStyle = SizeInk::detail.withMinimumScale(0.75);
constexpr TextStyle batteryTallPercentStyle = TextRole::title3.withWeight(QFont::Medium).withMonospacedDigits();
constexpr qreal batteryNoticeSpacing = Spacing::mediumPlus;
constexpr qreal batteryFlatNoticeSymbol = 19;
constexpr qreal batteryNoticeSymbol = 25;
constexpr int batteryNoticeLines = 3;
constexpr qreal batteryRowSpacing = Spacing::xLarge;
constexpr qreal batteryTallSpacing = Spacing::largePlus;
constexpr qreal batteryTextSpacing = Spacing::hairline;
constexpr qreal batteryGridColumnSpacing = Spacing::section;
constexpr qreal batteryLabelledRowSpacing = Spacing::xxLarge;
constexpr qreal batteryBareRowSpacing = Spacing::gridUnit;
constexpr qreal batteryGridPadding = Spacing::large;
// Wider than the largest gauge of the four-place sizes (48), so a label has more room than the
// circle above it.
constexpr qreal batteryPlaceWidth = 56;
constexpr qreal batteryRowPlaceSpacing = Spacing::xxLarge;
constexpr qreal batteryWideColumn = 142;
constexpr qreal batteryWideSpacing = Spacing::gridUnit;
constexpr qreal batteryDividerOpacity = 0.12;
constexpr double batteryMinuteSeconds = 60;

// What a widget size asks of its gauges. The layout relies on `places`: placeGrid() and placeRow()
// index four places without a check, so a size that uses them must have four here.
struct batteryLook {
    int places;
    qreal diameter;
    bool labels;
};

// Large and WideLarge leave the switch and share the last return, because the wide size is the
// same labelled grid with a chart beside it.
batteryLook batteryLookOf(WidgetSize size) {
    switch (size) {
    case WidgetSize::Icon: return {1, 38, false};
    case WidgetSize::HalfSmall: return {1, 36, false};
    case WidgetSize::TallHalf: return {1, 42, false};
    case WidgetSize::Small: return {4, 40, false};
    case WidgetSize::LargeMedium: return {4, 48, true};
    case WidgetSize::Large:
    case WidgetSize::WideLarge: break;
    }
    return {4, 32, true};
}

bool batteryIsFlat(WidgetSize size) { return size == WidgetSize::Icon || size == WidgetSize::HalfSmall; }

}  // namespace

BatteryWidget::BatteryWidget(WidgetSize size, BatteryStore& store, const Clock& clock,
                             std::function<void(SettingsPage)> showSettings, QWidget* parent)
    : QWidget(parent),
      m_size(size),
      m_store(store),
      m_clock(clock),
      m_showSettings(std::move(showSettings)),
      m_minuteTick(clock.makeTimer()) {
    setAttribute(Qt::WA_TranslucentBackground);
    // The places must exist before follow() runs below, since its layout reads m_places[0] at
    // every size.
    makePlaces();
    m_minuteTick->setPrecise(false);
    connect(m_minuteTick.get(), &ClockTimer::timeout, this, &BatteryWidget::tick);
    // The braced list deduces one type for all its entries, so it takes just signals of the same
    // signature; a signal with other arguments needs its own connect.
    for (const auto signal : {&BatteryStore::devicesChanged, &BatteryStore::historyChanged,
                              &BatteryStore::dateChanged, &BatteryStore::readyChanged,
                              &BatteryStore::readFailedChanged, &BatteryStore::saveFailedChanged})
        connect(&store, signal, this, &BatteryWidget::follow);
    m_whileShowing = std::make_unique<WhileShowing>(
        *this,
        [this] {
            m_store.refresh();
            m_minuteTick->start(batteryMinuteSeconds);
        },
        [this] { m_minuteTick->stop(); });
    // The signals report later changes, so the first state is fetched by hand.
    follow();
}

// Defined here because deleting through the unique_ptrs needs the complete ClockTimer and
// WhileShowing types. The watch goes first, while the timer its stop callback uses is still there.
BatteryWidget::~BatteryWidget() { m_whileShowing.reset(); }

BatteryWidget* BatteryWidget::make(WidgetSize size, const BatteryContext& context, QWidget* parent) {
    return new BatteryWidget(size, context.batteries, context.clock, context.showSettings, parent);
}

// Runs once, from the constructor. The places and the chart are children of this widget, so Qt
// deletes them and m_places holds plain pointers.
void BatteryWidget::makePlaces() {
    const batteryLook look = batteryLookOf(m_size);
    for (int index = 0; index < look.places; ++index)
        m_places.append(new BatteryPlace(look.diameter, this));
    if (m_size == WidgetSize::WideLarge)
        m_chart = new BatteryDayChart(this);
}

// The order of the tests matters: an unread store counts as reading even though its list may be
// empty, and a failed read matters just for an empty list. Batteries already known stay on show
// after a failure.
BatteryWidget::Content BatteryWidget::content() const {
    if (!m_store.ready())
        return Content::Reading;
    if (m_store.devices().isEmpty())
        return m_store.readFailed() ? Content::Unavailable : Content::NoBattery;
    return Content::Batteries;
}

QString BatteryWidget::noticeTitle() const { return content() == Content::Batteries ? QString() : m_store.notice(); }

bool BatteryWidget::isTicking() const { return m_minuteTick->isActive(); }

// Doesn't repaint by itself: follow() runs when these calls make the store emit one of the
// connected signals. The timer is started again at the end, so the next minute counts from here.
void BatteryWidget::tick() {
    m_store.setDate(m_clock.now());
    m_store.mergeDevices();
    m_minuteTick->start(batteryMinuteSeconds);
}

void BatteryWidget::follow() {
    const bool shown = content() == Content::Batteries;
    const QList<BatteryDevice>& devices = m_store.devices();
    const batteryLook look = batteryLookOf(m_size);
    const QDateTime now = m_clock.now();
    for (qsizetype index = 0; index < m_places.size(); ++index) {
        // Places beyond the list get no device, and devices beyond the last place are left out.
        const std::optional<BatteryDevice> device =
            index < devices.size() ? std::optional<BatteryDevice>(devices[index]) : std::nullopt;
        // In the grid a row without any battery goes without labels.
        const bool labelled =
            look.labels && (m_size == WidgetSize::LargeMedium || (index / 2) * 2 < devices.size());
        // The two sizes that paint the charge as text beside or below the gauge go without the
        // tooltip; the icon size has no text and keeps it.
        const bool help = m_size != WidgetSize::HalfSmall && m_size != WidgetSize::TallHalf;
        m_places[index]->setBattery(device, labelled, now, help);
        m_places[index]->setVisible(shown);
    }
    if (m_chart) {
        m_chart->setInputs(m_store.history(), m_store.date(), m_store.saveFailed());
        m_chart->setVisible(shown);
    }
    setAccessibleName(shown ? L("Batterien") : noticeTitle());
    // Labels can change a place's size hint, which the grid and the row measure, so the layout is
    // redone even though the widget was not resized.
    place();
    update();
}

QSize BatteryWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Battery, m_size);
    // Rounded up, so a fractional frame size doesn't lose its last pixel.
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void BatteryWidget::resizeEvent(QResizeEvent*) { place(); }

void BatteryWidget::place() {
    const QRectF frame(rect());
    switch (m_size) {
    case WidgetSize::Icon: m_places[0]->setGeometry(rect()); break;
    case WidgetSize::HalfSmall: {
        const QSize hint = m_places[0]->sizeHint();
        // The gauge stands at the left edge and is exactly one diameter wide; paintSingleTexts()
        // starts its texts from that same diameter.
        m_places[0]->setGeometry(0, (height() - hint.height()) / 2, int(batteryLookOf(m_size).diameter), hint.height());
        break;
    }
    case WidgetSize::TallHalf: {
        const qreal diameter = batteryLookOf(m_size).diameter;
        // Gauge, gap and percentage line are centred as one block, so the gauge itself sits above
        // the middle. The line is painted later, below the gauge's geometry.
        const qreal block = diameter + batteryTallSpacing + batteryTallPercentStyle.lineHeight(*this);
        m_places[0]->setGeometry(QRectF((width() - diameter) / 2, (height() - block) / 2, diameter, diameter)
                                     .toAlignedRect());
        break;
    }
    case WidgetSize::LargeMedium: placeRow(frame); break;
    case WidgetSize::WideLarge: {
        placeGrid(QRectF(0, 0, batteryWideColumn, height()));
        // The 1 is the divider's width, with the same gap on both sides of it. paintEvent() draws
        // the divider at batteryWideColumn + batteryWideSpacing, so both sums must change
        // together.
        const qreal left = batteryWideColumn + batteryWideSpacing + 1 + batteryWideSpacing;
        const QSize hint = m_chart->sizeHint();
        m_chart->setGeometry(QRectF(left, (height() - hint.height()) / 2.0, std::max<qreal>(width() - left, 0),
                                    hint.height())
                                 .toAlignedRect());
        break;
    }
    case WidgetSize::Small:
    case WidgetSize::Large: placeGrid(frame); break;
    }
}

// Centres two rows of two places in `frame`, which is the whole widget or, at the widest size, its
// left column.
void BatteryWidget::placeGrid(const QRectF& frame) {
    const qreal rowSpacingNow = batteryLookOf(m_size).labels ? batteryLabelledRowSpacing : batteryBareRowSpacing;
    const qreal top = m_places[0]->sizeHint().height();
    // The rows are measured apart, by their first places, because a lower row without batteries
    // loses its labels and can be lower than the upper one. The block is then centred by its real
    // height.
    const qreal bottom = m_places[2]->sizeHint().height();
    const qreal gridWidth = batteryPlaceWidth * 2 + batteryGridColumnSpacing;
    const qreal gridHeight = top + rowSpacingNow + bottom;
    const qreal left = frame.left() + (frame.width() - gridWidth) / 2;
    const qreal y = frame.top() + (frame.height() - gridHeight) / 2;
    for (int index = 0; index < 4; ++index) {
        // Fills row by row: index 1 is the upper right place, index 2 the lower left, index 3 the
        // lower right. follow() relies on the same pairing for its labels.
        const int row = index / 2;
        const int column = index % 2;
        const qreal height = row == 0 ? top : bottom;
        const QRectF cell(left + column * (batteryPlaceWidth + batteryGridColumnSpacing), row == 0 ? y : y + top + rowSpacingNow,
                          batteryPlaceWidth, height);
        m_places[index]->setGeometry(cell.toAlignedRect());
    }
}

void BatteryWidget::placeRow(const QRectF& frame) {
    // One place can stand for all four, as follow() labels each place of this size alike.
    const qreal height = m_places[0]->sizeHint().height();
    const qreal rowWidth = batteryPlaceWidth * 4 + batteryRowPlaceSpacing * 3;
    const qreal left = frame.left() + (frame.width() - rowWidth) / 2;
    const qreal top = frame.top() + (frame.height() - height) / 2;
    for (int index = 0; index < 4; ++index) {
        m_places[index]->setGeometry(
            QRectF(left + index * (batteryPlaceWidth + batteryRowPlaceSpacing), top, batteryPlaceWidth, height).toAlignedRect());
    }
}

void BatteryWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // This return also protects paintSingleTexts(), which takes the first device and so needs a
    // list that isn't empty.
    if (content() != Content::Batteries) {
        paintNotice(painter);
        return;
    }
    if (m_size == WidgetSize::WideLarge) {
        const qreal x = batteryWideColumn + batteryWideSpacing;
        painter.fillRect(QRectF(x, batteryGridPadding, 1, height() - 2 * batteryGridPadding), Ink::white(batteryDividerOpacity));
    }
    // Draws nothing at the sizes with four places and at the icon size.
    paintSingleTexts(painter);
}

void BatteryWidget::paintNotice(QPainter& painter) const {
    const SymbolStyle symbol(batteryIsFlat(m_size) ? batteryFlatNoticeSymbol : batteryNoticeSymbol);
    const QString title = noticeTitle();
    const bool withTitle = m_size != WidgetSize::Icon;
    // Leaves 4 pixels at each side, matching the left edge of 4 used when drawing, and stays at
    // least 1 in a very narrow widget.
    const qreal textWidth = std::max<qreal>(width() - 8, 1);
    QSizeF text = withTitle ? SizeInk::detail.wrappedSize(title, textWidth, *this) : QSizeF();
    // Caps the title at three lines before the block is centred, so a long text can't push the
    // symbol up further. Without a title the empty QSizeF has a height of -1, which is why each
    // later use asks withTitle first.
    text.setHeight(std::min(text.height(), SizeInk::detail.lineHeight(*this) * batteryNoticeLines));
    const qreal block = symbol.side() + (withTitle ? batteryNoticeSpacing + text.height() : 0);
    const qreal top = (height() - block) / 2;
    // Reading has a symbol of its own; an unavailable store and an empty one share the other and
    // differ in their title.
    const QString name = content() == Content::Reading ? SymbolName("battery.75percent").toString()
                                                       : SymbolName("battery.0percent").toString();
    symbol.draw(painter, QRectF((width() - symbol.side()) / 2, top, symbol.side(), symbol.side()), name,
                SizeInk::secondary());
    if (withTitle) {
        SizeInk::detail.drawWrapped(painter, QRectF(4, top + symbol.side() + batteryNoticeSpacing, textWidth, text.height()),
                                    title, SizeInk::primary());
    }
}

// The texts beside or below the single gauge of the one-battery sizes.
void BatteryWidget::paintSingleTexts(QPainter& painter) const {
    const BatteryDevice& first = m_store.devices().constFirst();
    const QString percent = BatteryLabels::percent(first.percent);
    if (m_size == WidgetSize::HalfSmall) {
        const qreal left = batteryLookOf(m_size).diameter + batteryRowSpacing;
        const qreal line = batterySinglePercentStyle.lineHeight(*this);
        const qreal status = batterySingleStatusStyle.lineHeight(*this);
        // The two lines and the gap between them are centred as one block, independently of the
        // gauge beside them.
        const qreal top = (height() - line - batteryTextSpacing - status) / 2;
        const qreal room = std::max<qreal>(width() - left, 1);
        batterySinglePercentStyle.drawLine(painter, QRectF(left, top, room, line), percent, SizeInk::primary(),
                                    Qt::AlignLeft | Qt::AlignVCenter);
        batterySingleStatusStyle.drawLine(painter, QRectF(left, top + line + batteryTextSpacing, room, status),
                                   BatteryLabels::status(first), SizeInk::secondary(),
                                   Qt::AlignLeft | Qt::AlignVCenter);
    } else if (m_size == WidgetSize::TallHalf) {
        const QRect gauge = m_places[0]->geometry();
        // QRect::bottom() is the last row inside the rectangle, hence the + 1: a gauge at top 10
        // with height 42 has bottom 51, and the first free row is 52. The position comes from
        // place(), so the text follows the gauge.
        batteryTallPercentStyle.drawLine(painter,
                                  QRectF(0, gauge.bottom() + 1 + batteryTallSpacing, width(),
                                         batteryTallPercentStyle.lineHeight(*this)),
                                  percent, SizeInk::primary());
    }
}

// Does nothing when the widget was made with an empty function.
void BatteryWidget::openSettings() {
    if (m_showSettings)
        m_showSettings(SettingsPage::Batteries);
}

void BatteryWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(L("Geräte-Batterien einrichten"), this, &BatteryWidget::openSettings);
    menu.exec(event->globalPos());
}

}  // namespace kelto
