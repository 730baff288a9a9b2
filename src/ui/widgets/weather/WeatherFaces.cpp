/*
 * Turns a weather reading into a flat list of marks, each a piece of text, a symbol or a filled
 * shape with its frame; the painting itself happens elsewhere. WeatherFaces::marks chooses a
 * layout by size, lets a Face collect the marks and takes the list from it at the end. Layouts
 * measure their texts on the given device and build on each other: wide is medium beside days, and
 * medium is made of now, sky and hours. Two heights, those of sky and hours, are computed apart
 * from the drawing, so each pair must change together.
 */
#include "ui/widgets/weather/WeatherFaces.h"

#include "core/Localization.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolStyle.h"
#include "ui/kit/TextRole.h"
#include "ui/widgets/weather/WeatherInk.h"
#include "ui/widgets/weather/WeatherRange.h"

#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelto {

namespace {

constexpr TextStyle compactIconDegrees =
    TextRole::title2.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.8);
constexpr TextStyle compactRowDegrees =
    TextRole::rowTemperature.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.8);
constexpr TextStyle compactPlace = TextRole::footnote.withMinimumScale(0.8);
constexpr TextStyle compactPlaceholder = TextRole::footnote;
constexpr int compactPlaceholderLines = 2;
constexpr TextStyle missingPlaceholder = TextRole::label;
constexpr TextStyle tallDegrees =
    TextRole::tallTemperature.withWeight(QFont::Light).withMonospacedDigits().withMinimumScale(0.8);
constexpr TextStyle tallHighLow =
    TextRole::label.withWeight(QFont::Medium).withMonospacedDigits().withMinimumScale(0.8);
constexpr TextStyle nowPlace = TextRole::body.withWeight(QFont::DemiBold).withMinimumScale(0.8);
constexpr TextStyle skyCondition = TextRole::footnote.withWeight(QFont::DemiBold).withMinimumScale(0.85);
constexpr TextStyle skyHighLow =
    TextRole::footnote.withWeight(QFont::Medium).withMonospacedDigits().withMinimumScale(0.85);
constexpr TextStyle hourLabel = TextRole::label.withWeight(QFont::Medium).withMinimumScale(0.8);
constexpr TextStyle hourDegrees =
    TextRole::body.withWeight(QFont::DemiBold).withMonospacedDigits().withMinimumScale(0.8);
constexpr TextStyle dayLabel = TextRole::footnote.withWeight(QFont::DemiBold);
constexpr TextStyle dayLow = TextRole::footnote.withWeight(QFont::Medium).withMonospacedDigits();
constexpr TextStyle dayHigh = TextRole::footnote.withWeight(QFont::DemiBold).withMonospacedDigits();

// Shared by the two sizes below, so that they differ in their role alone.
constexpr TextStyle nowDegrees(const TextStyle& role) {
    return role.withWeight(QFont::Light).withMonospacedDigits().withMinimumScale(0.8);
}
constexpr TextStyle smallNowDegrees = nowDegrees(TextRole::largeNowTemperature);
constexpr TextStyle mediumNowDegrees = nowDegrees(TextRole::nowTemperature);

constexpr qreal compactIconSymbol = 17;
constexpr qreal compactRowSymbol = 26;
constexpr qreal compactIconSpacing = Spacing::small;
constexpr qreal compactRowSpacing = Spacing::xLarge;
constexpr qreal emptySymbol = 18;
constexpr qreal missingSymbol = 24;
constexpr qreal missingSpacing = Spacing::small;
constexpr qreal tallSymbol = 22;
constexpr qreal tallSpacing = Spacing::small;
constexpr qreal tallPadding = Spacing::medium;
constexpr qreal skySymbol = 15;
constexpr qreal skySymbolGap = Spacing::tiny;
constexpr qreal skySpacing = Spacing::hairline;
constexpr QMarginsF smallPadding(12, 10, 12, 10);
constexpr QMarginsF mediumPadding(12, 7, 12, 7);
constexpr qreal mediumGap = Spacing::large;
constexpr qreal hourSymbol = 14;
constexpr qreal hourSymbolHeight = 16;
constexpr qreal hourSpacing = Spacing::xSmall;
constexpr qreal dividerWidth = 1;
constexpr qreal dividerInset = Spacing::xLarge;
constexpr QMarginsF daysPadding(12, 9, 12, 9);
constexpr qreal daySpacing = Spacing::medium;
// The least width of the weekday column; days widens it for longer names.
constexpr qreal dayLabelWidth = 22;
constexpr qreal daySymbol = 12;
constexpr qreal daySymbolWidth = 20;
constexpr qreal dayFigureWidth = 26;
constexpr qreal barHeight = 4;

