#pragma once

#include "model/pages/WidgetSize.h"

#include <QWidget>

namespace kelto {

class NotchShelf;
class ShelfActions;
class ShelfPane;
struct ShelfContext;

// The shelf's card in the notch: the shelf pane, told whether files are
// dragged over the notch and where files dragged out of it go, with the
// action bar above it while the shelf holds anything.
class ShelfWidget : public QWidget {
    Q_OBJECT

public:
    ShelfWidget(WidgetSize size, const ShelfContext& context, QWidget* parent = nullptr);

    ShelfPane& pane() const { return *m_pane; }
    ShelfActions& actions() const { return *m_actions; }
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void place();

    const WidgetSize m_size;
    const NotchShelf& m_shelf;
    ShelfPane* m_pane;
    ShelfActions* m_actions;
};

}  // namespace kelto
