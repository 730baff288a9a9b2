#include "ui/widgets/AgentsWidget.h"

#include "model/pages/WidgetFrame.h"
#include "ui/widgets/agents/AgentsPage.h"
#include "ui/widgets/AgentsCompact.h"

#include <cmath>

namespace kelto {

AgentsWidget::AgentsWidget(WidgetSize size, const WidgetServices& services, QWidget* parent)
    : QWidget(parent), m_size(size) {
    if (isLarge(size))
        m_content = new AgentsPage(size, services, this);
    else
        m_content = new AgentsCompact(size, services, this);
}

bool AgentsWidget::canDraw(const WidgetServices& services) {
    return services.status && services.agentWindow && services.animator && services.clock;
}

QSize AgentsWidget::sizeHint() const {
    const QSizeF frame = WidgetFrame::size(NotchWidget::Agents, m_size);
    return {int(std::ceil(frame.width())), int(std::ceil(frame.height()))};
}

void AgentsWidget::resizeEvent(QResizeEvent*) { m_content->setGeometry(rect()); }

}  // namespace kelto
