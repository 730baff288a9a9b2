#pragma once

#include "support/LoopbackHttpServer.h"

#include <QObject>
#include <QTcpSocket>

#include <optional>

namespace kelto::test {

// One client connection of LoopbackHttpServer: reads requests one after the
// other (keep-alive) and plays each scripted answer, with its delay, drip,
// generated body or early close. Deletes itself when the client is gone.
class LoopbackHttpConnection : public QObject {
    Q_OBJECT

public:
    LoopbackHttpConnection(QTcpSocket* socket, LoopbackHttpServer* server);

private:
    void readIncoming();
    void answerNextRequest();
    std::optional<LoopbackHttpServer::Request> takeRequest();
    void sendHead();
    void sendMoreBody();
    void writeBodyChunk(qint64 size);
    void finishAnswer();

    QTcpSocket* m_socket;
    LoopbackHttpServer* m_server;
    QByteArray m_incoming;
    bool m_answering = false;
    bool m_closing = false;  // the server ends the connection itself
    bool m_closeWhenDone = false;
    bool m_awaitingDrain = false;
    LoopbackHttpServer::Response m_response;
    qint64 m_bodySent = 0;
    qint64 m_bodyLimit = 0;
};

}  // namespace kelto::test
