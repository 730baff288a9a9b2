/*
 * Tests the scripted HTTP server that other tests use in place of a real one, by sending it
 * requests through Qt's own network client. A test scripts answers for a path with respond(),
 * starts a request with fetch() or fetchAndWait(), and compares what the client collected in a
 * Fetched with the script. Server and client share one thread's event loop, so nothing moves until
 * a test waits with qWaitFor. Besides plain answers, the cases cover delays, bodies sent in
 * pieces, generated bodies, connections cut early and a server destroyed while it is answering.
 */
#include "support/LoopbackHttpServer.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

#include <memory>

using kelto::test::LoopbackHttpServer;

class LoopbackHttpServerTest : public QObject {
    Q_OBJECT

private:
    // What the client saw of one answer. The reply's handlers fill it in through a raw pointer
    // while the event loop runs, so it must stay alive until the request has finished.
    struct Fetched {
        bool finished = false;
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        // Stays 0 when the connection ended before a status line came.
        int status = 0;
        QByteArray body;
        // Counts the bytes that arrived, including those no longer added to body.
        qint64 bodySize = 0;
        // Number of readyRead signals, which need not equal the number of pieces the server sent,
        // since the client may receive several together.
        int chunks = 0;
        QList<QNetworkReply::RawHeaderPair> headers;

        // Returns the first header of that name, whatever its case. A missing header gives an
        // empty value, which is how rows without Retry-After compare equal.
        QByteArray header(const QByteArray& name) const {
            for (const auto& [key, value] : headers) {
                if (key.compare(name, Qt::CaseInsensitive) == 0)
                    return value;
            }
            return {};
        }
    };

    // Reads the body as it arrives; a huge body is counted, not kept.
    static std::unique_ptr<Fetched> fetch(QNetworkAccessManager& network, const QNetworkRequest& request,
                                          const QByteArray& verb = "GET", const QByteArray& body = {},
                                          qint64 keepAtMost = 1 << 20) {
        auto result = std::make_unique<Fetched>();
        Fetched* fetched = result.get();
        QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
        // The reply is also the context object, so the handler is dropped together with it.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [fetched, reply, keepAtMost] {
            const QByteArray chunk = reply->readAll();
            ++fetched->chunks;
            fetched->bodySize += chunk.size();
            // The limit is tested before adding, so body can exceed it by part of a chunk: with a
            // limit of 16, a first chunk of 1000 bytes is kept whole and the next one is only
            // counted.
            if (fetched->body.size() < keepAtMost)
                fetched->body += chunk;
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [fetched, reply] {
            fetched->finished = true;
            fetched->error = reply->error();
            fetched->status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            fetched->headers = reply->rawHeaderPairs();
            // Deletion is put off to the event loop, because the reply is still emitting the
            // signal that runs this handler.
            reply->deleteLater();
        });
        // Handed out before the request is done; the fields change later, during the caller's
        // wait.
        return result;
    }

    static std::unique_ptr<Fetched> fetchAndWait(QNetworkAccessManager& network, const QNetworkRequest& request,
                                                 const QByteArray& verb = "GET", const QByteArray& body = {}) {
        auto fetched = fetch(network, request, verb, body);
        // Callers check `finished`.
        (void)QTest::qWaitFor([&] { return fetched->finished; }, 20000);
        return fetched;
    }

