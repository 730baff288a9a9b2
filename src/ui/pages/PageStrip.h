#pragma once

#include "ui/pages/EditableWidget.h"

#include <QList>
#include <QWidget>

namespace kelto {

class PageMotion;
class PagePane;

// The card's pages side by side, one pane each, one page's pitch apart; the
// strip's offset slides them, and the view's own edges cut them off.
class PageStrip : public QWidget {
    Q_OBJECT

public:
    PageStrip(const EditableWidget::Context& context, PageMotion& motion, QWidget* parent = nullptr);

    QList<PagePane*> panes() const { return m_panes; }
    PagePane* pane(const QString& pageId) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void followPages();
    void followOffset();

    EditableWidget::Context m_context;
    PageMotion& m_motion;
    QList<PagePane*> m_panes;
};

}  // namespace kelto
