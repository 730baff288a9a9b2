#pragma once

#include "model/notchview/CardHeight.h"
#include "model/notchview/SectionState.h"
#include "model/panel/NotchMetrics.h"
#include "ui/kit/MotionValue.h"
#include "ui/kit/Reveal.h"
#include "model/notchview/DesignValues.h"
#include "model/pages/NotchSlot.h"
#include "ui/panel/NotchViewServices.h"
#include "ui/surfaces/CardBacking.h"

#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

#include <memory>

namespace kelto {

class AlertBubble;
class NotchLayout;
class NotchPanelController;
class NotchShape;
class PageFollowing;
class LiftedWidget;
class PageStrip;
class PeekHint;
class SideBand;
class TabPill;
class TimerBar;

// The panel's root view: it draws the notch, closed or open, morphing
// between the two, with the page strip in the open card, reports the region
// it hit-tests to the shared view state, and shows the alert bubble beside
// the closed band.
class NotchView : public QWidget {
    Q_OBJECT

public:
    NotchView(NotchPanelController& controller, const NotchViewServices& services, QWidget* parent = nullptr);
    ~NotchView() override;

    const SectionState& section() const { return m_section; }
    const CardHeight& card() const { return m_card; }
    PageFollowing& following() const { return *m_following; }
    TabPill& pill() const { return *m_pill; }
    SideBand& sideBand() const { return *m_sideBand; }
    PageStrip& strip() const { return *m_strip; }
    // The outline as it is drawn now, in mid-motion too, in this view's
    // coordinates.
    QPainterPath drawnOutline() const;
    // What is drawn outside the region that takes the pointer, in this
    // view's coordinates: the bubble beside the open tab pill.
    QRegion drawnBeyondInput() const;

Q_SIGNALS:
    void drawnBeyondInputChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void reportOutline(const NotchLayout& notch);
    NotchLayout layout() const;
    QRectF drawnFrame(const NotchLayout& notch) const;
    NotchShape drawnShape(const NotchLayout& notch) const;
    QPainterPath outline(const NotchLayout& notch) const;
    void followOpening();
    void followPageActivity();
    void followShape(const NotchLayout& notch);
    void followLanding();
    void followPill(const NotchLayout& notch);
    void followSidePlaces(const NotchLayout& notch);
    void followSidePlaceSources();
    void followTimerBar(const NotchLayout& notch, bool asBar);
    void activateSlot(NotchSlot kind);
    DesignValues designValues() const;
    void followDesign();
    void applyLook();
    void followCompositing();
    void followBlur(const NotchLayout& notch);
    void paintNotch(QPainter& painter, const NotchLayout& notch);
    QRectF stripFrame(const NotchLayout& notch, const QRectF& frame) const;
    void followStrip(const NotchLayout& notch);
    void paintStrip(QPainter& painter, const NotchLayout& notch, const QRectF& frame);
    const QPixmap& stripPicture(qreal ratio);
    void followAlert(const NotchLayout& notch);

    NotchPanelController& m_controller;
    NotchViewServices m_services;
    NotchPages& m_pages;
    AlertCenter& m_alerts;
    NotificationMirror& m_mirror;
    Animator& m_animator;
    SectionState m_section;
    CardHeight m_card;
    std::unique_ptr<PageFollowing> m_following;

    // The outline's length along the edge it hangs from and across it, and
    // how open its corners are (0 closed, 1 open): the card widens almost at
    // once and drops down with a slight overshoot.
    MotionValue m_along;
    MotionValue m_across;
    MotionValue m_openness;
    Motion m_alongMotion;
    Motion m_acrossMotion;
    // What the outline last followed, to tell which change moves it.
    bool m_shapeExpanded = false;
    bool m_shapeFileDrag = false;
    NotchMetrics m_shapeMetrics;
    // The open content comes in first, the tab pill after it; the peek
    // hint shows while files are dragged to the closed notch.
    Reveal m_content;
    TabPill* m_pill = nullptr;
    // The pages; drawn as a picture while the card's content comes or goes,
    // taken once when it starts to and kept for its frames.
    PageStrip* m_strip = nullptr;
    QPixmap m_stripPicture;
    // The widget being dragged, above everything.
    LiftedWidget* m_lifted = nullptr;
    SideBand* m_sideBand = nullptr;
    TimerBar* m_timerBar = nullptr;
    PeekHint* m_peek = nullptr;
    // The card's backing keeps its rendered shadow between frames.
    CardBacking m_backing;
    // The design values the surfaces are drawn with, worked out when the
    // design changes (whether a compositing manager runs: at each opening
    // and closing).
    DesignValues m_look;
    QRegion m_blurRegion;
    // The shake of a refused drop (one unit per refusal) and the swell of
    // files landing on the shelf.
    MotionValue m_shake;
    MotionValue m_swell;
    // How far the alert bubble has come out (0 hidden, 1 shown), and what it
    // shows, kept while it goes away.
    AlertBubble* m_bubble = nullptr;
    bool m_wasOpen = false;
};

}  // namespace kelto
