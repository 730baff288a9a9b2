#pragma once

#include "model/pages/WidgetSize.h"

#include "ui/kit/Spacing.h"

#include <QList>
#include <QWidget>

#include <memory>

namespace kelto {

class Animator;
class LoadRing;
class SystemMonitor;
class SystemWidget;
class WhileShowing;

// The system widget at every size: the full view of three large rings at
// the three large sizes; below them small rings of the machine's load: the
// processor alone (one cell), processor over memory (two cells stacked), or
// processor, memory and free disk side by side. No click does anything.
// While its page is shown the monitor samples every 2 s.
class SystemSizes : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kIconSide = 40;
    static constexpr qreal kIconLine = 3.5;
    static constexpr qreal kTallSide = 42;
    static constexpr qreal kHalfSide = 36;
    static constexpr qreal kLine = 3;
    static constexpr qreal kSpacing = Spacing::xLarge;

    SystemSizes(WidgetSize size, SystemMonitor& monitor, Animator& animator, QWidget* parent = nullptr);
    ~SystemSizes() override;

    // The full view at the large sizes; none below them.
    SystemWidget* full() const { return m_full; }
    // The small rings, in order; none at the large sizes.
    const QList<LoadRing*>& rings() const { return m_rings; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void follow();
    void place();

    const WidgetSize m_size;
    SystemMonitor& m_monitor;
    SystemWidget* m_full = nullptr;
    QList<LoadRing*> m_rings;
    std::unique_ptr<WhileShowing> m_showing;
};

}  // namespace kelto
