#pragma once

#include "model/pages/NotchPage.h"
#include "model/pages/NotchWidget.h"

#include <QList>

namespace kelto {

class NotchSectionState;

namespace PageJump {

// Asks the card to show the first of `pages` that holds `widget` (a jump
// counts pages from 1). Nothing is asked when no page holds it; the card
// acts on the request only while it is open. True when asked.
bool toPageOf(NotchSectionState& section, const QList<NotchPage>& pages, NotchWidget widget);

}  // namespace PageJump

}  // namespace kelto
