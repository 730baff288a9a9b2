#include "ui/panel/NotchView.h"

#include "core/settings/NotchSettings.h"
#include "model/alerts/AlertCenter.h"
#include "model/alerts/NotificationMirror.h"
#include "model/notchview/NotchLayout.h"
#include "model/notchview/StripFollowing.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/PageMotion.h"
#include "ui/alerts/AlertBubble.h"
#include "ui/kit/Animator.h"

#include <QPainter>

namespace kelto {

NotchView::NotchView(NotchPanelController& controller, NotchPages& pages, AlertCenter& alerts,
                     NotificationMirror& mirror, Animator& animator, QWidget* parent)
    : QWidget(parent),
      m_controller(controller),
      m_pages(pages),
      m_alerts(alerts),
      m_mirror(mirror),
      m_animator(animator),
      m_bubble(new AlertBubble(alerts, mirror, controller.defaults(), controller.services().clock, animator, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    NotchChrome& chrome = controller.chrome();
    for (auto signal : {&NotchCardState::hoveringChanged, &NotchCardState::pinnedChanged,
                        &NotchCardState::typingChanged, &NotchCardState::editingChanged,
                        &NotchCardState::presentingChanged})
        connect(&chrome.card(), signal, this, &NotchView::follow);
    for (auto signal : {&NotchDragState::droppingChanged, &NotchDragState::fileDragChanged})
        connect(&chrome.drag(), signal, this, &NotchView::follow);
    connect(&chrome, &NotchChrome::metricsChanged, this, &NotchView::follow);
    connect(&alerts, &AlertCenter::currentChanged, this, &NotchView::follow);
    connect(&alerts, &AlertCenter::listOpenChanged, this, &NotchView::follow);
    connect(&alerts, &AlertCenter::listShowsAllChanged, this, &NotchView::follow);
    connect(&mirror, &NotificationMirror::itemsChanged, this, &NotchView::follow);
    NotchSettings::bubbleSize.watch(controller.defaults(), this, [this] { follow(); });
    connect(&chrome.section(), &NotchSectionState::requested, this, [this](NotchSectionRequest request) {
        if (!m_controller.chrome().cardOpen())
            return;
        const int count = int(m_pages.pages().size());
        if (request.kind == NotchSectionRequest::Kind::Jump) {
            if (request.value >= 1 && request.value <= count)
                showPage(request.value - 1);
            return;
        }
        showPage(std::clamp(m_current + request.value, 0, std::max(0, count - 1)));
    });
    PageMotion& strip = chrome.pages();
    // The card's height follows the strip between pages of other heights.
    connect(&strip, &PageMotion::xChanged, this, &NotchView::follow);
    connect(&strip, &PageMotion::landed, this, [this](int page) {
        m_current = page;
        pagesChanged();
    });
    connect(&m_pages, &NotchPages::pagesChanged, this, &NotchView::pagesChanged);
    pagesChanged();
    followAlert(layout());
}

// What every change of the notch's state is followed by: the card's opening
// takes the alert away, the bubble comes or goes, the hit area is reported
// anew and the notch repainted.
void NotchView::follow() {
    followOpening();
    const NotchLayout notch = layout();
    followAlert(notch);
    reportOutline(notch);
    update();
}

void NotchView::pagesChanged() {
    const auto& pages = m_pages.pages();
    m_current = std::clamp(m_current, 0, std::max(0, int(pages.size()) - 1));
    NotchChrome& chrome = m_controller.chrome();
    chrome.pages().setCount(int(pages.size()));
    if (pages.isEmpty()) {
        chrome.section().setName(QString());
        chrome.section().setShowingSessions(false);
        chrome.section().setShowingShelf(false);
    } else {
        const NotchPage& page = pages.at(m_current);
        chrome.section().setName(page.id);
        chrome.section().setShowingSessions(page.widgets.contains(NotchWidget::Sessions));
        chrome.section().setShowingShelf(page.widgets.contains(NotchWidget::Shelf));
    }
    update();
}

void NotchView::showPage(int page) {
    m_current = page;
    m_controller.chrome().pages().show(page);
    pagesChanged();
}

NotchLayout NotchView::layout() const {
    const NotchChrome& chrome = m_controller.chrome();
    NotchLayoutInputs inputs;
    inputs.edge = kelto::edge(m_controller.placement().place());
    inputs.metrics = chrome.metrics();
    inputs.expanded = chrome.cardOpen();
    inputs.fileDrag = chrome.drag().fileDrag();
    inputs.alertPresent = m_alerts.current().has_value();
    inputs.listOpen = m_alerts.listOpen();
    inputs.listShowsAll = m_alerts.listShowsAll();
    inputs.mirroredCount = int(m_mirror.items().size());
    inputs.bubbleSize = currentBubbleSize(m_controller.defaults());
    return NotchLayout(inputs);
}

// While open, the card is as tall as the page it shows needs, blended
// between two pages while the strip moves.
qreal NotchView::cardExtra() const {
    if (!m_controller.chrome().cardOpen())
        return 0;
    QList<qreal> extras;
    for (const NotchPage& page : m_pages.pages())
        extras.append(m_pages.extra(page.id));
    const PageMotion& strip = m_controller.chrome().pages();
    const std::optional<StripFollowing> following = StripFollowing::at(strip.x(), strip.width(), extras);
    return following ? following->extra : 0;
}

QPainterPath NotchView::outline(const NotchLayout& notch) const {
    const QSizeF size = notch.shapeSize(cardExtra());
    return notch.shape().path(QRectF(notch.shapeOrigin(size), size));
}

// Opening the card takes the alert beside the notch away.
void NotchView::followOpening() {
    const bool open = m_controller.chrome().cardOpen();
    if (open && !m_wasOpen && m_alerts.current())
        m_alerts.dismiss();
    m_wasOpen = open;
}

void NotchView::reportOutline(const NotchLayout& notch) {
    m_controller.chrome().setInputPath(notch.hitShape(cardExtra()));
}

void NotchView::resizeEvent(QResizeEvent*) { reportOutline(layout()); }

void NotchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline(layout());
    painter.fillPath(path, Qt::black);
    if (!m_controller.chrome().cardOpen())
        return;
    // Each page's name on the strip, so paging can be followed.
    painter.setClipPath(path);
    painter.setPen(Qt::white);
    const QRectF card = path.boundingRect();
    const PageMotion& strip = m_controller.chrome().pages();
    const auto& pages = m_pages.pages();
    for (int i = 0; i < pages.size(); ++i) {
        const QRectF slot = card.translated(strip.x() + i * strip.width(), 0);
        if (slot.intersects(card))
            painter.drawText(slot, Qt::AlignCenter, pages.at(i).id);
    }
}

// The bubble is drawn in the panel beyond the resting band, which hides it
// while it slides out from under the band.
void NotchView::followAlert(const NotchLayout& notch) {
    const QRect layer = notch.alertLayerClip().toRect();
    m_bubble->setGeometry(layer);
    m_bubble->follow({notch.alertShowing(), notch.bubbleFrame().translated(-layer.topLeft()),
                      notch.bubbleCornerRadius(), notch.inputs().bubbleSize, notch.inputs().edge == NotchEdge::Bottom});
}

}  // namespace kelto
