#pragma once

#include <QWidget>

namespace kelto {

class ShelfPane;
struct WidgetServices;

// The shelf's card in the notch: the shelf pane, told whether files are
// dragged over the notch and where files dragged out of it go.
class ShelfWidget : public QWidget {
    Q_OBJECT

public:
    ShelfWidget(const WidgetServices& services, QWidget* parent = nullptr);

    static bool canDraw(const WidgetServices& services);

    ShelfPane& pane() const { return *m_pane; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ShelfPane* m_pane;
};

}  // namespace kelto
