#pragma once

#include "ui/kit/PressableButton.h"

namespace kelto {

// The small round button on a page item of the pill while a page is edited:
// a red minus that marks the page for deletion, or, once marked, a grey
// arrow that keeps it after all.
class PageRemovalButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal side = 14;

    explicit PageRemovalButton(Animator& animator, QWidget* parent = nullptr);

    // Whether the page is marked, and its position in the pill from 0, which
    // the spoken label counts from 1.
    void setPage(bool marked, qsizetype index);
    bool isMarked() const { return m_marked; }

private:
    void paintCircle(QPainter& painter, const QRectF& frame) const;

    bool m_marked = false;
    qsizetype m_index = -1;
};

}  // namespace kelto
