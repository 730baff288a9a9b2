/*
 * Draws one calendar day of battery levels as hourly bars and lets the pointer pick an hour.
 * setInputs() supplies the history, the day and the save state; hours(), selected() and
 * headerText() are worked out from these on each call, so nothing derived has to be kept in step.
 * xOf() maps a time to a position in the plot and mouseMoveEvent() does the reverse. Both use the
 * span from day(), which keeps bars, hour labels and pointer in agreement.
 */
#include "ui/widgets/batteries/BatteryDayChart.h"

#include "core/Localization.h"
#include "ui/kit/Ink.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/TextRole.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kelto {

namespace {

constexpr TextStyle chartDayTitleStyle = TextRole::body.withWeight(QFont::DemiBold);
constexpr TextStyle chartHeaderValueStyle = TextRole::label.withMonospacedDigits().withMinimumScale(0.85);
constexpr TextStyle chartAxisValueStyle = SizeInk::axis;
constexpr TextStyle chartHourLabelStyle = SizeInk::axis.withMonospacedDigits();
constexpr TextStyle chartFootnoteStyle = TextRole::badge.withMinimumScale(0.9);
constexpr qreal chartHeaderHeight = 16;
constexpr qreal chartFootnoteHeight = 12;
constexpr qreal chartHourLabelHeight = 12;
constexpr qreal chartAxisLabelWidth = 30;
// The empty chart's notice keeps this far from the plot's sides.
constexpr qreal chartEmptyPadding = 30;
// The bar's part of its hour slot; the remainder is split evenly on both sides as the gap between
// bars.
constexpr qreal chartBarShare = 0.82;
// A bar is rounded less than any mark of the scale.
constexpr qreal chartBarRadius = 2;
constexpr qreal chartBarOpacity = 0.65;
constexpr qreal chartDimmedBarOpacity = 0.45;
constexpr qreal chartGridOpacity = 0.15;
constexpr qreal chartRuleOpacity = 0.6;
constexpr int chartHourStride = 6;
constexpr qint64 chartFallbackDaySeconds = 86'400;

}  // namespace

BatteryDayChart::BatteryDayChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // Without tracking, move events would arrive only while a button is held, and hovering would
    // select nothing.
    setMouseTracking(true);
    setAccessibleName(L("Heutiger Akkuverlauf"));
    setToolTip(L("Lokal erfasst, solange das Batterie-Widget eingerichtet ist und kelto läuft. Verbrauch in "
                 "Prozentpunkten; Lücken und Ladephasen zählen nicht."));
}

// The chosen time is left alone, so new data arriving under a resting pointer keeps its hour
// marked.
void BatteryDayChart::setInputs(const BatteryHistory& history, const QDateTime& date, bool saveFailed) {
    m_history = history;
    m_date = date;
    m_saveFailed = saveFailed;
    setAccessibleDescription(headerText());
    update();
}

// An unchanged time returns early and saves a repaint, for instance when the pointer leaves with
// nothing chosen.
void BatteryDayChart::select(const std::optional<QDateTime>& time) {
    if (time == m_selectedDate)
        return;
    m_selectedDate = time;
    update();
}

QTimeZone BatteryDayChart::zone() { return QTimeZone::systemTimeZone(); }

// The day runs from the start of one date to the start of the next, not for a fixed 24 hours, so
// it lasts 23 or 25 hours when the clocks change. If either start is invalid, a span of 86,400
// seconds from the given time stands in.
BatteryDayChart::Day BatteryDayChart::day() const {
    const QDate date = m_date.toTimeZone(zone()).date();
    const QDateTime start = date.startOfDay(zone());
    const QDateTime end = date.addDays(1).startOfDay(zone());
    if (!start.isValid() || !end.isValid())
        return {m_date, m_date.addSecs(chartFallbackDaySeconds)};
    return {start, end};
}

std::optional<BatteryHistory::Hour> BatteryDayChart::selected() const {
    if (!m_selectedDate)
        return std::nullopt;
    for (const BatteryHistory::Hour& hour : hours()) {
        // The end is exclusive, so 15:00 sharp belongs to the hour that starts then and not to the
        // one before.
        if (hour.start <= *m_selectedDate && hour.end > *m_selectedDate)
            return hour;
    }
    return std::nullopt;
}

