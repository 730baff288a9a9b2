#include "ui/pages/PageStrip.h"

#include "model/pages/NotchPages.h"
#include "model/panel/PageMotion.h"
#include "ui/kit/PageActivity.h"
#include "ui/pages/PagePane.h"

#include <QTimer>

#include <cmath>

namespace kelto {

PageStrip::PageStrip(const PageViews& context, PageMotion& motion, QWidget* parent)
    : QWidget(parent), m_context(context), m_motion(motion) {
    connect(&context.pages, &NotchPages::pagesChanged, this, &PageStrip::followPages);
    connect(&motion, &PageMotion::xChanged, this, &PageStrip::followOffset);
    followPages();
    QTimer::singleShot(0, this, [this] {
        m_everyPaneMade = true;
        followPages();
    });
}

QList<PagePane*> PageStrip::panes() const {
    QList<PagePane*> made = m_panes;
    made.removeAll(nullptr);
    return made;
}

PagePane* PageStrip::pane(const QString& pageId) const {
    for (PagePane* pane : m_panes)
        if (pane && pane->pageId() == pageId)
            return pane;
    return nullptr;
}

// Panes follow the page list by id, so a moved page keeps its views.
void PageStrip::followPages() {
    const QList<NotchPage>& pages = m_context.pages.pages();
    QList<PagePane*> following;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        PagePane* existing = pane(pages[i].id);
        if (existing) {
            m_panes.removeOne(existing);
        } else if (m_everyPaneMade || i == m_motion.page()) {
            existing = new PagePane(m_context, pages[i].id, this);
            PageActivity::set(*existing, pages[i].id == m_activePage);
        }
        following.append(existing);
    }
    qDeleteAll(m_panes);
    m_panes = following;
    followOffset();
}

// The pages that stop being shown go first, so a store that several views
// watch hears their stop before the start of the page that comes.
void PageStrip::setActivePage(const QString& id) {
    if (id == m_activePage)
        return;
    m_activePage = id;
    for (PagePane* pane : panes()) {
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
        if (!pane)
            continue;
        const int left = int(std::round(m_motion.x() + qreal(i) * m_motion.width()));
        pane->setGeometry(left, 0, int(PagePane::paneWidth), height());
        pane->setVisible(left < width() && left + pane->width() > 0);
    }
    reportFrames();
}

void PageStrip::reportFrames() const {
    for (PagePane* pane : panes())
        pane->reportFrames();
}

}  // namespace kelto