private Q_SLOTS:
    void answersAsScripted_data() {
        QTest::addColumn<LoopbackHttpServer::Response>("response");
        QTest::addColumn<QString>("requestedPath");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("retryAfter");

        LoopbackHttpServer::Response busy = LoopbackHttpServer::text(503, "busy");
        busy.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("120")));
        QTest::newRow("plain text") << LoopbackHttpServer::text(200, "hello") << "/a" << 200 << QByteArray("hello")
                                    << QByteArray();
        // The script is stored under "/a", so a request for "/a?page=2" finds it only if the query
        // is left out of the lookup.
        QTest::newRow("query ignored in match") << LoopbackHttpServer::text(200, "listed") << "/a?page=2" << 200
                                                << QByteArray("listed") << QByteArray();
        QTest::newRow("error with header") << busy << "/a" << 503 << QByteArray("busy") << QByteArray("120");
        QTest::newRow("empty body") << LoopbackHttpServer::text(204, "") << "/a" << 204 << QByteArray()
                                    << QByteArray();
        // The given response is scripted for "/a" as in the other rows; asking for "/other" must
        // bring the server's own 404 and not that text.
        QTest::newRow("unscripted path") << LoopbackHttpServer::text(200, "not this") << "/other" << 404
                                         << QByteArray("not found") << QByteArray();
    }

    void answersAsScripted() {
        QFETCH(LoopbackHttpServer::Response, response);
        QFETCH(QString, requestedPath);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, retryAfter);
        LoopbackHttpServer server;
        server.respond("/a", response);
        QNetworkAccessManager network;
        const auto fetched = fetchAndWait(network, QNetworkRequest(server.url(requestedPath)));
        QVERIFY(fetched->finished);
        QCOMPARE(fetched->status, status);
        QCOMPARE(fetched->body, body);
        QCOMPARE(fetched->header("Retry-After"), retryAfter);
    }

    void recordsEveryRequest() {
        LoopbackHttpServer server;
        server.respond("/submit", LoopbackHttpServer::text(201, "made"));
        QNetworkAccessManager network;
        QNetworkRequest post(server.url("/submit?x=1&y=two%20words"));
        post.setRawHeader("X-Kelto", "yes");
        post.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // A request that never finishes leaves the status at 0, so this comparison also fails on a
        // time-out.
        QCOMPARE(fetchAndWait(network, post, "POST", "{\"a\":1}")->status, 201);
        QCOMPARE(fetchAndWait(network, QNetworkRequest(server.url("/submit")), "DELETE")->status, 201);

        const QList<LoopbackHttpServer::Request> requests = server.requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        // The target is kept as sent, with its query and the %20 undecoded, while path() stops
        // before the '?'.
        QCOMPARE(requests[0].target, QByteArray("/submit?x=1&y=two%20words"));
        QCOMPARE(requests[0].path(), QByteArray("/submit"));
        QCOMPARE(requests[0].header("x-kelto"), QByteArray("yes"));
        QCOMPARE(requests[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(requests[0].body, QByteArray("{\"a\":1}"));
        QCOMPARE(requests[1].method, QByteArray("DELETE"));
        QCOMPARE(requests[1].body, QByteArray());
    }

    void scriptedAnswersComeInOrderAndTheLastRepeats() {
        LoopbackHttpServer server;
        // Two answers for the same path queue up instead of the later replacing the earlier. Three
        // requests therefore see 500, 200 and again 200.
        server.respond("/s", LoopbackHttpServer::text(500, "first"));
        server.respond("/s", LoopbackHttpServer::text(200, "then"));
        QNetworkAccessManager network;
        QList<int> statuses;
        for (int i = 0; i < 3; ++i)
            statuses << fetchAndWait(network, QNetworkRequest(server.url("/s")))->status;
        QCOMPARE(statuses, (QList<int>{500, 200, 200}));
    }

    // A client time-out shorter than the delay fires; a longer one does not.
    void delayHoldsBackTheAnswer_data() {
        QTest::addColumn<int>("clientTimeoutMs");
        QTest::addColumn<bool>("answered");
        QTest::newRow("client gives up") << 150 << false;
        QTest::newRow("client waits") << 10000 << true;
    }

    void delayHoldsBackTheAnswer() {
        QFETCH(int, clientTimeoutMs);
        QFETCH(bool, answered);
        LoopbackHttpServer server;
        LoopbackHttpServer::Response slow = LoopbackHttpServer::text(200, "late");
        // Lies well between the two client time-outs of 150 and 10000 ms, so a slow machine does
        // not change which side gives up first.
        slow.delayMs = 1500;
        server.respond("/slow", slow);
        QNetworkAccessManager network;
        QNetworkRequest request(server.url("/slow"));
        request.setTransferTimeout(clientTimeoutMs);
        const auto fetched = fetchAndWait(network, request);
        QVERIFY(fetched->finished);
        QCOMPARE(fetched->error == QNetworkReply::NoError, answered);
        // A client that gave up must not have received part of the body either.
        QCOMPARE(fetched->body, answered ? QByteArray("late") : QByteArray());
    }

    void dripSendsTheBodyInChunks() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Response drip = LoopbackHttpServer::text(200, "0123456789abcdefghij");
        // Twenty bytes in pieces of 4 make five pieces, sent 30 ms apart.
        drip.dripBytes = 4;
        drip.dripIntervalMs = 30;
        server.respond("/drip", drip);
        QNetworkAccessManager network;
        const auto fetched = fetchAndWait(network, QNetworkRequest(server.url("/drip")));
        QCOMPARE(fetched->error, QNetworkReply::NoError);
        QCOMPARE(fetched->body, QByteArray("0123456789abcdefghij"));
        // Fewer than five is accepted, since pieces that arrive close together may be read as one.
        // A body sent in one go would normally not reach three.
        QVERIFY2(fetched->chunks >= 3, qPrintable(QString::number(fetched->chunks)));
    }

    void generatedHugeBodyArrivesWhole() {
        const qint64 size = 16ll * 1024 * 1024;
        LoopbackHttpServer server;
        LoopbackHttpServer::Response huge;
        // The server makes up a body of this length itself, so the test needs no 16 MiB literal;
        // the check below shows that it consists of 'x'.
        huge.generatedBodySize = size;
        server.respond("/huge", huge);
        QNetworkAccessManager network;
        // Keeps little of the body, and uses fetch() because the transfer may take longer than the
        // 20 seconds fetchAndWait() allows.
        const auto fetched = fetch(network, QNetworkRequest(server.url("/huge")), "GET", {}, 16);
        QVERIFY(QTest::qWaitFor([&] { return fetched->finished; }, 60000));
        QCOMPARE(fetched->error, QNetworkReply::NoError);
        QCOMPARE(fetched->header("Content-Length").toLongLong(), size);
        QCOMPARE(fetched->bodySize, size);
        QCOMPARE(fetched->body.left(4), QByteArray("xxxx"));
    }

    void earlyCloseIsAnError_data() {
        QTest::addColumn<LoopbackHttpServer::Response>("response");
        QTest::addColumn<QByteArray>("received");
        LoopbackHttpServer::Response cut = LoopbackHttpServer::text(200, "0123456789");
        // Four of the ten bytes go out before the connection closes, so the client is left with
        // "0123".
        cut.closeAfterBodyBytes = 4;
        // Copies the cut at 4 bytes and adds dripping, so the limit has to hold across several
        // one-byte writes and not just within one.
        LoopbackHttpServer::Response dripThenCut = cut;
        dripThenCut.dripBytes = 1;
        dripThenCut.dripIntervalMs = 10;
        LoopbackHttpServer::Response silent;
        silent.closeWithoutAnswer = true;
        QTest::newRow("body cut short") << cut << QByteArray("0123");
        QTest::newRow("drip cut short") << dripThenCut << QByteArray("0123");
        QTest::newRow("no answer at all") << silent << QByteArray();
    }

    void earlyCloseIsAnError() {
        QFETCH(LoopbackHttpServer::Response, response);
        QFETCH(QByteArray, received);
        LoopbackHttpServer server;
        server.respond("/cut", response);
        QNetworkAccessManager network;
        const auto fetched = fetchAndWait(network, QNetworkRequest(server.url("/cut")));
        QVERIFY(fetched->finished);
        // One error covers the three cases; the bytes received so far tell a cut body from no
        // answer.
        QCOMPARE(fetched->error, QNetworkReply::RemoteHostClosedError);
        QCOMPARE(fetched->body, received);
    }

    // Tearing the server down mid-answer ends the client's request cleanly.
    void destroyingTheServerMidAnswerEndsTheRequest() {
        // Held by pointer so that it can be destroyed in the middle of the test, while the client
        // lives on.
        auto server = std::make_unique<LoopbackHttpServer>();
        LoopbackHttpServer::Response endless;
        // At one byte every 20 ms, 1000 bytes take about 20 seconds, so the answer is still under
        // way when the server goes.
        endless.generatedBodySize = 1000;
        endless.dripBytes = 1;
        endless.dripIntervalMs = 20;
        server->respond("/endless", endless);
        QNetworkAccessManager network;
        const auto fetched = fetch(network, QNetworkRequest(server->url("/endless")));
        // Waiting for a first byte makes sure the answer has begun; otherwise the test could end a
        // request that was not yet being served.
        QVERIFY(QTest::qWaitFor([&] { return fetched->bodySize > 0; }, 10000));
        server.reset();
        QVERIFY(QTest::qWaitFor([&] { return fetched->finished; }, 10000));
        QVERIFY(fetched->error != QNetworkReply::NoError);
    }
};

KELTO_TEST(LoopbackHttpServerTest)
#include "LoopbackHttpServerTest.moc"
