/*
 * Reports every pane as absent, so askOrOpen always falls through to asking.
 */
#include "ui/kit/SystemPane.h"

#include "platform/Workspace.h"

namespace kelto::SystemPane {

bool exists(const QString& anchor) {
    Q_UNUSED(anchor);
    return false;
}

bool open(Workspace& workspace, const QString& anchor) {
    Q_UNUSED(workspace);
    return exists(anchor);
}

void askOrOpen(Workspace* workspace, const QString& anchor, bool answered, const std::function<void()>& ask) {
    if (answered && workspace && exists(anchor) && open(*workspace, anchor))
        return;
    // Reached even when `answered` is true; `ask` must hold a function, or this throws.
    ask();
}

}  // namespace kelto::SystemPane
