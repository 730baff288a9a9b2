#pragma once

#include "model/archives/ArchiveAgent.h"
#include "model/archives/ArchiveMessage.h"
#include "model/archives/ArchiveSession.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace kelto {

// The session mirror of the chat card: which agent's sessions it lists,
// whether its pane is open, and the session it shows. Main thread only.
class SessionMirror : public QObject {
    Q_OBJECT

public:
    explicit SessionMirror(QObject* parent = nullptr);

    ArchiveAgent agent() const { return m_agent; }
    // A new agent also becomes the filter of the session list.
    void setAgent(ArchiveAgent agent);
    // The agent whose sessions the list shows; none shows both agents'.
    std::optional<ArchiveAgent> agentFilter() const { return m_agentFilter; }
    void setAgentFilter(std::optional<ArchiveAgent> filter);

    bool isOpen() const { return m_open; }
    void setOpen(bool open);

    // Opens the pane on `session`: it becomes the selected session, and the
    // messages and problem text of whatever was shown before are cleared.
    void show(const ArchiveSession& session);

    const std::optional<ArchiveSession>& selected() const { return m_selected; }
    const QList<ArchiveMessage>& messages() const { return m_messages; }
    const QString& problem() const { return m_problem; }

Q_SIGNALS:
    void agentChanged();
    void agentFilterChanged();
    void openChanged(bool open);
    void selectedChanged();
    void messagesChanged();

private:
    ArchiveAgent m_agent = ArchiveAgent::Claude;
    std::optional<ArchiveAgent> m_agentFilter;
    bool m_open = false;
    std::optional<ArchiveSession> m_selected;
    QList<ArchiveMessage> m_messages;
    QString m_problem;
};

}  // namespace kelto
