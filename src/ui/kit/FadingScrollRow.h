#pragma once

#include <QScrollArea>

#include <optional>
#include <utility>

class QHBoxLayout;
class QMouseEvent;

namespace kelto {

// A row of items that scrolls sideways without scroll bars and fades out at
// its trailing edge, so that items cut off there read as "more this way".
// The wheel scrolls it whichever way it turns, and it follows the pointer
// dragged sideways with the button held, on an item too: a press that
// becomes such a drag presses no item. Items are added to `row()`; the row
// is as high as its tallest item.
class FadingScrollRow : public QScrollArea {
    Q_OBJECT

public:
    // The share of the width that stays opaque; the fade runs from there to
    // clear at the trailing edge.
    static constexpr qreal kOpaqueShare = 0.94;

    // `spacing` between the items, `trailingPadding` after the last one.
    FadingScrollRow(qreal spacing, qreal trailingPadding, QWidget* parent = nullptr);

    QHBoxLayout& row() { return *m_row; }
    QWidget& content() { return *m_content; }
    // Scrolls so that `item` (an item of the row) stands in the middle, as
    // far as the row can scroll.
    void centreOn(const QWidget& item);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void watch(QObject& view);
    bool drag(QObject& watched, const QMouseEvent& event);

    QWidget* m_content;
    QHBoxLayout* m_row;
    // A press of the left button on the row: where, and the scroll then.
    std::optional<std::pair<qreal, int>> m_press;
    bool m_dragging = false;
    // The view that had the press is told the pointer left it.
    bool m_lettingGo = false;
};

}  // namespace kelto
