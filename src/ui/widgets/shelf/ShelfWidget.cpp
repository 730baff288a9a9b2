/*
 * Stacks the action bar over the shelf pane and divides the height between them in place(). That
 * runs on each resize and whenever the shelf's items change, since an empty shelf has no bar. The
 * drag state of the panel is passed straight on to the pane.
 */
#include "ui/widgets/shelf/ShelfWidget.h"

#include "model/pages/WidgetFrame.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDragState.h"
#include "model/shelf/NotchShelf.h"
#include "ui/shelf/ShelfActions.h"
#include "ui/shelf/ShelfPane.h"
#include "ui/widgets/shelf/ShelfContext.h"

namespace kelto {

ShelfWidget::ShelfWidget(WidgetSize size, const ShelfContext& context, QWidget* parent)
    : QWidget(parent),
      m_size(size),
      m_shelf(context.shelf),
      m_pane(new ShelfPane(context.shelf, context.defaults, context.animator, this)),
      m_actions(new ShelfActions(context.shelf, context.defaults, context.animator, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(&context.shelf, &NotchShelf::itemsChanged, this, &ShelfWidget::place);
    m_pane->setDragMoved(context.dragMoved);
    NotchDragState& drag = context.chrome.drag();
    // The signal reports only later changes, so a drag already under way has to be read here.
    m_pane->setDropping(drag.dropping());
    connect(&drag, &NotchDragState::droppingChanged, m_pane, &ShelfPane::setDropping);
}

QSize ShelfWidget::sizeHint() const {
    return WidgetFrame::size(NotchWidget::Shelf, m_size).toSize();
}

void ShelfWidget::resizeEvent(QResizeEvent*) {
    place();
}

// The bar's row is a little taller than its line and reaches over the
// pane's top padding.
void ShelfWidget::place() {
    const bool bar = !m_shelf.items().isEmpty();
    m_actions->setVisible(bar);
    const int line = bar ? ShelfActions::kHeight : 0;
    m_pane->setGeometry(rect().adjusted(0, line, 0, 0));
    m_actions->setGeometry(0, 0, width(), m_actions->sizeHint().height());
    // The bar overlaps the pane's top, so it must lie above it to be seen and clicked there.
    m_actions->raise();
}

}  // namespace kelto
