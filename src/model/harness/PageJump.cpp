/*
 * Scans the pages in order and requests a jump to the first match, so index 0 is asked for as page
 * 1.
 */
#include "model/harness/PageJump.h"

#include "model/panel/NotchSectionState.h"

namespace kelto {

bool PageJump::toPageOf(NotchSectionState& section, const QList<NotchPage>& pages, NotchWidget widget) {
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).widgets.contains(widget)) {
            section.request(NotchSectionRequest::jump(int(i + 1)));
            return true;
        }
    }
    return false;
}

}  // namespace kelto
