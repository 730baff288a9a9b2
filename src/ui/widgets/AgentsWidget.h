#pragma once

#include "model/pages/WidgetSize.h"
#include "ui/widgets/common/WidgetServices.h"

#include <QWidget>

namespace kelto {

// The agents widget: the full agents card at the three large sizes, its
// compact forms at the smaller ones. Reads what those read of the services.
class AgentsWidget : public QWidget {
    Q_OBJECT

public:
    AgentsWidget(WidgetSize size, const WidgetServices& services, QWidget* parent = nullptr);

    // Whether the services hold what the widget draws from.
    static bool canDraw(const WidgetServices& services);

    QWidget* content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const WidgetSize m_size;
    QWidget* m_content = nullptr;
};

}  // namespace kelto
