/*
 * Answers the HTTP requests of one client socket, one at a time. Arriving bytes gather in a
 * buffer; once a whole request is there it is cut off the front and the server is asked for the
 * response, whose head and body are sent after the set delay. Requests that arrive during an
 * answer wait in the buffer. After an answer the connection either closes or turns to the next
 * request, and the object deletes itself once the socket has disconnected.
 */
#include "support/LoopbackHttpConnection.h"

#include <QTimer>

namespace kelto::test {

namespace {

constexpr qint64 chunkSize = 64 * 1024;
// Generated bodies are written only as fast as the client reads them, so a
// huge body never sits in memory whole.
constexpr qint64 unsentHighWater = 256 * 1024;

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 304: return "Not Modified";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

// Header names are compared without case, so a response that sets "content-length" itself keeps
// its own value and gets no second one.
bool hasHeader(const LoopbackHttpServer::Headers& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace

LoopbackHttpConnection::LoopbackHttpConnection(QTcpSocket* socket, LoopbackHttpServer* server)
    : QObject(server), m_socket(socket), m_server(server) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, &LoopbackHttpConnection::readIncoming);
    // A disconnect during an answer counts as abandoned only when this side didn't start it, which
    // is why m_closing is set before each close. Deletion is deferred because the socket, a child
    // of this object, is still emitting its signal.
    connect(socket, &QTcpSocket::disconnected, this, [this] {
        if (m_answering && !m_closing)
            ++m_server->m_abandonedAnswers;
        deleteLater();
    });
    connect(socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_awaitingDrain && m_socket->bytesToWrite() < unsentHighWater)
            sendMoreBody();
    });
    // Bytes may have arrived before readyRead was connected, and no signal would announce those
    // again.
    readIncoming();
}

void LoopbackHttpConnection::readIncoming() {
    m_incoming += m_socket->readAll();
    if (!m_answering)
        answerNextRequest();
}

void LoopbackHttpConnection::answerNextRequest() {
    const std::optional<LoopbackHttpServer::Request> request = takeRequest();
    if (!request)
        return;
    m_answering = true;
    m_response = m_server->answerFor(*request);
    m_closeWhenDone = request->header("Connection").compare("close", Qt::CaseInsensitive) == 0 ||
                      request->version == "HTTP/1.0";
    m_bodySent = 0;
    // A HEAD request gets no body, while sendHead() still states the full size in Content-Length.
    m_bodyLimit = request->method == "HEAD" ? 0 : m_response.bodySize();
    // A negative value means no early close; otherwise the body stops at that many bytes or at its
    // end, whichever comes first.
    if (m_response.closeAfterBodyBytes >= 0)
        m_bodyLimit = qMin(m_bodyLimit, m_response.closeAfterBodyBytes);
    // Bound to this object, so the timer doesn't fire once the connection is gone.
    QTimer::singleShot(m_response.delayMs, this, &LoopbackHttpConnection::sendHead);
}

// Takes one whole request from the front of the buffer, or returns nothing and leaves the buffer
// as it was, to be tried again when more bytes arrive.
std::optional<LoopbackHttpServer::Request> LoopbackHttpConnection::takeRequest() {
    const qsizetype headEnd = m_incoming.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    // Splitting at the line feed leaves a carriage return on the lines, which the trimming below
    // removes. Missing parts of the request line become empty.
    const QList<QByteArray> lines = m_incoming.left(headEnd).split('\n');
    LoopbackHttpServer::Request request;
    const QList<QByteArray> requestLine = lines.constFirst().trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    request.version = requestLine.value(2);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // A missing or unreadable length counts as 0 and a negative one is raised to 0. With a head of
    // 40 bytes and a length of 5, the request is complete at 40 + 4 + 5 = 49 bytes, the 4 being
    // the line ends that close the head.
    const qint64 bodySize = qMax<qint64>(0, request.header("Content-Length").toLongLong());
    const qint64 total = headEnd + 4 + bodySize;
    if (m_incoming.size() < total)
        return std::nullopt;
    request.body = m_incoming.mid(headEnd + 4, bodySize);
    // Removes this request alone, so one sent right behind it stays for the next answer.
    m_incoming.remove(0, total);
    return request;
}

void LoopbackHttpConnection::sendHead() {
    if (m_response.closeWithoutAnswer) {
        // Set before abort(), which can emit disconnected at once, so that this close isn't
        // counted as abandoned.
        m_closing = true;
        m_socket->abort();
        deleteLater();
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(m_response.status) + " " +
                      reasonPhrase(m_response.status) + "\r\n";
    for (const auto& [name, value] : m_response.headers)
        head += name + ": " + value + "\r\n";
    if (!hasHeader(m_response.headers, "Content-Length"))
        head += "Content-Length: " + QByteArray::number(m_response.bodySize()) + "\r\n";
    if (m_closeWhenDone)
        head += "Connection: close\r\n";
    m_socket->write(head + "\r\n");
    sendMoreBody();
}

// Sends the body in one of two ways and may run several times per answer. A drip writes one piece
// per timer tick: 25 bytes at 10 a time go out as 10, 10 and 5. Otherwise chunks are queued until
// the high-water mark is reached, and the bytesWritten handler calls again once the queue has
// fallen below it.
void LoopbackHttpConnection::sendMoreBody() {
    m_awaitingDrain = false;
    if (m_response.dripBytes > 0) {
        writeBodyChunk(m_response.dripBytes);
        if (m_bodySent < m_bodyLimit) {
            QTimer::singleShot(m_response.dripIntervalMs, this, &LoopbackHttpConnection::sendMoreBody);
            return;
        }
    } else {
        while (m_bodySent < m_bodyLimit && m_socket->bytesToWrite() < unsentHighWater)
            writeBodyChunk(chunkSize);
        if (m_bodySent < m_bodyLimit) {
            m_awaitingDrain = true;
            return;
        }
    }
    finishAnswer();
}

void LoopbackHttpConnection::writeBodyChunk(qint64 size) {
    // Keeps the last piece within the limit, so an early close falls on the exact byte.
    const qint64 count = qMin(size, m_bodyLimit - m_bodySent);
    if (count <= 0)
        return;
    if (m_response.generatedBodySize >= 0)
        m_socket->write(QByteArray(count, 'x'));
    else
        m_socket->write(m_response.body.mid(m_bodySent, count));
    m_bodySent += count;
}

void LoopbackHttpConnection::finishAnswer() {
    // Checks closeAfterBodyBytes as well, because a HEAD answer also has a limit below the body
    // size but must not close the connection for that.
    const bool cutShort = m_bodyLimit < m_response.bodySize() && m_response.closeAfterBodyBytes >= 0;
    if (cutShort || m_closeWhenDone) {
        // Sends what is queued, then closes.
        m_closing = true;
        m_socket->disconnectFromHost();
        return;
    }
    m_answering = false;
    // A request already in the buffer will not cause another readyRead, so it has to be looked for
    // here.
    QMetaObject::invokeMethod(this, &LoopbackHttpConnection::answerNextRequest, Qt::QueuedConnection);
}

}  // namespace kelto::test
