#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/MotionValue.h"

#include <QWidget>

namespace kelto {

// A two-segment capsule toggle between small and large cards. Each press
// writes its segment's value (also the one already chosen) and the
// selection moves over with a short ease-out.
class CardSizeSwitch : public QWidget {
    Q_OBJECT

public:
    static constexpr qreal kPadding = 2;
    static constexpr qreal kSpacing = 2;
    static constexpr int kSelectionMs = 150;

    CardSizeSwitch(Animator& animator, qreal height, const QString& smallSymbol, const QString& largeSymbol,
                   QWidget* parent = nullptr);

    bool isLarge() const { return m_large; }
    // Shows `large` as chosen without animation (the caller animates the
    // values it sets).
    void setLarge(bool large);

    PressableButton& smallSegment() { return m_smallSegment; }
    PressableButton& largeSegment() { return m_largeSegment; }
    QSizeF segmentSize() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    // On every press, with the pressed segment's value.
    void chosen(bool large);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUpSegment(PressableButton& segment, const QString& symbol, bool large, const QString& name);
    void choose(bool large);
    void paintSegment(QPainter& painter, const QRectF& frame, const QString& symbol, qreal selection) const;

    qreal m_height;
    bool m_large = false;
    // 0 with the small segment chosen, 1 with the large one.
    MotionValue m_selection;
    PressableButton m_smallSegment;
    PressableButton m_largeSegment;
};

}  // namespace kelto
