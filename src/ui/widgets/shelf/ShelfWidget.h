#pragma once

#include "model/pages/WidgetSize.h"

#include <QWidget>

namespace kelto {

class ShelfPane;
struct WidgetServices;

// The shelf's card in the notch: the shelf pane, told whether files are
// dragged over the notch and where files dragged out of it go.
class ShelfWidget : public QWidget {
    Q_OBJECT

public:
    ShelfWidget(WidgetSize size, const WidgetServices& services, QWidget* parent = nullptr);

    static bool canDraw(const WidgetServices& services);

    ShelfPane& pane() const { return *m_pane; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    const WidgetSize m_size;
    ShelfPane* m_pane;
};

}  // namespace kelto
