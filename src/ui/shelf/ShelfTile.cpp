/*
 * Draws grid cells from the values passed in and keeps no state between calls. Each cell is a
 * vertical stack of picture box and two-line name with padding around them, and items and
 * placeholders share that layout, so a tile does not jump when its file arrives. Names are first
 * made one line, then wrapped and, if needed, shortened before they are painted.
 */
#include "ui/shelf/ShelfTile.h"

#include "core/WorkLog.h"
#include "ui/kit/Ink.h"
#include "ui/kit/Radius.h"
#include "ui/kit/Spacing.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TextRole.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace kelto::ShelfTile {

namespace {

constexpr qreal tileTopPadding = Spacing::smallPlus;
constexpr qreal tileBottomPadding = Spacing::small;
constexpr qreal tileSidePadding = Spacing::medium;
constexpr qreal tileStackSpacing = Spacing::small;
constexpr qreal tileNameHeight = 24;
constexpr qreal tilePlateRadius = Radius::card;
constexpr qreal tilePlateInset = Spacing::xSmall;
constexpr qreal tileSpinnerSide = 16;
constexpr TextStyle tileNameStyle = TextRole::label;
constexpr TextStyle tileButtonStyle = TextRole::title2;

// Adds up the same parts as the tile height does, down to the name. A change to the stack must be
// made in both, or the name leaves its tile.
QRectF tileNameFrame(const QRectF& frame, ShelfTileSize size) {
    const qreal top = frame.top() + tileTopPadding + ShelfTileGeometry::thumbBox(size).height() + tileStackSpacing;
    return QRectF(frame.left() + tileSidePadding, top, frame.width() - 2 * tileSidePadding, tileNameHeight);
}

void tilePaintName(QPainter& painter, const QRectF& frame, const QString& name, const QColor& ink) {
    const QStringList lines = nameLines(name, frame.width(), *painter.device());
    // The line height is half the frame whatever the number of lines: 24 gives two rows of 12, and
    // a single line sits in the upper row.
    const qreal line = frame.height() / 2;
    for (qsizetype index = 0; index < lines.size(); ++index)
        tileNameStyle.drawLine(painter, QRectF(frame.left(), frame.top() + index * line, frame.width(), line),
                           lines.at(index), ink);
}

// Works on its own copy and replaces one character by one space, so a carriage return with a line
// feed becomes two spaces.
QString tileOneLine(QString text) {
    for (QChar& character : text)
        if (character == u'\n' || character == u'\r' || character == u'\t' || character.category() == QChar::Other_Control)
            character = u' ';
    return text;
}

QStringList tileWrapped(const QString& text, const QFont& font, qreal width) {
    QTextLayout layout(text, font);
    QTextOption option;
    // Breaks between words where possible, but also inside a word, so a long name without spaces
    // stays within the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width must be set before the line's length is read, since it decides how much text
        // the line takes. Trimming removes the space left at a break.
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

qreal height(ShelfTileSize size) {
    return tileTopPadding + ShelfTileGeometry::thumbBox(size).height() + tileStackSpacing + tileNameHeight + tileBottomPadding;
}

qreal plateOpacity(bool selected, bool hovering) {
    return selected ? 0.26 : hovering ? 0.18 : 0;
}

QStringList nameLines(const QString& name, qreal width, const QPaintDevice& device) {
    const QString text = tileOneLine(name);
    const QFont font = tileNameStyle.font(device);
    if (width <= 0)
        return {};
    QStringList lines = tileWrapped(text, font, width);
    if (lines.size() <= 2)
        return lines;
    // Too long for two lines: cut in the middle until it fits.
    const QFontMetricsF metrics(font);
    // Text as long as two full lines may still need three, because word breaks leave gaps at line
    // ends. So the budget shrinks in steps: for a width of 80 it runs 160, 150 and so on down to
    // 50, and the first result that fits in two lines is used.
    for (qreal budget = 2 * width; budget > width / 2; budget -= width / 8) {
        lines = tileWrapped(metrics.elidedText(text, Qt::ElideMiddle, budget), font, width);
        if (lines.size() <= 2)
            return lines;
    }
    // If no budget worked, the name is cut to a single line.
    return {metrics.elidedText(text, Qt::ElideMiddle, width)};
}

void paintItem(QPainter& painter, const QRectF& frame, ShelfTileSize size, const QString& name, const QImage& image,
               bool selected, bool hovering) {
    WorkLog::note(QStringLiteral("Ablage: Kachel neu gezeichnet"));
    const qreal plate = plateOpacity(selected, hovering);
    // An opacity of 0, neither selected nor hovered, skips the plate altogether.
    if (plate > 0) {
        QPainterPath path;
        path.addRoundedRect(frame.adjusted(tilePlateInset, 0, -tilePlateInset, 0), tilePlateRadius, tilePlateRadius);
        painter.fillPath(path, Ink::white(plate));
    }
    const QRectF box = ShelfTileGeometry::thumbFrame(frame, size);
    if (!image.isNull()) {
        // Fits the picture into the box without distortion, enlarging small ones too: 128 by 64 in
        // a box of 60 by 60 becomes 60 by 30, centred with 15 free above and below.
        const QSizeF picture = QSizeF(image.size() / image.devicePixelRatio()).scaled(box.size(), Qt::KeepAspectRatio);
        const QRectF target(box.center().x() - picture.width() / 2, box.center().y() - picture.height() / 2,
                            picture.width(), picture.height());
        const qreal radius = ShelfTileGeometry::thumbRadius(size);
        // Saved and restored around the picture so that the rounded clip does not cut off the name
        // drawn below it.
        painter.save();
        QPainterPath clip;
        clip.addRoundedRect(target, radius, radius);
        painter.setClipPath(clip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    }
    tilePaintName(painter, tileNameFrame(frame, size), name, Ink::primary(selected ? 0.95 : 0.6));
}

void paintPending(QPainter& painter, const QRectF& frame, ShelfTileSize size, const QString& name, qreal turn) {
    const QRectF box = ShelfTileGeometry::thumbFrame(frame, size);
    const QRectF spinner(box.center().x() - tileSpinnerSide / 2, box.center().y() - tileSpinnerSide / 2, tileSpinnerSide,
                         tileSpinnerSide);
    painter.save();
    painter.setPen(QPen(Ink::white(0.2), 2));
    painter.drawEllipse(spinner);
    painter.setPen(QPen(Ink::white(0.8), 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. The minus sign
    // turns the spinner clockwise: a turn of 0.25 starts the arc at -1440, a quarter further on,
    // and its length stays a quarter circle.
    painter.drawArc(spinner, int(-turn * 360 * 16), 90 * 16);
    painter.restore();
    tilePaintName(painter, tileNameFrame(frame, size), name, Ink::primary(0.55));
}

void paintButtons(QPainter& painter, const QRectF& frame, ShelfTileSize size, bool selected) {
    const QRectF remove = ShelfTileGeometry::removeSpot(frame, size);
    const QRectF check = ShelfTileGeometry::checkSpot(frame, size);
    // Both symbols are sized from the text style and centred on their discs, so they do not grow
    // with the spots.
    const qreal glyph = tileButtonStyle.points() * 0.8;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink::white(0.9));
    painter.drawEllipse(remove);
    SymbolFont::draw(painter, QRectF(remove.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)),
                     QStringLiteral("trash"), Ink::black(0.8));
    // The disc under the check mark carries the selection: blue when selected, dark otherwise. It
    // is painted before its symbol, which would else be covered.
    painter.setBrush(selected ? Ink::blue() : Ink::black(0.7));
    painter.drawEllipse(check);
    SymbolFont::draw(painter, QRectF(check.center() - QPointF(glyph / 2, glyph / 2), QSizeF(glyph, glyph)),
                     QStringLiteral("checkmark"), Ink::white(1));
    painter.restore();
}

}  // namespace kelto::ShelfTile
