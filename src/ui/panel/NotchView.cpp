#include "ui/panel/NotchView.h"

#include "model/notchview/NotchShape.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDisplays.h"
#include "model/panel/NotchFileDrags.h"
#include "model/panel/NotchGeometry.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelPlacement.h"
#include "model/panel/NotchPlacement.h"
#include "model/panel/PageMotion.h"

#include <QPainter>

namespace kelto {

namespace {
// How far the notch grows towards a file drag before it opens.
constexpr qreal kGrowAlong = 76;
constexpr qreal kGrowAcross = 30;
}  // namespace

NotchView::NotchView(NotchPanelController& controller, NotchPages& pages, QWidget* parent)
    : QWidget(parent), m_controller(controller), m_pages(pages) {
    setAttribute(Qt::WA_TranslucentBackground);
    NotchChrome& chrome = controller.chrome();
    auto repaint = [this] {
        reportOutline();
        update();
    };
    for (auto signal : {&NotchCardState::hoveringChanged, &NotchCardState::pinnedChanged,
                        &NotchCardState::typingChanged, &NotchCardState::editingChanged,
                        &NotchCardState::presentingChanged})
        connect(&chrome.card(), signal, this, repaint);
    for (auto signal : {&NotchDragState::droppingChanged, &NotchDragState::fileDragChanged})
        connect(&chrome.drag(), signal, this, repaint);
    connect(&chrome, &NotchChrome::metricsChanged, this, repaint);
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
    connect(&strip, &PageMotion::xChanged, this, [this] { update(); });
    connect(&strip, &PageMotion::landed, this, [this](int page) {
        m_current = page;
        pagesChanged();
    });
    connect(&m_pages, &NotchPages::pagesChanged, this, &NotchView::pagesChanged);
    pagesChanged();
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

QRectF NotchView::shapeRect() const {
    const NotchPanelPlacement& placement = m_controller.placement();
    const QRectF panel = placement.panelFrame();
    QRectF shape;
    if (m_controller.chrome().cardOpen()) {
        shape = placement.cardFrame();
    } else {
        shape = NotchGeometry::restingFrame(placement.display(), placement.place(), m_controller.defaults());
        if (m_controller.chrome().drag().fileDrag())
            shape = m_controller.fileDrags().approachZone().adjusted(28, 28, -28, -28);
    }
    // From the displays' y-up coordinates into this view's (origin top left).
    const qreal panelTop = panel.y() + panel.height();
    return {shape.x() - panel.x(), panelTop - (shape.y() + shape.height()), shape.width(), shape.height()};
}

QPainterPath NotchView::outline() const {
    const NotchChrome& chrome = m_controller.chrome();
    const NotchEdge edge = kelto::edge(m_controller.placement().place());
    return NotchShape::forState(chrome.cardOpen(), chrome.metrics(), edge).path(shapeRect());
}

void NotchView::reportOutline() { m_controller.chrome().setInputPath(outline()); }

void NotchView::resizeEvent(QResizeEvent*) { reportOutline(); }

void NotchView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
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

}  // namespace kelto
