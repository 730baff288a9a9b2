/*
 * Takes in client connections, records every request they hand over and picks the scripted answer
 * for its path. Reading and sending are left to the connection objects, which call answerFor().
 * Script, counters and request log are shared by all connections, and the wait helpers run the
 * event loop so that client and server can both make progress meanwhile.
 */
#include "support/LoopbackHttpServer.h"

#include "support/LoopbackHttpConnection.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTest>

namespace kelto::test {

QByteArray LoopbackHttpServer::Request::path() const {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

QByteArray LoopbackHttpServer::Request::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

LoopbackHttpServer::LoopbackHttpServer() {
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::acceptConnections);
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("LoopbackHttpServer: cannot listen on 127.0.0.1: %s", qPrintable(m_server.errorString()));
}

// Connections keep a pointer to this server, so they are deleted here while its members still
// exist. QObject would delete its children only after those members are gone.
LoopbackHttpServer::~LoopbackHttpServer() {
    m_server.close();
    qDeleteAll(findChildren<LoopbackHttpConnection*>(Qt::FindDirectChildrenOnly));
}

quint16 LoopbackHttpServer::port() const { return m_server.serverPort(); }

QUrl LoopbackHttpServer::url(const QString& pathAndQuery) const {
    return QUrl("http://127.0.0.1:" % QString::number(port()) % pathAndQuery);
}

void LoopbackHttpServer::respond(const QString& path, const Response& response) {
    m_script[path].append(response);
}

LoopbackHttpServer::Response LoopbackHttpServer::text(int status, const QByteArray& body,
                                                      const QByteArray& contentType) {
    Response response;
    response.status = status;
    response.headers = {{"Content-Type", contentType}};
    response.body = body;
    return response;
}

QList<LoopbackHttpServer::Request> LoopbackHttpServer::requests() const { return m_requests; }

void LoopbackHttpServer::clearRequests() { m_requests.clear(); }

bool LoopbackHttpServer::waitForRequests(int count, int timeoutMs) const {
    return QTest::qWaitFor([&] { return m_requests.size() >= count; }, timeoutMs);
}

bool waitUntilAnswered(QObject& client, int timeoutMs) {
    // Delivers queued calls first. Otherwise a request still waiting to start would have no reply
    // object yet, and the first check would succeed at once.
    QCoreApplication::sendPostedEvents();
    return QTest::qWaitFor([&] { return client.findChildren<QNetworkReply*>().isEmpty(); }, timeoutMs);
}

LoopbackHttpServer::Response LoopbackHttpServer::answerFor(const Request& request) {
    m_requests.append(request);
    const QString path = QString::fromUtf8(request.path());
    const QList<Response> answers = m_script.value(path);
    if (answers.isEmpty())
        return text(404, "not found");
    // The counter goes on growing past the script: with two answers, successive requests get 0, 1,
    // 1. An unscripted path returned above without counting, so answers scripted later start at
    // the first.
    const int index = m_answered[path]++;
    return answers.at(qMin<qsizetype>(index, answers.size() - 1));
}

void LoopbackHttpServer::acceptConnections() {
    while (QTcpSocket* socket = m_server.nextPendingConnection())
        new LoopbackHttpConnection(socket, this);
}

}  // namespace kelto::test
