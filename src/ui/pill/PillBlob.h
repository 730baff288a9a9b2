#pragma once

#include "model/pages/NotchWidget.h"
#include "ui/kit/MotionValue.h"
#include "ui/pill/PillBackdrop.h"

#include <QHash>
#include <QList>
#include <QRectF>
#include <QTransform>
#include <QWidget>

namespace kelto {

class NotchPages;
class PillPeek;
class SectionState;

// The small bubble beside the tab pill that lists the symbols of the further
// widgets of the page whose item is under the pointer, or of the page shown
// while the pointer is elsewhere. It stands 4 points beyond the pill's edge
// away from the card, centred on that page's item, and grows out of and
// shrinks back towards the pill. It takes no pointer events.
class PillBlob : public QWidget {
    Q_OBJECT

public:
    PillBlob(Animator& animator, NotchPages& pages, SectionState& section, PillPeek& peek,
             QWidget* parent = nullptr);

    // The pill's rectangle in this widget, the bubble's side of it, and the
    // page items' frames by page id.
    void place(const QRectF& pill, bool above, const QHash<QString, QRectF>& items);
    void setBackdrop(PillBackdrop::Painter backdrop);

    // The page whose widgets are listed: the hovered one, else the one shown.
    QString pageId() const;
    // What the bubble lists (kept while it shrinks away).
    const QList<NotchWidget>& widgets() const { return m_widgets; }
    // Whether it is out or coming out.
    bool isShown() const { return m_level.target() > 0; }
    // The bubble's rectangle when fully out.
    QRectF bubbleFrame() const;
    // The rectangle it is drawn in now, growing or shrinking; empty while
    // it is away.
    QRectF drawnFrame() const;

Q_SIGNALS:
    // The drawn frame changed.
    void drawnChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    // Grows the bubble out of the pill by how far it is out.
    QTransform growth(const QRectF& frame) const;
    void paintSymbols(QPainter& painter, const QRectF& frame) const;

    NotchPages& m_pages;
    SectionState& m_section;
    PillPeek& m_peek;
    PillBackdrop::Painter m_backdrop;
    QRectF m_pill;
    bool m_above = false;
    QHash<QString, QRectF> m_items;
    QList<NotchWidget> m_widgets;
    MotionValue m_level;
    MotionValue m_centre;
    MotionValue m_width;
};

}  // namespace kelto
