#pragma once

#include "ui/pages/PageViews.h"

#include <QList>
#include <QWidget>

namespace kelto {

class PageMotion;
class PagePane;

// The card's pages side by side, one pane each, one page's pitch apart; the
// strip's offset slides them, and the view's own edges cut them off. Only
// the shown page's pane is made with the strip: the others follow once the
// event loop turns, so they cost nothing before the window is first shown.
class PageStrip : public QWidget {
    Q_OBJECT

public:
    PageStrip(const PageViews& context, PageMotion& motion, QWidget* parent = nullptr);

    // The panes made so far, in page order.
    QList<PagePane*> panes() const;
    PagePane* pane(const QString& pageId) const;
    // Tells the arrange gesture where every page's parts lie in the window.
    void reportFrames() const;
    // Marks the page `id` as the one shown and every other page as not
    // shown, so the work of their views starts and stops (PageActivity);
    // an empty id: none is shown, as while the card is closed.
    void setActivePage(const QString& id);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void followPages();
    void followOffset();

    PageViews m_context;
    PageMotion& m_motion;
    // One entry per page, in page order; none for a page whose pane is not
    // made yet.
    QList<PagePane*> m_panes;
    bool m_everyPaneMade = false;
    QString m_activePage;
};

}  // namespace kelto
