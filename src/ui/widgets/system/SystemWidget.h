#pragma once

#include "ui/kit/Spacing.h"

#include <QStringList>
#include <QWidget>

#include <array>
#include <memory>

class QPainter;

namespace kelto {

class Animator;
class MotionValue;
class SystemMonitor;
class WhileShowing;

// The system widget at the large sizes: three large rings side by side,
// the processor's busy share, the memory in use and the free disk space,
// each with its percentage in the middle and a caption below (the amounts
// in gigabytes). A ring's colour warns by the load (for the disk, by the
// used share). A change of a share moves its arc with a short ease-out.
// While its page is shown the monitor samples every 2 s.
class SystemWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kRing = 62;
    static constexpr qreal kLine = 6;
    static constexpr qreal kColumnSpacing = Spacing::small;
    static constexpr qreal kCaptionSpacing = Spacing::large;

    SystemWidget(SystemMonitor& monitor, Animator& animator, QWidget* parent = nullptr);
    ~SystemWidget() override;

    // The shares the three arcs head for, clamped to 0…1.
    std::array<double, 3> shares() const;
    // The texts in the rings' middles and the captions below them.
    QStringList centreTexts() const;
    QStringList captions() const;
    // Where the ring of column `index` is drawn.
    QRectF ringFrame(int index) const;
    // The shares the arcs are drawn at now (moving to shares()).
    double shownShare(int index) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(bool animated);
    void paintColumn(QPainter& painter, int index, const QString& centre, const QString& caption,
                     const QColor& tint) const;
    qreal columnHeight() const;

    SystemMonitor& m_monitor;
    std::array<MotionValue*, 3> m_shown{};
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
