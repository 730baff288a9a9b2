/*
 * Stores what is known of a drag over the notch. Each value is written before its signal goes out,
 * so a slot that reads the state back finds the new one.
 */
#include "model/panel/NotchDragState.h"

namespace kelto {

void NotchDragState::setFileDrag(bool fileDrag) {
    if (fileDrag == m_fileDrag)
        return;
    m_fileDrag = fileDrag;
    Q_EMIT fileDragChanged(fileDrag);
}

void NotchDragState::setDropping(bool dropping) {
    if (dropping == m_dropping)
        return;
    m_dropping = dropping;
    Q_EMIT droppingChanged(dropping);
}

void NotchDragState::setNativeFileDrag(bool nativeFileDrag) {
    if (nativeFileDrag == m_nativeFileDrag)
        return;
    m_nativeFileDrag = nativeFileDrag;
    Q_EMIT nativeFileDragChanged(nativeFileDrag);
}

// Emits on each call, so two refusals in a row are both announced.
void NotchDragState::addRefusal() {
    ++m_refusals;
    Q_EMIT refusalsChanged(m_refusals);
}

}  // namespace kelto
