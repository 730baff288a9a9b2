#pragma once

#include "model/notchview/GlassTint.h"

#include <QAbstractButton>

namespace kelto {

// One glass tint to choose from: a round swatch of its colour, ringed in
// the accent colour while it is the chosen one. It stores nothing: a click
// emits clicked(), and the page marks the swatch chosen.
class TintSwatch : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = 28;

    explicit TintSwatch(GlassTint tint, QWidget* parent = nullptr);

    GlassTint tint() const { return m_tint; }
    void setSelected(bool selected);
    bool isSelected() const { return isChecked(); }

    QSize sizeHint() const override { return QSize(kSide, kSide); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override;

private:
    GlassTint m_tint;
};

}  // namespace kelto
