#include "ui/pages/PageStrip.h"

#include "model/pages/NotchPages.h"
#include "model/panel/PageMotion.h"
#include "ui/kit/PageActivity.h"
#include "ui/pages/PagePane.h"

#include <cmath>

namespace kelto {

PageStrip::PageStrip(const PageViews& context, PageMotion& motion, QWidget* parent)
    : QWidget(parent), m_context(context), m_motion(motion) {
    connect(&context.pages, &NotchPages::pagesChanged, this, &PageStrip::followPages);
    connect(&motion, &PageMotion::xChanged, this, &PageStrip::followOffset);
    followPages();
}

PagePane* PageStrip::pane(const QString& pageId) const {
    for (PagePane* pane : m_panes)
        if (pane->pageId() == pageId)
            return pane;
    return nullptr;
}

// Panes follow the page list by id, so a moved page keeps its views.
void PageStrip::followPages() {
    QList<PagePane*> panes;
    for (const NotchPage& page : m_context.pages.pages()) {
        PagePane* existing = pane(page.id);
        if (existing) {
            m_panes.removeOne(existing);
        } else {
            existing = new PagePane(m_context, page.id, this);
            PageActivity::set(*existing, page.id == m_activePage);
        }
        panes.append(existing);
    }
    qDeleteAll(m_panes);
    m_panes = panes;
    followOffset();
}

// The pages that stop being shown go first, so a store that several views
// watch hears their stop before the start of the page that comes.
void PageStrip::setActivePage(const QString& id) {
    if (id == m_activePage)
        return;
    m_activePage = id;
    for (PagePane* pane : std::as_const(m_panes)) {
        if (pane->pageId() != id)
            PageActivity::set(*pane, false);
    }
    if (PagePane* shown = pane(id))
        PageActivity::set(*shown, true);
}

void PageStrip::resizeEvent(QResizeEvent*) { followOffset(); }

void PageStrip::moveEvent(QMoveEvent*) { reportFrames(); }

// Only the panes that reach into the strip are shown.
void PageStrip::followOffset() {
    for (qsizetype i = 0; i < m_panes.size(); ++i) {
        PagePane* pane = m_panes[i];
        const int left = int(std::round(m_motion.x() + qreal(i) * m_motion.width()));
        pane->setGeometry(left, 0, int(PagePane::paneWidth), height());
        pane->setVisible(left < width() && left + pane->width() > 0);
    }
    reportFrames();
}

void PageStrip::reportFrames() const {
    for (PagePane* pane : m_panes)
        pane->reportFrames();
}

}  // namespace kelto