constexpr Qt::Alignment leading = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment trailing = Qt::AlignRight | Qt::AlignVCenter;

// The side of the square box a symbol of this point size takes, used to reserve its place in a
// layout.
qreal side(qreal points) { return SymbolStyle(points).side(); }

// Collects the marks of one face, measuring its texts on the device.
class Face {
public:
    // Keeps only a reference, so the device has to live as long as the face.
    explicit Face(const QPaintDevice& device) : m_device(device) {}

    // Moves the list out, so it is the last call made on a face.
    QList<WeatherMark> take() { return std::move(m_marks); }

    void compact(bool icon, const std::optional<WeatherReading>& reading, const QString& placeholder,
                 const QRectF& area);
    void missing(const QString& placeholder, const QRectF& area);
    void tall(const WeatherReading& reading, const QRectF& area);
    void small(const WeatherReading& reading, const QRectF& area);
    void medium(const WeatherReading& reading, int hourCount, const QRectF& area);
    void wide(const WeatherReading& reading, const QRectF& area);

private:
    qreal line(const TextStyle& style) const { return style.lineHeight(m_device); }
    qreal width(const TextStyle& style, const QString& text) const { return style.lineWidth(text, m_device); }
    void text(const QRectF& frame, const QString& text, const TextStyle& style, const QColor& color,
              Qt::Alignment alignment = Qt::AlignCenter) {
        m_marks << WeatherMark::text(frame, text, style, color, alignment);
    }
    // The name chooses the symbol's colour as well as its picture.
    void weatherSymbol(const QRectF& frame, const QString& name, qreal points) {
        m_marks << WeatherMark::symbol(frame, name, points, WeatherInk::symbol(name));
    }

    void now(const WeatherReading& reading, const TextStyle& degreesStyle, const QRectF& frame);
    // Measures what sky will draw, so that callers can place the block before drawing it.
    QSizeF skySize(const WeatherReading& reading) const;
    void sky(const WeatherReading& reading, Qt::Alignment alignment, const QRectF& frame);
    qreal hoursHeight() const;
    void hours(const WeatherReading& reading, int count, const QRectF& frame);
    void days(const WeatherReading& reading, const QRectF& frame);

    const QPaintDevice& m_device;
    QList<WeatherMark> m_marks;
};

