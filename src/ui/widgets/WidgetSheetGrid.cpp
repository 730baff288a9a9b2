/*
 * Lays out and paints a table of widget kinds against sizes. The constructor runs layOut once,
 * which measures the texts, makes a hidden view for each cell and records the cell frames, the row
 * names and the total size; painting and nameFrame only read these records. Each paint renders the
 * views afresh and asks the offers again for outline, opacity and caption, so a change of the
 * offers shows at the next paint while the positions stay as they are.
 */
#include "ui/widgets/WidgetSheetGrid.h"

#include "core/Localization.h"
#include "model/pages/WidgetFrame.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/TextRole.h"
#include "ui/kit/TextStyle.h"
#include "ui/kit/TileShape.h"
#include "ui/widgets/WidgetContent.h"

#include <QPainter>

#include <cmath>

namespace kelto {

namespace {

constexpr qreal sheetPadding = Spacing::page;
constexpr qreal sheetRowSpacing = Spacing::gridUnit;
constexpr qreal sheetColumnSpacing = Spacing::page;
// The least width of the names' column; it grows to the widest word.
constexpr qreal sheetNameWidth = 90;
constexpr qreal sheetCaptionSpacing = Spacing::small;
constexpr qreal sheetFrameRadius = Radius::small;
constexpr qreal sheetFadedOpacity = 0.35;
constexpr TextStyle sheetNameStyle = TextRole::headline.withWeight(QFont::DemiBold);
constexpr TextStyle sheetCaptionStyle = TextRole::footnote;

qreal lineHeight(const TextStyle& style, const QPaintDevice& device) { return std::ceil(style.lineHeight(device)); }

// Names longer than their column wrap onto further lines; a word is never
// cut, so the column is at least as wide as the widest word of any name.
qreal nameColumnWidth(const QPaintDevice& device) {
    // Starts from the least width and grows to the widest single word, rounded up: if the widest
    // word measures 104.3, the column becomes 105 wide.
    qreal width = sheetNameWidth;
    for (const NotchWidget widget : allCases<NotchWidget>())
        for (const QString& word : label(widget).split(u' ', Qt::SkipEmptyParts))
            width = std::max(width, std::ceil(sheetNameStyle.lineWidth(word, device)));
    return width;
}

qreal wrappedHeight(const QString& text, qreal width, const QPaintDevice& device) {
    return std::ceil(sheetNameStyle.wrappedSize(text, width, device).height());
}

}  // namespace

WidgetSheetGrid::WidgetSheetGrid(const WidgetContexts& contexts, const WidgetOffers& offers, QWidget* parent)
    : QWidget(parent), m_contexts(contexts), m_offers(offers) {
    // layOut sets m_size, which is an invalid size until then, so the resize has to come after it.
    layOut();
    resize(m_size);
}

QSize WidgetSheetGrid::sizeHint() const { return m_size; }

QRectF WidgetSheetGrid::nameFrame(NotchWidget widget) const {
    // layOut appends the row names in the order of allCases, so a kind's index there is also its
    // row. An index outside the recorded rows gives an empty rectangle.
    const qsizetype row = allCases<NotchWidget>().indexOf(widget);
    return row >= 0 && row < m_rowNames.size() ? m_rowNames[row].second : QRectF();
}

// Rows top down under the header; within a row the sizes left to right,
// aligned at the top.
void WidgetSheetGrid::layOut() {
    const qreal captionHeight = lineHeight(sheetCaptionStyle, *this);
    // The header is as high as the tallest size name wrapped to its own column, which lets
    // paintHeader centre all of them in one band.
    qreal headerHeight = 0;
    for (const WidgetSize size : allCases<WidgetSize>())
        headerHeight = std::max(headerHeight, wrappedHeight(label(size), WidgetFrame::width(size), *this));
    m_headerHeight = headerHeight;
    m_nameWidth = nameColumnWidth(*this);
    qreal top = sheetPadding + headerHeight + sheetRowSpacing;
    qreal right = 0;
    for (const NotchWidget widget : allCases<NotchWidget>()) {
        qreal left = sheetPadding + m_nameWidth + sheetColumnSpacing;
        // The row starts at the height of its wrapped name and the cells can only raise it, so a
        // long name pushes the next row down too. The name's own frame is recorded before that and
        // keeps the bare text height.
        qreal rowHeight = wrappedHeight(label(widget), m_nameWidth, *this);
        m_rowNames.append({label(widget), QRectF(sheetPadding, top, m_nameWidth, rowHeight)});
        for (const WidgetSize size : allCases<WidgetSize>()) {
            const QRectF frame(QPointF(left, top), WidgetFrame::size(widget, size));
            QWidget* view = WidgetContent::make(widget, size, m_contexts, this);
            // A hidden child is left out when Qt paints the grid's children, so the view appears
            // only where paintCell renders it, with the fade and the outline of its cell.
            view->hide();
            view->resize(frame.size().toSize());
            m_cells.append({widget, size, frame, view});
            rowHeight = std::max(rowHeight, frame.height() + sheetCaptionSpacing + captionHeight);
            left = frame.right() + sheetColumnSpacing;
        }
        // left already stands one column gap past the last cell, so the gap is taken off again:
        // after a last frame ending at 500, right becomes 500.
        right = std::max(right, left - sheetColumnSpacing);
        top += rowHeight + sheetRowSpacing;
    }
    // After the last row, top still holds a row gap that nothing follows; it is replaced by the
    // padding. Both sides are rounded up so that no fraction of a point is cut off at the edge.
    m_size = QSize(int(std::ceil(right + sheetPadding)), int(std::ceil(top - sheetRowSpacing + sheetPadding)));
}

void WidgetSheetGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A render with DrawChildren alone draws no window background, so the sheet paints its black
    // ground itself.
    painter.fillRect(rect(), Ink::black());
    paintHeader(painter);
    for (const auto& [name, frame] : std::as_const(m_rowNames))
        sheetNameStyle.drawWrapped(painter, frame, name, Ink::white(1), Qt::AlignLeft | Qt::AlignTop);
    for (const Cell& cell : std::as_const(m_cells))
        paintCell(painter, cell);
}

