#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QUrl>

namespace kelto::test {

class LoopbackHttpConnection;

// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests of code that
// fetches over HTTP. Answers are scripted per path (the query is not part of
// the match); every request is recorded. Runs on the thread's event loop, so
// tests wait with QSignalSpy/QTest::qWaitFor while the client works.
// Request bodies are read by Content-Length (chunked uploads are not read).
class LoopbackHttpServer : public QObject {
    Q_OBJECT

public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    struct Response {
        int status = 200;
        Headers headers;                  // Content-Length is added unless given here
        QByteArray body;
        qint64 generatedBodySize = -1;    // >= 0: a body of this many bytes ('x'), made while sending
        int delayMs = 0;                  // wait before anything of the answer is sent
        int dripBytes = 0;                // > 0: send the body in chunks of this size…
        int dripIntervalMs = 0;           // …with this pause between them
        qint64 closeAfterBodyBytes = -1;  // >= 0: close the connection after this much of the body
        bool closeWithoutAnswer = false;  // close the connection without sending anything

        qint64 bodySize() const { return generatedBodySize >= 0 ? generatedBodySize : body.size(); }
    };

    struct Request {
        QByteArray method;
        QByteArray target;  // path and query as sent, e.g. "/v1/items?page=2"
        QByteArray version; // "HTTP/1.1"
        Headers headers;
        QByteArray body;

        QByteArray path() const;
        // The first header of that name (case-insensitive), empty if none.
        QByteArray header(const QByteArray& name) const;
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer() override;

    quint16 port() const;
    // http://127.0.0.1:<port><pathAndQuery>
    QUrl url(const QString& pathAndQuery = "/") const;

    // Scripts the answers for `path` (as sent, percent-encoded): each call adds one answer; requests
    // take them in order and the last one repeats. Unscripted paths get 404.
    void respond(const QString& path, const Response& response);
    static Response text(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");

    QList<Request> requests() const;
    void clearRequests();
    // How many answers the client hung up on before they were complete: once
    // it has, nothing more of that answer can reach it.
    int abandonedAnswers() const { return m_abandonedAnswers; }
    // Runs the event loop until at least `count` requests were recorded.
    bool waitForRequests(int count, int timeoutMs = 5000) const;

private:
    friend class LoopbackHttpConnection;
    // Records `request` and picks its scripted answer.
    Response answerFor(const Request& request);
    void acceptConnections();

    QTcpServer m_server;
    QHash<QString, QList<Response>> m_script;
    QHash<QString, int> m_answered;
    QList<Request> m_requests;
    int m_abandonedAnswers = 0;
};

// Waits until `client` has no request under way: the requests it had queued
// to start have started, and every answer has been handled (the replies of
// its network access manager, which must be a descendant of it, are gone).
bool waitUntilAnswered(QObject& client, int timeoutMs = 5000);

}  // namespace kelto::test
