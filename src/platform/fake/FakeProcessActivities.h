/*
 * Hands out counting tokens for activities and keeps the reason of each until it ends.
 */
#pragma once

#include "platform/ProcessActivities.h"

#include <QHash>

namespace kelto {

// Records which activities are running and how many were ever begun.
class FakeProcessActivities : public ProcessActivities {
public:
    quint64 begin(const QString& reason) override {
        // The first token is 1. After two begins and one end, begun() is 2 and running() is 1.
        m_running.insert(++m_lastToken, reason);
        return m_lastToken;
    }
    void end(quint64 token) override { m_running.remove(token); }

    int running() const { return int(m_running.size()); }
    int begun() const { return int(m_lastToken); }
    QString reason() const { return m_running.isEmpty() ? QString() : m_running.begin().value(); }

private:
    QHash<quint64, QString> m_running;
    quint64 m_lastToken = 0;
};

}  // namespace kelto
