/*
 * Runs the setup form's check against loopback servers that answer, stall, send garbage, redirect
 * or send too much, and compares the finding shown for each. A data row picks the behaviour, the
 * test body turns it into a prepared response or the address of the garbage server, and the form
 * is polled until its check is done. A fresh home and a reloaded registry come before each row. A
 * second server stands ready as the redirect target and must stay without requests.
 */
#include "model/providers/ProviderRegistry.h"
#include "model/providers/setup/ProviderSetupForm.h"
#include "platform/fake/FakeSecretStore.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace kelto;
using kelto::test::LoopbackHttpServer;
using Field = ProviderSetupForm::Field;
using ProviderSetupCheck::Finding;

namespace {

// A server that answers every connection with bytes that are not HTTP.
class GarbageServer : public QTcpServer {
public:
    GarbageServer() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    socket->readAll();
                    // The size is given because the first byte is zero: without it the array would
                    // end there and be empty. 3 + 11 + 2 + 4 bytes make the 20.
                    socket->write(QByteArray("\x00\x7f\xfe kein http \x01\x02\r\n\r\n", 20));
                    socket->disconnectFromHost();
                });
            }
        });
    }
};

}  // namespace

namespace kelto::ProviderSetupCheck {
// QCOMPARE finds this overload through the namespace of Finding and prints its result on a
// mismatch. The returned text is allocated for QTest, which frees it. A blocking finding is marked
// "! " even if it is also a warning.
char* toString(const Finding& finding) {
    return QTest::toString((finding.blocking ? u"! " : finding.warning ? u"? " : u"") + finding.text);
}
}  // namespace kelto::ProviderSetupCheck

namespace {

enum class Server { Answers, Hangs, Garbage, RedirectsAway, TenMegabytes };

}  // namespace

Q_DECLARE_METATYPE(Server)

// The trial request of a chat address in the setup check, against real
// servers on this computer: each misbehaving one stops at a limit with its
// own message, and none of them blocks saving.
class ProviderAddressProbeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        // Comes after the new home is in place, so that the reload already runs in it.
        ProviderRegistry::reload();
    }
    // Drops the old home before init() builds the next; the assignment there would otherwise build
    // the new one first.
    void cleanup() { m_home.reset(); }

    void stopsAtItsLimits_data() {
        QTest::addColumn<Server>("server");
        QTest::addColumn<QString>("finding");
        // Whether it is shown as a problem: only an answer at all is fine.
        QTest::addColumn<bool>("problem");
        QTest::newRow("answers") << Server::Answers << "Der Server antwortet (HTTP 405)." << false;
        QTest::newRow("hangs") << Server::Hangs << "Der Server antwortet nicht — nach 1 s abgebrochen." << true;
        QTest::newRow("garbage") << Server::Garbage << "Der Server antwortet nicht mit HTTP." << true;
        // The port is only known at run time, so the row holds "<other>" and the test puts the
        // number in.
        QTest::newRow("redirects to another host")
            << Server::RedirectsAway
            << "Die Adresse leitet nach http://localhost:<other>/chat weiter — der Chat folgt keiner Weiterleitung."
            << true;
        QTest::newRow("10 MB") << Server::TenMegabytes << "Die Antwort des Servers ist größer als 1024 KB — abgebrochen."
                               << true;
    }
    void stopsAtItsLimits() {
        QFETCH(Server, server);
        QFETCH(QString, finding);
        QFETCH(bool, problem);
        LoopbackHttpServer web;
        LoopbackHttpServer other;
        GarbageServer garbage;
        LoopbackHttpServer::Response response = LoopbackHttpServer::text(405, "Method Not Allowed");
        // A minute is far beyond the limit of one second, so only the form's own abort can end the
        // wait in time.
        if (server == Server::Hangs)
            response.delayMs = 60'000;
        if (server == Server::TenMegabytes) {
            response = LoopbackHttpServer::text(200, QByteArray());
            response.generatedBodySize = qint64(10) * 1024 * 1024;
        }
        if (server == Server::RedirectsAway) {
            const QByteArray away = QByteArray("http://localhost:") + QByteArray::number(other.port()) + "/chat";
            response = LoopbackHttpServer::text(302, QByteArray());
            response.headers.append({"Location", away});
            other.respond("/chat", LoopbackHttpServer::text(200, "gefolgt"));
        }
        web.respond("/chat", response);
        const QUrl address = server == Server::Garbage
                                 ? QUrl(QStringLiteral("http://127.0.0.1:%1/chat").arg(garbage.serverPort()))
                                 : web.url("/chat");

        WorkPool pool(QStringLiteral("setup"), 1);
        FakeSecretStore secrets;
        ProviderSetupForm form(pool, secrets, nullptr);
        // Set before the check starts: 1 s keeps the hanging row short, and 1024 * 1024 bytes are
        // a tenth of the generated 10 MB and show up as 1024 KB in the message.
        form.setProbeLimits({std::chrono::seconds(1), qint64(1024) * 1024});
        form.setText(Field::Name, QStringLiteral("Web Agent"));
        form.setChat(ProviderSetupForm::ChatRoute::Http);
        form.setText(Field::Url, address.toString());
        // A token is entered so that the header check below has something that could leak.
        form.setText(Field::Token, QStringLiteral("sk-geheim"));
        form.runCheck();
        QTRY_VERIFY(form.isChecked());

        finding.replace(QStringLiteral("<other>"), QString::number(other.port()));
        QCOMPARE(form.findings(), (QList<Finding>{{"Chat geht an 127.0.0.1", false}, {finding, false, problem}}));
        QVERIFY(form.canSave());
        // The trial carries nothing of the user's, and follows no redirect.
        for (const LoopbackHttpServer::Request& request : web.requests())
            QCOMPARE(request.header("Authorization"), QByteArray());
        QCOMPARE(other.requests().size(), 0);
    }
};

KELTO_TEST(ProviderAddressProbeTest)
#include "ProviderAddressProbeTest.moc"