void WidgetSheetGrid::paintHeader(QPainter& painter) const {
    // Walks the columns with the same start and the same gap as layOut; a change to either has to
    // be made in both places, or the headings no longer stand over their cells.
    qreal left = sheetPadding + m_nameWidth + sheetColumnSpacing;
    for (const WidgetSize size : allCases<WidgetSize>()) {
        const qreal width = WidgetFrame::width(size);
        sheetNameStyle.drawWrapped(painter, QRectF(left, sheetPadding, width, m_headerHeight), label(size),
                                   Ink::white(1), Qt::AlignLeft | Qt::AlignVCenter);
        left += width + sheetColumnSpacing;
    }
}

// The view drawn into a picture of its frame (so it is clipped to it and
// can be faded as a whole), the outline over it and the caption below.
void WidgetSheetGrid::paintCell(QPainter& painter, const Cell& cell) const {
    const bool offered = m_offers.includes(cell.widget, cell.size);
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Sized in device pixels: at a ratio of 2 a frame of 100 by 50 gets an image of 200 by 100,
    // which still measures 100 by 50 in points for the render below.
    QImage picture((cell.frame.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    cell.view->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);

    painter.save();
    painter.setOpacity(offered ? 1 : sheetFadedOpacity);
    painter.drawImage(cell.frame, picture);
    QPen outline(Ink::white(offered ? 0.35 : 0.12), 1);
    if (!offered)
        outline.setDashPattern({3, 3});
    painter.setPen(outline);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(TileShape::rounded(sheetFrameRadius).path(cell.frame, 0.5));
    // Restored before the caption is drawn, so the fade covers the view and its outline but not
    // the caption, and no pen or opacity carries over to the next cell.
    painter.restore();

    // Uses the same gap and line height that layOut added below the frame, so the caption stays
    // inside the room its row reserved.
    const QRectF caption(cell.frame.left(), cell.frame.bottom() + sheetCaptionSpacing, cell.frame.width(),
                         lineHeight(sheetCaptionStyle, *this));
    if (!offered)
        sheetCaptionStyle.drawLine(painter, caption, L("—"), Ink::white(0.4), Qt::AlignLeft | Qt::AlignVCenter);
    else
        sheetCaptionStyle.drawLine(painter, caption,
                                   cell.size == m_offers.defaultSize(cell.widget) ? L("✓ Standard") : L("✓"),
                                   Ink::green(), Qt::AlignLeft | Qt::AlignVCenter);
}

}  // namespace kelto
