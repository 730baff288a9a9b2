#pragma once

#include "ui/kit/Spacing.h"
#include "ui/kit/TextStyle.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;
class QPaintDevice;

namespace kelto {

// One line of a reading beside the notch: symbols, texts and dots side by
// side, 3 points apart, vertically centred. Too wide for its frame, the
// whole line first shrinks to 60 %, then its last text is cut.
class SlotRow {
public:
    static constexpr qreal spacing = Spacing::xSmall;
    static constexpr qreal minimumScale = 0.6;

    SlotRow& symbol(const QString& name, qreal points, const QColor& color);
    SlotRow& text(const QString& text, const TextStyle& style, const QColor& color);
    SlotRow& dot(qreal diameter, const QColor& color);

    bool isEmpty() const { return m_items.isEmpty(); }
    // What the row says: its texts, one blank apart; and the colour of its
    // first item (invalid for an empty row).
    QString words() const;
    QColor leadingColor() const { return m_items.isEmpty() ? QColor() : m_items.first().color; }
    // The size at full scale.
    QSizeF idealSize(const QPaintDevice& device) const;
    // Draws the row centred in `frame`.
    void draw(QPainter& painter, const QRectF& frame) const;
    // Draws the row, or the sign `emptySymbol` (see drawEmpty) when it holds
    // nothing.
    void drawOrEmpty(QPainter& painter, const QRectF& frame, const QString& emptySymbol, const QColor& ink) const;
    // The whole-pixel size of the row, or of the empty sign when it holds
    // nothing.
    QSize hint(const QPaintDevice& device) const;

    // Draws the sign of a reading with nothing to show: `name` at 10 points
    // in `ink` at 30 %, centred in `frame`.
    static void drawEmpty(QPainter& painter, const QRectF& frame, const QString& name, const QColor& ink);
    static QSizeF emptySize();

private:
    enum class Kind { Symbol, Text, Dot };
    struct Item {
        Kind kind;
        QString content;
        TextStyle style;
        QColor color;
    };

    qreal itemWidth(const Item& item, const QPaintDevice& device, qreal scale) const;

    QList<Item> m_items;
};

// `color` with its alpha multiplied by `opacity`.
QColor slotInk(const QColor& color, qreal opacity);

}  // namespace kelto
