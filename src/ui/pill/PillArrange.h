#pragma once

#include "ui/kit/LiftLook.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Wiggle.h"
#include "ui/pill/PageRemovalButton.h"

#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

namespace kelto {

class Animator;
class ArrangeDrag;
class ArrangeTargets;
class PageEditing;
class TabItem;

// What a page item of the pill does while the pages are arranged. While a
// page is edited the item rocks, shows its removal button where a page may
// go and fades when marked; it lights up as a drop target when a dragged
// widget hovers it (white when the page would take the widget, red when
// not), and while it is itself dragged it follows the pointer sideways,
// raised above the other items. It reports the item's frame in the window
// to the arrange registry whenever that changes, edited or not.
//
// It lies over the pill's content and draws the item from a picture of it
// while any of this shows; the item itself keeps taking the pointer. The
// removal button is a sibling of the item that it places.
class PillArrange : public QWidget {
    Q_OBJECT

public:
    // The edit session, the drag and the frame registry.
    struct Sources {
        PageEditing& editing;
        ArrangeDrag& drag;
        ArrangeTargets& targets;
    };

    static constexpr qreal dropScale = 1.15;
    static constexpr qreal markedOpacity = 0.3;
    static constexpr double changeSeconds = 0.15;
    // The items rock as 40-point icons, their rhythm offset past the side
    // places' seeds.
    static constexpr qreal wiggleWidth = 40;
    static constexpr int wiggleSeedOffset = 3;

    PillArrange(Animator& animator, Sources sources, TabItem& item, QWidget* parent);
    ~PillArrange() override;

    // The page the item stands for and its position in the pill from 0.
    void setPage(const QString& pageId, qsizetype index);
    QString pageId() const { return m_pageId; }

    PageRemovalButton& removalButton() const { return *m_button; }
    bool isLifted() const;
    bool isWiggling() const { return m_wiggle.isRocking(); }
    // While a dragged widget hovers the item: whether its page takes it.
    std::optional<bool> dropState() const;
    qreal scale() const { return m_scale.value(); }
    qreal opacity() const { return m_opacity.value(); }
    // How far the item is drawn from its place, sideways.
    qreal liftOffset() const { return m_liftX.value(); }
    // The item's frame in the window as last reported.
    QRectF place() const { return m_place; }
    // Its rotation now, 0 while it does not rock.
    qreal angleDegrees() const;

    // Reports the item's frame in the window when it changed. Moves of the
    // item and of the widgets it sits in report by themselves once shown;
    // the pill calls this after laying out its items, shown or not.
    void reportFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool editing() const;
    bool marked() const;
    void watchAncestors();
    void followEditing();
    void followDrop();
    void followLift();
    void followPointer();
    void followWiggle();
    void placeButton();
    void followLook();
    bool drawsItem() const;
    QRectF drawnArea() const;
    void repaintItem();
    void paintResting(QPainter& painter, const QRectF& home);

    Animator& m_animator;
    Sources m_sources;
    TabItem& m_item;
    QPointer<PageRemovalButton> m_button;
    QString m_pageId;
    qsizetype m_index = 0;
    QRectF m_place;
    QList<QPointer<QObject>> m_watched;

    bool m_accepting = true;
    MotionValue m_highlight;
    MotionValue m_scale;
    MotionValue m_opacity;
    bool m_lifted = false;
    MotionValue m_liftX;
    MotionValue m_liftStrength;
    Wiggle m_wiggle;
    LiftLook m_liftLook;
    QRectF m_lastArea;
};

}  // namespace kelto
