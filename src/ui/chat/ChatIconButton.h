#pragma once

#include "ui/kit/PressableButton.h"

#include <QColor>
#include <QSizeF>
#include <QString>

namespace kelto {

// A small symbol button of the chat controls: the symbol centred in a fixed
// frame on a capsule, both in the controls' ink at their own opacities.
class ChatIconButton : public PressableButton {
    Q_OBJECT

public:
    struct Look {
        QSizeF size;
        qreal symbolPoints = 10.5;
        qreal inkOpacity = 0.7;
        qreal fillOpacity = 0.08;

        bool operator==(const Look&) const = default;
    };

    // The look of the trailing buttons (the session list, a new chat).
    static Look trailingLook() { return Look{QSizeF(24, 20)}; }

    ChatIconButton(Animator& animator, const QColor& ink, const QString& symbol, const Look& look,
                   QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    void setLook(const Look& look);

    QSize sizeHint() const override;

private:
    void paintIcon(QPainter& painter, const QRectF& frame) const;

    QColor m_ink;
    QString m_symbol;
    Look m_look;
};

}  // namespace kelto
