/*
 * Shows the agents page or its compact form, chosen once at construction, and stretches that
 * single child over the widget's whole area on a resize.
 */
#include "ui/widgets/AgentsWidget.h"

#include "model/pages/WidgetFrame.h"
#include "ui/widgets/agents/AgentsPage.h"
#include "ui/widgets/AgentsCompact.h"

#include <cmath>

namespace kelto {

AgentsWidget::AgentsWidget(WidgetSize size, const AgentsContext& context, QWidget* parent)
    : QWidget(parent), m_size(size) {
    if (isLarge(size))
        m_content = new AgentsPage(size, context, this);
    else
        m_content = new AgentsCompact(size, context, this);
}

QSize AgentsWidget::sizeHint() const {
    // Rounds up so a fractional frame is not cut: 150.2 wide asks for 151.
    const QSizeF frame = WidgetFrame::size(NotchWidget::Agents, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void AgentsWidget::resizeEvent(QResizeEvent*) { m_content->setGeometry(rect()); }

}  // namespace kelto
