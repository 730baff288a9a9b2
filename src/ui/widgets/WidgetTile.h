#pragma once

#include "model/pages/NotchWidget.h"
#include "model/pages/WidgetSize.h"

#include <QPixmap>
#include <QWidget>

namespace kelto {

// A widget kind whose own view is not there yet: a dark tile with the kind's
// symbol and name, laid out for the size (the symbol alone on an icon, symbol
// and name side by side on one row, stacked on two), and nothing pretending
// to be data. It asks for the room the size has on the page.
class WidgetTile : public QWidget {
    Q_OBJECT

public:
    WidgetTile(NotchWidget kind, WidgetSize size, QWidget* parent = nullptr);

    NotchWidget kind() const { return m_kind; }
    WidgetSize widgetSize() const { return m_size; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintTile(QPainter& painter) const;
    void paintSideBySide(QPainter& painter, const QRectF& inner) const;
    void paintStacked(QPainter& painter, const QRectF& inner) const;

    const NotchWidget m_kind;
    const WidgetSize m_size;
    QPixmap m_picture;
};

}  // namespace kelto
