/*
 * Derives a session's project label from its folder and compares sessions field by field.
 */
#include "model/sessions/AgentSession.h"

#include "core/Localization.h"

namespace kelto {

QString AgentSession::project() const {
    if (folder.isEmpty() || folder.contains(QLatin1String("/scratch-workspaces/")))
        return L("Ohne Projekt");
    // Empty parts are skipped: "/home/a/app/" gives "app", while "/" gives nothing and is returned
    // whole.
    const QString last = folder.section(u'/', -1, -1, QString::SectionSkipEmpty);
    return last.isEmpty() ? folder : last;
}

bool AgentSession::operator==(const AgentSession& other) const {
    return id == other.id && folder == other.folder && host == other.host && runtime == other.runtime &&
           busy == other.busy && startedAt == other.startedAt;
}

}  // namespace kelto
