/*
 * Binds a link opener and a text copier to the two desktop services, each captured as a bare
 * pointer that has to outlive the returned callbacks.
 */
#include "ui/chat/TextHandoff.h"

#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

#include <QMimeData>

namespace kelto {

TextHandoff TextHandoff::toDesktop(Workspace* workspace, Pasteboard* pasteboard) {
    TextHandoff handoff;
    if (workspace)
        handoff.openLink = [workspace](const QUrl& url) { workspace->openUrl(url); };
    if (pasteboard) {
        handoff.copy = [pasteboard](const QString& text) {
            auto* content = new QMimeData;
            content->setText(text);
            pasteboard->setContent(content);
        };
    }
    return handoff;
}

}  // namespace kelto