// The symbol beside the temperature (and the place, on one row), centred
// in the tile; without weather a faint cloud, and on one row the
// placeholder beside it.
void Face::compact(bool icon, const std::optional<WeatherReading>& reading, const QString& placeholder,
                   const QRectF& area) {
    const QPointF centre = area.center();
    // The flat sizes deal with a missing reading here and do not go through missing.
    if (!reading) {
        const qreal cloud = side(emptySymbol);
        const qreal room = std::max<qreal>(0, area.width() - cloud - compactRowSpacing);
        // The text gets its own width, rounded up, or whatever the cloud and the gap leave of the
        // row if that is less. The icon shows no text and counts none.
        const qreal textWidth = icon ? 0 : std::min(std::ceil(width(compactPlaceholder, placeholder)), room);
        const qreal rowWidth = icon ? cloud : cloud + compactRowSpacing + textWidth;
        // The left edge stays inside the area even when the row is wider than it; the excess then
        // runs out to the right only.
        const qreal left = area.left() + std::max<qreal>(0, (area.width() - rowWidth) / 2);
        m_marks << WeatherMark::symbol(QRectF(left, centre.y() - cloud / 2, cloud, cloud), SymbolName("cloud.sun"),
                                       emptySymbol, WeatherInk::faint());
        if (!icon) {
            // A placeholder too long for the row takes a second line.
            const qreal height =
                compactPlaceholder.wrappedSize(placeholder, textWidth, m_device, compactPlaceholderLines).height();
            // The frame has the height of the wrapped text and is itself centred on the row, so
            // the text can start at its top and still sit level with the cloud, on one line or
            // two.
            m_marks << WeatherMark::wrapped(
                QRectF(left + cloud + compactRowSpacing, centre.y() - height / 2, textWidth, height), placeholder,
                compactPlaceholder, WeatherInk::secondary(), Qt::AlignLeft | Qt::AlignTop, compactPlaceholderLines);
        }
        return;
    }
    const qreal points = icon ? compactIconSymbol : compactRowSymbol;
    const qreal symbolSide = side(points);
    const qreal spacing = icon ? compactIconSpacing : compactRowSpacing;
    const TextStyle& degreesStyle = icon ? compactIconDegrees : compactRowDegrees;
    const QString shown = WeatherFaces::degrees(reading->temperature);
    qreal columnWidth = width(degreesStyle, shown);
    qreal columnHeight = line(degreesStyle);
    if (!icon) {
        // The row shows the place below the degrees, so the column must fit the wider of the two
        // and be tall enough for both.
        columnWidth = std::max(columnWidth, width(compactPlace, reading->place));
        columnHeight += line(compactPlace);
    }
    // The symbol keeps its size; a long place name is held to the width that remains beside it.
    columnWidth = std::min(columnWidth, std::max<qreal>(0, area.width() - symbolSide - spacing));
    const qreal left = area.left() + std::max<qreal>(0, (area.width() - symbolSide - spacing - columnWidth) / 2);
    weatherSymbol(QRectF(left, centre.y() - symbolSide / 2, symbolSide, symbolSide), reading->symbol, points);
    const qreal x = left + symbolSide + spacing;
    // Half the column's height above the centre, so that the lines together are level with the
    // symbol.
    const qreal top = centre.y() - columnHeight / 2;
    text(QRectF(x, top, columnWidth, line(degreesStyle)), shown, degreesStyle, WeatherInk::primary(), leading);
    if (!icon)
        text(QRectF(x, top + line(degreesStyle), columnWidth, line(compactPlace)), reading->place, compactPlace,
             WeatherInk::secondary(), leading);
}

// A faint cloud over the placeholder, centred.
void Face::missing(const QString& placeholder, const QRectF& area) {
    const qreal cloud = side(missingSymbol);
    // Cloud, gap and text line are measured together first, so the pair is centred and not just
    // the cloud.
    const qreal height = cloud + missingSpacing + line(missingPlaceholder);
    const qreal top = area.center().y() - height / 2;
    m_marks << WeatherMark::symbol(QRectF(area.center().x() - cloud / 2, top, cloud, cloud), SymbolName("cloud.sun"),
                                   missingSymbol, WeatherInk::faint());
    text(QRectF(area.left(), top + cloud + missingSpacing, area.width(), line(missingPlaceholder)), placeholder,
         missingPlaceholder, WeatherInk::secondary());
}

// Symbol, temperature and, when both are known, the high over the low,
// centred in a column.
void Face::tall(const WeatherReading& reading, const QRectF& area) {
    const QRectF inner = area.adjusted(tallPadding, tallPadding, -tallPadding, -tallPadding);
    // High and low appear together or not at all. This one flag governs both the measured height
    // and the drawing below, which keeps the block centred in either case.
    const bool extremes = reading.high && reading.low;
    const qreal symbolSide = side(tallSymbol);
    qreal height = symbolSide + tallSpacing + line(tallDegrees);
    if (extremes)
        height += tallSpacing + 2 * line(tallHighLow);
    qreal y = inner.center().y() - height / 2;
    weatherSymbol(QRectF(inner.center().x() - symbolSide / 2, y, symbolSide, symbolSide), reading.symbol, tallSymbol);
    y += symbolSide + tallSpacing;
    text(QRectF(inner.left(), y, inner.width(), line(tallDegrees)), WeatherFaces::degrees(reading.temperature),
         tallDegrees, WeatherInk::primary());
    if (!extremes)
        return;
    y += line(tallDegrees) + tallSpacing;
    // Both optionals are known to hold a value here, because the method has returned otherwise.
    text(QRectF(inner.left(), y, inner.width(), line(tallHighLow)), L("H: %lld°", qint64(*reading.high)),
         tallHighLow, WeatherInk::secondary());
    y += line(tallHighLow);
    text(QRectF(inner.left(), y, inner.width(), line(tallHighLow)), L("T: %lld°", qint64(*reading.low)), tallHighLow,
         WeatherInk::secondary());
}

