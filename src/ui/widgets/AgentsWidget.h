#pragma once

#include "model/pages/WidgetSize.h"
#include "ui/widgets/agents/AgentsContext.h"

#include <QWidget>

namespace kelto {

// The agents widget: the full agents card at the three large sizes, its
// compact forms at the smaller ones.
class AgentsWidget : public QWidget {
    Q_OBJECT

public:
    AgentsWidget(WidgetSize size, const AgentsContext& context, QWidget* parent = nullptr);

    QWidget* content() const { return m_content; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const WidgetSize m_size;
    QWidget* m_content = nullptr;
};

}  // namespace kelto
