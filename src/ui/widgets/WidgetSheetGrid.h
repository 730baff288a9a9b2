#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetOffers.h"
#include "model/pages/WidgetSize.h"
#include "ui/widgets/WidgetContexts.h"

#include <QList>
#include <QWidget>

namespace kelto {

// The widget sheet's picture: a row per widget kind with its view at every
// size, each in the frame the page gives that size, outlined solid where
// the kind offers the size and dashed and faded where it does not, with a
// caption below marking the offered sizes and the default one, as `offers`
// has them when the sheet is drawn. Built once from the live stores; meant to
// be drawn off-screen.
class WidgetSheetGrid : public QWidget {
    Q_OBJECT

public:
    WidgetSheetGrid(const WidgetContexts& contexts, const WidgetOffers& offers, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Where the name of `widget`'s row is written, wrapped at its words.
    QRectF nameFrame(NotchWidget widget) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Cell {
        NotchWidget widget;
        WidgetSize size;
        QRectF frame;
        QWidget* view;
    };

    void layOut();
    void paintHeader(QPainter& painter) const;
    void paintCell(QPainter& painter, const Cell& cell) const;

    const WidgetContexts m_contexts;
    const WidgetOffers& m_offers;
    QList<Cell> m_cells;
    QList<std::pair<QString, QRectF>> m_rowNames;
    qreal m_headerHeight = 0;
    qreal m_nameWidth = 0;
    QSize m_size;
};

}  // namespace kelto
