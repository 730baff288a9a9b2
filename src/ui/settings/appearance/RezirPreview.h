#pragma once

#include "model/shell/RezirBackground.h"

#include <QWidget>

namespace kelto {

// The sleeping mascot on the chosen background, in a rounded box.
class RezirPreview : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{112, 102};

    explicit RezirPreview(QWidget* parent = nullptr);

    void setBackground(RezirBackground background);
    RezirBackground background() const { return m_background; }

    QSize sizeHint() const override { return kSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RezirBackground m_background = RezirBackground::White;
};

}  // namespace kelto
