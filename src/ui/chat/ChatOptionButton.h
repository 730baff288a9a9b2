#pragma once

#include "ui/kit/PressableButton.h"
#include "ui/kit/Spacing.h"

#include <QColor>
#include <QString>

namespace kelto {

// One option in the options row of the chat controls: its title on a
// capsule, brighter and bolder when it is the option in use.
class ChatOptionButton : public PressableButton {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 20;
    static constexpr qreal kPadding = Spacing::large;

    ChatOptionButton(Animator& animator, const QColor& ink, const QString& title, bool selected,
                     QWidget* parent = nullptr);

    const QString& title() const { return m_title; }
    bool isSelected() const { return m_selected; }

    QSize sizeHint() const override;

private:
    void paintOption(QPainter& painter, const QRectF& frame) const;

    QColor m_ink;
    QString m_title;
    bool m_selected;
};

}  // namespace kelto