// A chosen hour with samples takes precedence over the day's consumption; if neither exists the
// text is empty. Pointing at a gap therefore shows the consumption again.
QString BatteryDayChart::headerText() const {
    if (const std::optional<BatteryHistory::Hour> hour = selected()) {
        const QLocale locale = Localization::locale();
        // The locale's short time format reveals a 12-hour clock by its AP marker, in either case.
        // The hour from 15:00 then reads "3 PM" instead of "15".
        const bool twelveHours = locale.timeFormat(QLocale::ShortFormat).contains(QLatin1String("AP"),
                                                                                    Qt::CaseInsensitive);
        const QString start =
            locale.toString(hour->start.toTimeZone(zone()).time(), twelveHours ? QStringLiteral("h AP")
                                                                                : QStringLiteral("HH"));
        return L("%@ · %lld %", start, qint64(std::lround(hour->percent)));
    }
    if (const std::optional<int> used = m_history.consumption(m_date, zone()))
        return L("%lld Prozentpunkte verbraucht", qint64(*used));
    return {};
}

QString BatteryDayChart::footnote() const {
    return m_saveFailed ? L("Verlauf konnte nicht gespeichert werden")
                        : L("Ladestand · grün = Laden · nur erfasste Zeiten");
}

QSize BatteryDayChart::sizeHint() const {
    // The heights must add up as in plotFrame() and footnoteFrame(); chartHeight already includes
    // the hour labels.
    return {240, int(std::ceil(chartHeaderHeight + spacing + chartHeight + spacing + chartFootnoteHeight))};
}

QRectF BatteryDayChart::headerFrame() const { return {0, 0, qreal(width()), chartHeaderHeight}; }

// The bars' area, without the hour labels below and the value labels on
// the trailing side.
QRectF BatteryDayChart::plotFrame() const {
    const qreal top = chartHeaderHeight + spacing;
    // The hour labels take 12 of the 85, leaving 73 for the bars. The width stays at least 1, so
    // that mouseMoveEvent() can divide by it.
    return {0, top, std::max<qreal>(width() - chartAxisLabelWidth, 1), chartHeight - chartHourLabelHeight};
}

QRectF BatteryDayChart::footnoteFrame() const {
    return {0, chartHeaderHeight + spacing + chartHeight + spacing, qreal(width()), chartFootnoteHeight};
}

// Positions follow elapsed time: in a plot 210 wide, 06:00 lies at 52.5 on a 24-hour day. On a day
// when the clocks went back an hour before then, seven of 25 hours have passed and it lies at
// 58.8.
qreal BatteryDayChart::xOf(const QDateTime& time, const QRectF& plot) const {
    const Day span = day();
    // At least one millisecond, so that an empty or invalid span can't cause a division by zero.
    const qint64 length = std::max<qint64>(span.start.msecsTo(span.end), 1);
    return plot.left() + plot.width() * double(span.start.msecsTo(time)) / double(length);
}

void BatteryDayChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF header = headerFrame();
    const QString title = L("Heute");
    const qreal titleWidth = std::min(chartDayTitleStyle.lineWidth(title, *this), header.width());
    chartDayTitleStyle.drawLine(painter, QRectF(header.left(), header.top(), titleWidth, header.height()), title,
                           SizeInk::primary(), Qt::AlignLeft | Qt::AlignVCenter);
    // The value gets what the title leaves, less a gap of 6, and is aligned to the right.
    const QRectF value = header.adjusted(titleWidth + 6, 0, 0, 0);
    chartHeaderValueStyle.drawLine(painter, value, headerText(), SizeInk::secondary(), Qt::AlignRight | Qt::AlignVCenter);

    const QRectF plot = plotFrame();
    paintGrid(painter, plot);
    paintBars(painter, plot);
    paintHourLabels(painter, plot);
    // The notice goes over the grid and hour labels, which are drawn even without samples.
    if (hours().isEmpty()) {
        SizeInk::detail.drawWrapped(painter, plot.adjusted(chartEmptyPadding, 0, -chartEmptyPadding, 0),
                                    L("Der Tagesverlauf entsteht ab jetzt."), SizeInk::secondary());
    }
    chartFootnoteStyle.drawLine(painter, footnoteFrame(), footnote(), SizeInk::secondary(),
                           Qt::AlignLeft | Qt::AlignVCenter);
}

