/*
 * Draws a playback button from its current Face and runs the given action on each click; setFace()
 * swaps symbol, size and tooltip later.
 */
#include "ui/cards/SpotifyControlButton.h"

#include "ui/kit/Ink.h"
#include "ui/kit/SymbolStyle.h"

#include <cmath>

namespace kelto {

SpotifyControlButton::SpotifyControlButton(Animator& animator, const QSizeF& frame, const Face& face,
                                           std::function<void()> action, QWidget* parent)
    : PressableButton(animator, parent) {
    setFixedSize(int(std::ceil(frame.width())), int(std::ceil(frame.height())));
    setLabel([this](QPainter& painter, const QRectF& area) {
        // A button that cannot act is drawn faint, as a switched-off control.
        const qreal opacity = (m_face.lit ? 0.95 : 0.4) * (isEnabled() ? 1.0 : 0.4);
        // m_face is read at paint time, so setFace() only has to store it and ask for a repaint.
        // Unlit and disabled, the opacity is 0.4 * 0.4 = 0.16.
        SymbolStyle(m_face.points).draw(painter, area, m_face.symbol, Ink::white(opacity));
    });
    setFace(face);
    connect(this, &QAbstractButton::clicked, this, [action = std::move(action)] {
        if (action)
            action();
    });
}

void SpotifyControlButton::setFace(const Face& face) {
    m_face = face;
    setHelp(face.label);
    update();
}

}  // namespace kelto