// The place over the temperature, from the frame's top left.
void Face::now(const WeatherReading& reading, const TextStyle& degreesStyle, const QRectF& frame) {
    // Uses the frame's left, top and width but not its height; medium relies on that and passes a
    // height of zero.
    text(QRectF(frame.left(), frame.top(), frame.width(), line(nowPlace)), reading.place, nowPlace,
         WeatherInk::primary(), leading);
    text(QRectF(frame.left(), frame.top() + line(nowPlace), frame.width(), line(degreesStyle)),
         WeatherFaces::degrees(reading.temperature), degreesStyle, WeatherInk::primary(), leading);
}

QSizeF Face::skySize(const WeatherReading& reading) const {
    const qreal symbolSide = side(skySymbol);
    // The block is as wide as its widest line, and the symbol counts as one of them.
    qreal widest = std::max(symbolSide, width(skyCondition, reading.condition));
    // These terms must match the steps sky takes downward. A line or gap added in one place only
    // would shift the block off the bottom edge in small.
    qreal height = symbolSide + skySymbolGap + skySpacing + line(skyCondition);
    // The third line counts only when there is a high and a low, the same test that sky makes.
    if (const std::optional<QString> extremes = WeatherFaces::highLow(reading)) {
        widest = std::max(widest, width(skyHighLow, *extremes));
        height += skySpacing + line(skyHighLow);
    }
    return {widest, height};
}

// The symbol, the condition and the high and low, one under the other,
// against the frame's leading or trailing edge.
void Face::sky(const WeatherReading& reading, Qt::Alignment alignment, const QRectF& frame) {
    // Decides both the symbol's side and the alignment of the lines, so they keep to the same
    // edge.
    const bool right = alignment.testFlag(Qt::AlignRight);
    const Qt::Alignment lines = right ? trailing : leading;
    const qreal symbolSide = side(skySymbol);
    const qreal symbolLeft = right ? frame.right() - symbolSide : frame.left();
    weatherSymbol(QRectF(symbolLeft, frame.top(), symbolSide, symbolSide), reading.symbol, skySymbol);
    // Below the symbol come two gaps, its own and the one between lines, as skySize counts them.
    qreal y = frame.top() + symbolSide + skySymbolGap + skySpacing;
    text(QRectF(frame.left(), y, frame.width(), line(skyCondition)), reading.condition, skyCondition,
         WeatherInk::primary(), lines);
    if (const std::optional<QString> extremes = WeatherFaces::highLow(reading)) {
        y += line(skyCondition) + skySpacing;
        text(QRectF(frame.left(), y, frame.width(), line(skyHighLow)), *extremes, skyHighLow, WeatherInk::primary(),
             lines);
    }
}

// The weather now at the top left, the condition at the bottom left.
void Face::small(const WeatherReading& reading, const QRectF& area) {
    const QRectF inner = area.marginsRemoved(smallPadding);
    now(reading, smallNowDegrees, inner);
    // Only the height is used, to set the block against the bottom edge. The lines get the full
    // inner width, so a long condition has all the room there is.
    const QSizeF skyRoom = skySize(reading);
    sky(reading, Qt::AlignLeft, QRectF(inner.left(), inner.bottom() - skyRoom.height(), inner.width(), skyRoom.height()));
}

// The weather now at the top left, the condition at the top right, and the
// coming hours along the bottom.
void Face::medium(const WeatherReading& reading, int hourCount, const QRectF& area) {
    const QSizeF skyRoom = skySize(reading);
    // The condition may take at most half the width, so that a long one does not push out the
    // place and temperature: at 300 points a text of 180 gets 150.
    const qreal skyWidth = std::min(skyRoom.width(), area.width() / 2);
    // The frame gets what the condition and the gap leave, and not less than zero. Its height can
    // be zero because now does not read it.
    now(reading, mediumNowDegrees, QRectF(area.left(), area.top(), std::max<qreal>(0, area.width() - skyWidth - mediumGap), 0));
    sky(reading, Qt::AlignRight, QRectF(area.right() - skyWidth, area.top(), skyWidth, skyRoom.height()));
    // Measured first, so that the row can stand on the area's bottom edge.
    const qreal height = hoursHeight();
    hours(reading, hourCount, QRectF(area.left(), area.bottom() - height, area.width(), height));
}

