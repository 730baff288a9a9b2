#pragma once

#include "model/pages/ArrangeItem.h"
#include "model/pages/GridSpot.h"
#include "model/pages/PageGrid.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace kelto {

class ArrangeDrag;
class ArrangeTargets;
class Clock;
class ClockTimer;
class Defaults;
class HapticFeedback;
class NotchPages;
class PageEditing;

// Arranging the open card with the left button: a press held for a moment on
// a widget, a page pill or a side slot starts editing the page on show and
// lifts the item; while the button stays down the item follows the pointer
// and the page changes as it goes; the release drops it. The same gesture
// drags resize grips, the seams between neighbours and the size grips of
// the outer side slots, and sends widgets to other or new pages.
//
// It reads the frames the arranging views reported (ArrangeTargets), keeps
// the lifted item in ArrangeDrag, and changes the edit session's draft, the
// page order and the side-slot settings. Points are in the panel window's
// content, from its top-left corner, y down. Main thread.
class ArrangeGesture : public QObject {
    Q_OBJECT

public:
    // What the gesture works on; everything must outlive it.
    struct Services {
        PageEditing& editing;
        NotchPages& pages;
        Defaults& defaults;
        HapticFeedback& haptics;
        const Clock& clock;
        ArrangeDrag& drag;
        ArrangeTargets& targets;
    };

    // What the gesture asks of the card that shows the pages.
    struct Card {
        // The id of the page on show; empty when there is none.
        std::function<QString()> currentPage;
        // Shows the page numbered from 1.
        std::function<void(int)> jump;
        // Whether the card is open (hovering, pinned or edited).
        std::function<bool()> isOpen;
    };

    // A left-button event of the panel window. `onControl`: the view under
    // the point of a press is a control or a text field (or lies inside
    // one), which keeps its presses to itself.
    struct Event {
        enum class Kind { Down, Dragged, Up };
        Kind kind = Kind::Down;
        QPointF point;
        bool onControl = false;
    };

    // What becomes of the event.
    enum class Outcome {
        Pass,     // deliver it as it came
        Swallow,  // deliver nothing
        // Deliver a release far outside the window instead, so that nothing
        // under the pointer takes the end of a drag for a click.
        ReleaseOffWindow,
    };

    static constexpr double holdSeconds = 0.34;
    static constexpr double jumpDelaySeconds = 0.05;
    static constexpr QPointF offWindow{-10000, -10000};

    ArrangeGesture(const Services& services, Card card, QObject* parent = nullptr);
    ~ArrangeGesture() override;

    Outcome handle(const Event& event);
    // Drops the press and its hold, and puts a lifted item down without
    // landing it.
    void reset();

private:
    struct Press {
        QPointF start;
        ArrangeItem item;
        QRectF frame;  // of the item under the pointer at the press
        bool active = false;
    };
    using Hit = std::pair<ArrangeItem, QRectF>;

    Outcome pressed(const Event& event);
    Outcome dragged(QPointF point);
    Outcome released();

    std::optional<Hit> itemAt(QPointF point) const;
    std::optional<Hit> editorHandleAt(QPointF point, const QString& page) const;
    std::optional<Hit> slotGripAt(QPointF point) const;
    std::optional<Hit> seamAt(QPointF point, const QString& page) const;
    std::optional<Hit> resizeGripAt(QPointF point, const QString& page) const;
    std::optional<Hit> pillAt(QPointF point) const;
    std::optional<Hit> slotAt(QPointF point) const;
    std::optional<Hit> widgetAt(QPointF point, const QString& page) const;
    bool editsPage(const QString& page) const;

    void activate();
    void follow(QPointF point);
    void followSlot(const ArrangeItem& item, QPointF point);
    void followWidget(NotchWidget widget, QPointF point);
    bool offerNewPage(NotchWidget widget, QPointF point);
    void snap(NotchWidget widget, QPointF point);
    void restoreStartLayout(NotchWidget widget);
    void resize(NotchWidget widget, QSizeF by);
    void moveSeam(NotchWidget left, NotchWidget right, QPointF point);
    void reorderPage(const QString& id, QPointF point);
    void resizeSlot(NotchSlotPlace place, QPointF point);
    std::optional<QString> pageIconAt(QPointF point) const;
    void land();
    void jumpSoonTo(const QString& pageId);
    void jumpNow();
    void noteNewPage(NotchWidget widget, bool accepts) const;

    std::optional<WidgetSize> draftSize(NotchWidget widget) const;
    std::optional<QRectF> grid() const;

    const Services m_services;
    const Card m_card;
    QSizeF m_resizeFrom;
    PageGrid::Layout m_startLayout;
    std::optional<GridSpot> m_lastSpot;
    std::optional<Press> m_press;
    std::unique_ptr<ClockTimer> m_hold;
    std::unique_ptr<ClockTimer> m_jump;
    QString m_jumpTo;
};

}  // namespace kelto
