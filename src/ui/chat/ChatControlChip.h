#pragma once

#include "ui/kit/MotionValue.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"

#include <QColor>
#include <QString>

#include <optional>

namespace kelto {

// A chip of the chat controls: an optional symbol, a title on one line and a
// chevron on a capsule tile. While its options are shown it is brighter,
// selected and its chevron points up; the change eases over a short moment.
class ChatControlChip : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 20;
    static constexpr qreal kPadding = Spacing::mediumPlus;
    static constexpr qreal kSpacing = Spacing::xSmall;
    static constexpr double kOpenSeconds = 0.15;

    ChatControlChip(Animator& animator, const QColor& ink, const std::optional<QString>& symbol,
                    QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);
    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    QSize sizeHint() const override;

private:
    void paintChip(QPainter& painter, const QRectF& frame) const;
    qreal contentWidth() const;

    QColor m_ink;
    std::optional<QString> m_symbol;
    QString m_title;
    bool m_open = false;
    // 0 closed, 1 open: the highlight, the colour and the chevron's turn.
    MotionValue m_openness;
};

}  // namespace kelto