qreal Face::hoursHeight() const {
    // Must add up the same lines and gaps that hours steps through, or the last line would miss
    // the bottom edge.
    return line(hourLabel) + hourSpacing + hourSymbolHeight + hourSpacing + line(hourDegrees);
}

// The first `count` coming hours sharing the row equally: the hour, its
// symbol and its temperature in each.
void Face::hours(const WeatherReading& reading, int count, const QRectF& frame) {
    // Fewer hours than asked for are simply all taken, and the cells are divided by the number
    // really there: four hours on 240 points get 60 each.
    const QList<WeatherHour> shown = reading.hours.mid(0, count);
    // Nothing is drawn without hours, which also keeps the division below from dividing by zero.
    if (shown.isEmpty())
        return;
    const qreal cell = frame.width() / qreal(shown.size());
    qreal x = frame.left();
    for (const WeatherHour& hour : shown) {
        qreal y = frame.top();
        text(QRectF(x, y, cell, line(hourLabel)), hour.label, hourLabel, WeatherInk::secondary());
        y += line(hourLabel) + hourSpacing;
        // The symbol's frame has a fixed height whatever its picture, so the temperatures below
        // stay on one line across the row.
        weatherSymbol(QRectF(x, y, cell, hourSymbolHeight), hour.symbol, hourSymbol);
        y += hourSymbolHeight + hourSpacing;
        text(QRectF(x, y, cell, line(hourDegrees)), WeatherFaces::degrees(hour.temperature), hourDegrees,
             WeatherInk::primary());
        x += cell;
    }
}

// The hours on the left half, a thin line, the days on the right half.
void Face::wide(const WeatherReading& reading, const QRectF& area) {
    // The dividing line is taken off before halving, so both halves are equal: 321 points give
    // 160, 1 and 160.
    const qreal half = std::max<qreal>(0, (area.width() - dividerWidth) / 2);
    // The padding is removed here because medium fills the area it is given, unlike small, which
    // takes off its own.
    medium(reading, WeatherFaces::kWideHours,
           QRectF(area.left(), area.top(), half, area.height()).marginsRemoved(mediumPadding));
    m_marks << WeatherMark::fill(QRectF(area.left() + half, area.top() + dividerInset, dividerWidth,
                                        std::max<qreal>(0, area.height() - 2 * dividerInset)),
                                 WeatherInk::divider());
    // Starts behind the dividing line and has the same width as the left half before padding.
    days(reading, QRectF(area.left() + half + dividerWidth, area.top(), half, area.height()).marginsRemoved(daysPadding));
}

