#include "model/sessions/SessionMirror.h"

namespace kelto {

SessionMirror::SessionMirror(QObject* parent) : QObject(parent) {}

void SessionMirror::setAgent(ArchiveAgent agent) {
    if (agent == m_agent)
        return;
    m_agent = agent;
    Q_EMIT agentChanged();
    setAgentFilter(agent);
}

void SessionMirror::setAgentFilter(std::optional<ArchiveAgent> filter) {
    if (filter == m_agentFilter)
        return;
    m_agentFilter = filter;
    Q_EMIT agentFilterChanged();
}

void SessionMirror::setOpen(bool open) {
    if (open == m_open)
        return;
    m_open = open;
    Q_EMIT openChanged(open);
}

void SessionMirror::show(const ArchiveSession& session) {
    setOpen(true);
    m_selected = session;
    Q_EMIT selectedChanged();
    const bool hadMessages = !m_messages.isEmpty() || !m_problem.isEmpty();
    m_messages.clear();
    m_problem.clear();
    if (hadMessages)
        Q_EMIT messagesChanged();
}

}  // namespace kelto
