#pragma once

#include <QWidget>

class QVariantAnimation;

namespace kelto {

// A small indeterminate progress indicator: an arc turning around its
// centre, in the secondary text colour. It turns only while it is shown.
class BusySpinner : public QWidget {
    Q_OBJECT

public:
    explicit BusySpinner(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation* m_turn;
};

}  // namespace kelto