void BatteryDayChart::paintGrid(QPainter& painter, const QRectF& plot) const {
    for (const int level : {0, 50, 100}) {
        // Levels count up from the bottom edge: with a plot 73 high, 50 % lies 36.5 above it.
        const qreal y = plot.bottom() - plot.height() * level / 100.0;
        painter.setPen(QPen(Ink::white(chartGridOpacity), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // Twelve high and starting 6 above the line, so the value is centred on its grid line, in
        // the strip plotFrame() leaves free.
        const QRectF label(plot.right() + 4, y - 6, chartAxisLabelWidth - 4, 12);
        chartAxisValueStyle.drawLine(painter, label, L("%lld %", qint64(level)), SizeInk::secondary(),
                                Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void BatteryDayChart::paintBars(QPainter& painter, const QRectF& plot) const {
    const std::optional<BatteryHistory::Hour> chosen = selected();
    for (const BatteryHistory::Hour& hour : hours()) {
        const qreal left = xOf(hour.start, plot);
        // The slot comes from the hour's own start and end. A full hour in a plot 210 wide on a
        // 24-hour day gets 8.75, of which the bar fills 7.175.
        const qreal slot = xOf(hour.end, plot) - left;
        const qreal width = slot * chartBarShare;
        const qreal height = plot.height() * std::clamp(hour.percent, 0.0, 100.0) / 100.0;
        const QRectF bar(left + (slot - width) / 2, plot.bottom() - height, width, height);
        QPainterPath path;
        // The radius is limited to half the bar's sides. At 3 % the bar is 2.19 high, so its
        // vertical radius drops from 2 to about 1.1.
        path.addRoundedRect(bar, std::min(chartBarRadius, width / 2), std::min(chartBarRadius, height / 2));
        // With nothing chosen all bars are at full strength; otherwise only the chosen one is,
        // recognised by its start.
        painter.setOpacity(!chosen || chosen->start == hour.start ? 1.0 : chartDimmedBarOpacity);
        painter.fillPath(path, hour.charging ? Ink::green() : Ink::white(chartBarOpacity));
    }
    // The last bar may have been dimmed; without the reset the rule and the texts painted later
    // would be too.
    painter.setOpacity(1);
    if (chosen) {
        // The rule stands in the middle of the chosen hour, not under the pointer, so it moves
        // from hour to hour.
        const qreal x = xOf(chosen->start.addMSecs(chosen->start.msecsTo(chosen->end) / 2), plot);
        painter.setPen(QPen(Ink::white(chartRuleOpacity), 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
}

// Labels at every sixth hour of the calendar: 00, 06, 12, 18.
void BatteryDayChart::paintHourLabels(QPainter& painter, const QRectF& plot) const {
    const Day span = day();
    const QDate date = span.start.toTimeZone(zone()).date();
    for (int hour = 0; hour < 24; hour += chartHourStride) {
        const QDateTime time(date, QTime(hour, 0), zone());
        // Leaves out an hour that doesn't exist on this date or lies outside the span, which can
        // happen when day() falls back to a span starting at the given time.
        if (!time.isValid() || time < span.start || time >= span.end)
            continue;
        const qreal x = xOf(time, plot);
        // The label begins at its hour, in line with the left edge of that hour's slot.
        const QRectF label(x, plot.bottom() + 1, 24, chartHourLabelHeight);
        chartHourLabelStyle.drawLine(painter, label, QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')),
                                SizeInk::secondary(), Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void BatteryDayChart::mouseMoveEvent(QMouseEvent* event) {
    const QRectF plot = plotFrame();
    const qreal x = event->position().x();
    // Only the horizontal position counts, so pointing at the header or footnote also selects the
    // hour at that place.
    if (x < plot.left() || x > plot.right()) {
        select(std::nullopt);
        return;
    }
    const Day span = day();
    const double share = (x - plot.left()) / plot.width();
    // The reverse of xOf(): x 105 in a plot 210 wide is a share of 0.5, noon on a 24-hour day.
    // select() stores the exact time, and selected() finds the hour around it.
    select(span.start.addMSecs(qint64(share * double(span.start.msecsTo(span.end)))));
}

void BatteryDayChart::leaveEvent(QEvent*) { select(std::nullopt); }

}  // namespace kelto
