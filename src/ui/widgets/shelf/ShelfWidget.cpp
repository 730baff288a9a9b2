#include "ui/widgets/shelf/ShelfWidget.h"

#include "model/pages/WidgetFrame.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDragState.h"
#include "ui/shelf/ShelfPane.h"
#include "ui/widgets/WidgetServices.h"

namespace kelto {

bool ShelfWidget::canDraw(const WidgetServices& services) {
    return services.shelf && services.defaults && services.animator;
}

ShelfWidget::ShelfWidget(WidgetSize size, const WidgetServices& services, QWidget* parent)
    : QWidget(parent), m_size(size), m_pane(new ShelfPane(*services.shelf, *services.defaults, *services.animator, this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    if (services.shelfDragMoved)
        m_pane->setDragMoved(services.shelfDragMoved);
    if (NotchChrome* chrome = services.chrome) {
        NotchDragState& drag = chrome->drag();
        m_pane->setDropping(drag.dropping());
        connect(&drag, &NotchDragState::droppingChanged, m_pane, &ShelfPane::setDropping);
    }
}

QSize ShelfWidget::sizeHint() const {
    return WidgetFrame::size(NotchWidget::Shelf, m_size).toSize();
}

void ShelfWidget::resizeEvent(QResizeEvent*) {
    m_pane->setGeometry(rect());
}

}  // namespace kelto