// The first five days, a row each sharing the height: weekday, symbol, low,
// the day's span on the range of all shown days, high.
void Face::days(const WeatherReading& reading, const QRectF& frame) {
    const QList<WeatherDay> shown = reading.days.mid(0, WeatherFaces::kDays);
    // Leaves before the row height is divided by the number of days, and before a range is built
    // from an empty list.
    if (shown.isEmpty())
        return;
    // Built from the shown days only, so a day beyond them does not shorten the visible bars.
    const WeatherRange range(shown);
    const qreal rowHeight = frame.height() / qreal(shown.size());
    // Weekday names longer than two letters widen their column rather than
    // being cut to "…"; the bars give up the room, up to a quarter of the row.
    qreal labelWidth = dayLabelWidth;
    // One width for all rows, taken from the widest name, so that the columns behind it line up.
    for (const WeatherDay& day : shown)
        labelWidth = std::max(labelWidth, std::ceil(width(dayLabel, day.label)));
    // The cap is a quarter of the row but not less than the usual 22: a row of 200 permits 50,
    // while one of 80 would permit 20 and so keeps 22.
    labelWidth = std::min(labelWidth, std::max(dayLabelWidth, frame.width() / 4));
    // Everything except the bar: name, symbol, two figures and the four gaps between five columns.
    // With the usual name column that is 22 + 20 + 52 = 94 points plus the gaps.
    const qreal fixed = labelWidth + daySymbolWidth + 2 * dayFigureWidth + 4 * daySpacing;
    // The bar takes what is left, and shrinks to nothing rather than below zero in a narrow frame.
    const qreal track = std::max<qreal>(0, frame.width() - fixed);
    qreal top = frame.top();
    for (const WeatherDay& day : shown) {
        const qreal middle = top + rowHeight / 2;
        const qreal height = line(dayLabel);
        // Puts each text of a row on the row's middle line. One height serves all three styles, as
        // they share the same role.
        const auto cell = [&](qreal x, qreal cellWidth) {
            return QRectF(x, middle - height / 2, cellWidth, height);
        };
        qreal x = frame.left();
        text(cell(x, labelWidth), day.label, dayLabel, WeatherInk::primary(), leading);
        x += labelWidth + daySpacing;
        // Takes the full row height instead of the text cell, so the symbol is not bound to the
        // height of a line.
        weatherSymbol(QRectF(x, top, daySymbolWidth, rowHeight), day.symbol, daySymbol);
        x += daySymbolWidth + daySpacing;
        text(cell(x, dayFigureWidth), WeatherFaces::degrees(day.low), dayLow, WeatherInk::secondary(), trailing);
        x += dayFigureWidth + daySpacing;
        const QRectF bar(x, middle - barHeight / 2, track, barHeight);
        m_marks << WeatherMark::capsule(bar, WeatherInk::track());
        // The span is measured from the start of the track, so x is added when it is placed. It is
        // appended after the track because it has to lie on top of it.
        const WeatherRange::Bar span = range.bar(day.low, day.high, track);
        m_marks << WeatherMark::capsule(QRectF(x + span.start, bar.top(), span.length, barHeight), WeatherInk::span());
        x += track + daySpacing;
        text(cell(x, dayFigureWidth), WeatherFaces::degrees(day.high), dayHigh, WeatherInk::primary(), trailing);
        top += rowHeight;
    }
}

}  // namespace

QList<WeatherMark> WeatherFaces::marks(WidgetSize size, const std::optional<WeatherReading>& reading,
                                       const QString& placeholder, const QRectF& area, const QPaintDevice& device) {
    Face face(device);
    // Comes before the test for a missing reading, since compact has its own way of showing one.
    if (isFlat(size)) {
        face.compact(size == WidgetSize::Icon, reading, placeholder, area);
        return face.take();
    }
    // From here on a reading exists, so the layouts below take it by reference and need no test of
    // their own.
    if (!reading) {
        face.missing(placeholder, area);
        return face.take();
    }
    switch (size) {
    case WidgetSize::TallHalf: face.tall(*reading, area); break;
    case WidgetSize::LargeMedium: face.medium(*reading, kMediumHours, area.marginsRemoved(mediumPadding)); break;
    case WidgetSize::WideLarge: face.wide(*reading, area); break;
    // A large tile draws the small face, only larger.
    default: face.small(*reading, area); break;
    }
    return face.take();
}

std::optional<QString> WeatherFaces::highLow(const WeatherReading& reading) {
    // One value without the other gives nothing at all, and the callers then leave the line and
    // its height out. With 21 and 12 the text is "H: 21° T: 12°".
    if (!reading.high || !reading.low)
        return std::nullopt;
    return QStringLiteral("H: %1° T: %2°").arg(*reading.high).arg(*reading.low);
}

QStringList WeatherFaces::daySpeech(const WeatherReading& reading) {
    QStringList spoken;
    // Limited to the same number of days as the drawn rows, so what is spoken matches what is
    // seen.
    for (const WeatherDay& day : reading.days.mid(0, kDays))
        spoken << L("%@: %lld bis %lld Grad", day.label, qint64(day.low), qint64(day.high));
    return spoken;
}

// The placeholder stands for a 64-bit number, so the int is widened to fit it.
QString WeatherFaces::degrees(int temperature) { return L("%lld°", qint64(temperature)); }

}  // namespace kelto
