#include "model/shelf/ShelfState.h"

namespace kelto {

void ShelfState::setSelection(const QSet<QUuid>& selection) {
    if (selection == m_selection)
        return;
    m_selection = selection;
    Q_EMIT selectionChanged();
}

}  // namespace kelto
