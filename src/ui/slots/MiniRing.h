#pragma once

#include "model/usage/ProviderStatus.h"

#include <QColor>
#include <QWidget>

#include <optional>

namespace kelto {

// A small ring of one provider's used share in a square of `side` points: a
// faint full circle and, when the share is known, the used arc from twelve
// o'clock clockwise (at least a dot), red when the provider is blocked,
// amber from 85 % on; a stale reading is drawn faded. Its tooltip names the
// provider, its headline and detail.
class MiniRing : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kLineWidth = 1.2;
    static constexpr qreal kSmallestArc = 0.004;
    static constexpr qreal kStaleOpacity = 0.45;

    MiniRing(const ProviderStatus& status, qreal side, QWidget* parent = nullptr);

    void setStatus(const ProviderStatus& status);
    void setSide(qreal side);
    const ProviderStatus& status() const { return m_status; }

    // The share of the circle the arc covers; none when no arc is drawn.
    std::optional<double> arcShare() const;
    QColor arcColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ProviderStatus m_status;
    qreal m_side;
};

}  // namespace kelto
