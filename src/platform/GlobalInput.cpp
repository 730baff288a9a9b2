/*
 * Classifies pointer movement by the held buttons: left wins over right, and other buttons count
 * as plain movement.
 */
#include "platform/GlobalInput.h"

namespace kelto {

PointerEventKind GlobalInput::motionKind(Qt::MouseButtons buttons) {
    if (buttons & Qt::LeftButton)
        return PointerEventKind::LeftDragged;
    if (buttons & Qt::RightButton)
        return PointerEventKind::RightDragged;
    return PointerEventKind::Moved;
}

}  // namespace kelto
