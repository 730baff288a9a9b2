/*
 * Checks chat turns of a user-defined provider, which either run a command or post to an HTTP
 * route. Most tests build a ChatTurnsRig, write a provider document with defineChat or
 * defineRoute, and run a turn against a fake tool or a loopback server. They then compare the
 * answered line, the stored session and what the tool or server received. A few call
 * CustomChatTurn or CustomChatRoute directly, where the registry and the turn runner have no part
 * in the rule being checked.
 */
#include "ChatTurnsRig.h"
#include "core/settings/ChatSettings.h"
#include "model/chat/CustomChatRoute.h"
#include "model/chat/CustomChatTurn.h"
#include "model/providers/ProviderRegistry.h"
#include "model/providers/ProviderToken.h"
#include "support/FakeTool.h"
#include "support/LoopbackHttpServer.h"
#include "support/ProviderDocuments.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kelto;
using kelto::test::ChatTurnsRig;
using kelto::test::FakeTool;
using kelto::test::LoopbackHttpServer;

namespace {

using Role = NotchChatLine::Role;
using Response = LoopbackHttpServer::Response;

const QString routePath = QStringLiteral("/chat");

// Loads one user-defined provider "eigen" with this chat section.
void defineChat(const QJsonObject& chat) {
    // The id and file name are fixed, so a test can call this several times and the next turn uses
    // the newest section. That needs the reload below, after the document is written.
    const QJsonObject document{{"id", "eigen"}, {"name", "Eigener"}, {"chat", chat}};
    test::writeProviderDocument("eigen.json", QJsonDocument(document).toJson());
    ProviderRegistry::reload();
}

// The route is taken by value, so adding the address leaves the caller's object unchanged; a "url"
// already in it is replaced.
void defineRoute(QJsonObject http, const QUrl& url) {
    http.insert("url", url.toString());
    defineChat({{"http", http}});
}

Response json(int status, const QByteArray& body) { return LoopbackHttpServer::text(status, body, "application/json"); }

// value(0) gives an empty request when none arrived, so a missing request shows up as a failed
// comparison with an empty object instead of an index out of range.
QJsonObject sentBody(const LoopbackHttpServer& server) {
    return QJsonDocument::fromJson(server.requests().value(0).body).object();
}

// Empty both when no request came and when it had no such header. Tests that expect no header
// therefore check the reply first, which proves that the request arrived.
QByteArray sentAuthorization(const LoopbackHttpServer& server) {
    return server.requests().value(0).header("Authorization");
}

}  // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Each run
// builds its own rig, so no row sees another's home, settings or secrets.
class CustomChatTurnsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A new conversation runs `command`, one with a stored session `resume`;
    // placeholders are filled in each element, which stays one argument.
    void commandOrResumeWithPlaceholders() {
        // The rig comes first in these tests, so that its fresh home exists before any document or
        // tool is set up.
        ChatTurnsRig rig;
        FakeTool tool("eigen-chat");
        tool.setStdout(R"({"reply":"Hallo","session":"abc"})");
        defineChat({{"command", QJsonArray{"eigen-chat", "--ask", "{message}"}},
                    {"resume", QJsonArray{"eigen-chat", "--in={session}", "{message}"}}});

        // The outer white space is to be trimmed, while the leading dash, the semicolon and $(id)
        // must arrive as plain text, with no shell reading them. The {session} inside the message
        // is filled in as well.
        const QString message = "  -x a {session} b; $(id)\n";
        ChatTurnsRig::Answer answer = rig.run("eigen", message, std::nullopt, "eigen", rig.options());
        QCOMPARE(answer.line.value_or(NotchChatLine()).text, QString("Hallo"));
        QCOMPARE(ChatSettings::session.value(rig.defaults, "eigen"), OptionalText("abc"));

        answer = rig.run("eigen", message, QString("abc"), "eigen", rig.options());
        QCOMPARE(answer.line.value_or(NotchChatLine()).role, Role::Agent);
        const QList<FakeTool::Call> calls = tool.calls();
        QCOMPARE(calls.size(), 2);
        // Without a session the placeholder becomes empty text, which leaves the two spaces
        // between "a" and "b". With the session "abc" the same message gives "a abc b".
        QCOMPARE(calls[0].arguments, (QStringList{"--ask", "-x a  b; $(id)"}));
        QCOMPARE(calls[1].arguments, (QStringList{"--in=abc", "-x a abc b; $(id)"}));
        // In chat mode the tool runs in the home, although the options also carry a project
        // folder. canonicalPath resolves symbolic links, so a home reached through a link still
        // compares equal.
        QCOMPARE(calls[0].workingDirectory, QDir(rig.home.home()).canonicalPath());
        // A tool that reads its input meets the end at once instead of waiting for text that never
        // comes.
        QCOMPARE(calls[0].standardInput, QString("/dev/null"));
    }

    void commandOutcomes_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("status");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalText>("returned");
        // Each row starts with this session. Where it is also the expected one, the output offered
        // no usable session and the old one must survive.
        const OptionalText stored("stored");
        QTest::newRow("object with reply and session")
            << QByteArray(R"({"reply":"Hallo","session":"abc"})") << 0 << Role::Agent << "Hallo" << OptionalText("abc");
        // A failing exit status does not matter once the output holds a reply, and spaces around
        // the object are allowed.
        QTest::newRow("text and session_id, failing status")
            << QByteArray(R"( {"text":"T","session_id":"s2"} )") << 5 << Role::Agent << "T" << OptionalText("s2");
        // An empty text is still a reply: the turn gives an empty agent line, not an error.
        QTest::newRow("result, empty") << QByteArray(R"({"result":""})") << 0 << Role::Agent << "" << stored;
        // A number does not count as a reply, so the output is shown as it came, only trimmed.
        QTest::newRow("text not a text: the whole output")
            << QByteArray("{\"text\":5}\n") << 0 << Role::Agent << "{\"text\":5}" << stored;
        // "reply" is present, though null, so "text" is not tried and the whole output becomes the
        // line.
        QTest::newRow("first present field decides")
            << QByteArray(R"({"reply":null,"text":"T"})") << 0 << Role::Agent << R"({"reply":null,"text":"T"})"
            << stored;
        // Sessions follow the same rule: the number in "session" hides the usable "session_id",
        // and the stored one stays.
        QTest::newRow("session not a text") << QByteArray(R"({"reply":"R","session":1,"session_id":"x"})") << 0
                                            << Role::Agent << "R" << stored;
        QTest::newRow("plain token session")
            << QByteArray(R"({"reply":"R","session":"Ab-1_2.3:4"})") << 0 << Role::Agent << "R"
            << OptionalText("Ab-1_2.3:4");
        // A session is later filled into a command's arguments, where a leading dash could be read
        // as an option. Dashes and dots are fine inside a token, as in the row above, but a
        // leading dash and the bare names "." and ".." are refused, as are spaces, slashes, line
        // breaks, semicolons, non-ASCII letters and empty text.
        for (const QString session : {"a b", "../x", "-c", "--flag=x", "a\nb", "ä", "a;b", "", ".", ".."})
            QTest::newRow(qPrintable("session not a plain token: " + session))
                << QJsonDocument(QJsonObject{{"reply", "R"}, {"session", session}}).toJson(QJsonDocument::Compact)
                << 0 << Role::Agent << "R" << stored;
        QTest::newRow("plain text, status 3") << QByteArray("\n  Hallo Welt \n") << 3 << Role::Agent << "Hallo Welt"
                                              << stored;
        // The byte 0xFF never occurs in UTF-8, so it decodes to the replacement character instead
        // of losing the reply.
        QTest::newRow("invalid bytes replaced") << QByteArray("a\xff") << 0 << Role::Agent << "a\uFFFD" << stored;
        // Only white space counts as no output; then the exit status goes into the error text.
        QTest::newRow("nothing, status 3") << QByteArray(" \n") << 3 << Role::Error << "Keine Antwort (3)" << stored;
    }

    void commandOutcomes() {
        QFETCH(QByteArray, output);
        QFETCH(int, status);
        QFETCH(Role, role);
        QFETCH(QString, text);
        QFETCH(OptionalText, returned);
        ChatTurnsRig rig;
        FakeTool tool("eigen-chat");
        tool.setStdout(output);
        tool.setExitCode(status);
        CustomProvider::Chat chat;
        chat.command = QStringList{"eigen-chat", "{message}"};
        // No resume is set, so the command runs although a session is passed.
        const ChatTurnResult result = CustomChatTurn().run(chat, "Hi", QString("stored"));
        QCOMPARE(result.line.role, role);
        QCOMPARE(result.line.text, text);
        QCOMPARE(result.session, returned);
    }

    void commandFailures() {
        ChatTurnsRig rig;
        CustomProvider::Chat chat;
        chat.resume = QStringList{"eigen-chat", "{session}"};
        // A failing QCOMPARE returns from this lambda only: the test is marked as failed, but the
        // calls after it still run.
        auto expect = [](const ChatTurnResult& result, const QString& text) {
            QCOMPARE(result.line.role, Role::Error);
            QCOMPARE(result.line.text, text);
            QCOMPARE(result.session, OptionalText());
        };
        // Only resume is described, and a new conversation does not fall back to it.
        expect(CustomChatTurn().run(chat, "Hi", std::nullopt), "Kein Befehl beschrieben");
        // An empty list counts as no command, just like one that was never set.
        chat.command = QStringList{};
        expect(CustomChatTurn().run(chat, "Hi", std::nullopt), "Kein Befehl beschrieben");
        // The error names the program as the document writes it, with the ~ and the placeholder
        // left as they are.
        chat.command = QStringList{"~/bin/{message}", "x"};
        expect(CustomChatTurn().run(chat, "Hi", std::nullopt), "~/bin/{message} nicht gefunden");

        chat.command = QStringList{"eigen-chat"};
        FakeTool tool("eigen-chat");
        // The delay of 60000 ms lies far beyond the limit of 0.3 given below, so the output never
        // arrives. The line then shows -2 where an exit status would stand, and the session is
        // kept.
        tool.setDelayMs(60000);
        tool.setStdout("zu spät");
        const ChatTurnResult late = CustomChatTurn(0.3).run(chat, "Hi", QString("s"));
        QCOMPARE(late.line.text, QString("Keine Antwort (-2)"));
        QCOMPARE(late.session, OptionalText("s"));
    }

    void providersWithoutAChat() {
        ChatTurnsRig rig;
        // This provider is known but has only a usage section, so the error can use its name. The
        // id further down is in no document, and the error falls back to the id itself.
        test::writeProviderDocument("stumm.json", R"({"id":"stumm","name":"Stummer","usage":{"file":"~/u.json"}})");
        ProviderRegistry::reload();
        QCOMPARE(rig.run("stumm", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                 QString("Für Stummer ist kein Chat beschrieben"));
        QCOMPARE(rig.run("verschwunden", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                 QString("Für verschwunden ist kein Chat beschrieben"));
    }

    void routeRequests_data() {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<OptionalText>("session");
        QTest::addColumn<QJsonObject>("body");
        // Without a body of its own the route sends only the message; the session "s" is left out.
        // The {s} in the text is no placeholder and stays as it is.
        QTest::newRow("default body") << QJsonObject() << OptionalText("s")
                                      << QJsonObject{{"message", "Hi {s}"}};
        QTest::newRow("three fields, a session")
            << QJsonObject{{"body", QJsonObject{{"prompt", "{message}"}, {"thread", "{session}"}, {"mode", "fast"}}}}
            << OptionalText("t-1") << QJsonObject{{"prompt", "Hi {s}"}, {"thread", "t-1"}, {"mode", "fast"}};
        // Without a session the "thread" field is still sent, as empty text, so the body keeps its
        // shape.
        QTest::newRow("three fields, no session")
            << QJsonObject{{"body", QJsonObject{{"prompt", "{message}"}, {"thread", "{session}"}, {"mode", "fast"}}}}
            << OptionalText() << QJsonObject{{"prompt", "Hi {s}"}, {"thread", ""}, {"mode", "fast"}};
    }

    void routeRequests() {
        QFETCH(QJsonObject, route);
        QFETCH(OptionalText, session);
        QFETCH(QJsonObject, body);
        ChatTurnsRig rig;
        LoopbackHttpServer server;
        server.respond(routePath, json(200, R"({"reply":"Hallo","sid":"neu"})"));
        // Names the reply field that holds the session, so the "neu" in "sid" is what must end up
        // in the settings.
        route.insert("session", "sid");
        defineRoute(route, server.url(routePath));

        const ChatTurnsRig::Answer answer = rig.run("eigen", " Hi {s}\n", session, "eigen", rig.options());
        QCOMPARE(answer.line.value_or(NotchChatLine()).text, QString("Hallo"));
        QCOMPARE(ChatSettings::session.value(rig.defaults, "eigen"), OptionalText("neu"));
        const QList<LoopbackHttpServer::Request> requests = server.requests();
        // Checked before requests[0] is read, since indexing an empty list is not allowed.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QByteArray("POST"));
        QCOMPARE(requests[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(requests[0].header("Accept"), QByteArray("application/json"));
        QCOMPARE(requests[0].header("Authorization"), QByteArray());
        QCOMPARE(sentBody(server), body);
    }

    // The token comes from the secret service, the document or the token
    // file, in that order, trimmed; one of only spaces sends no header.
    void routeTokens_data() {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<OptionalText>("stored");  // in the secret service
        QTest::addColumn<QByteArray>("file");      // ~/token.txt
        QTest::addColumn<QByteArray>("header");
        const QString file = "~/token.txt";
        QTest::newRow("secret service first")
            << QJsonObject{{"tokenKeychain", true}, {"token", "doc"}} << OptionalText(" geheim\n") << QByteArray()
            << QByteArray("Bearer geheim");
        // All but the first source are filled; the document's token wins, so the file is not used.
        QTest::newRow("no item: the document's")
            << QJsonObject{{"tokenKeychain", true}, {"token", "doc"}, {"tokenFile", file}} << OptionalText()
            << QByteArray("datei") << QByteArray("Bearer doc");
        QTest::newRow("no item, no token: the file, without its line break")
            << QJsonObject{{"tokenKeychain", true}, {"tokenFile", file}} << OptionalText() << QByteArray("datei\n")
            << QByteArray("Bearer datei");
        // The secret service holds a token, but without "tokenKeychain" it is not asked.
        QTest::newRow("item not asked for") << QJsonObject{{"tokenFile", file}} << OptionalText("geheim")
                                            << QByteArray("datei") << QByteArray("Bearer datei");
        QTest::newRow("only spaces") << QJsonObject{{"token", "  \n"}} << OptionalText() << QByteArray()
                                     << QByteArray();
        // A missing token file does not stop the turn: the request goes out without the header.
        QTest::newRow("unreadable file") << QJsonObject{{"tokenFile", "~/missing.txt"}} << OptionalText()
                                         << QByteArray() << QByteArray();
    }

    void routeTokens() {
        QFETCH(QJsonObject, route);
        QFETCH(OptionalText, stored);
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, header);
        ChatTurnsRig rig;
        // The token is stored under the provider's id, the name by which the turn looks it up.
        if (stored)
            QVERIFY(ProviderToken::store(rig.secrets, *stored, "eigen"));
        // An empty column means that no file is written, not that an empty one exists.
        if (!file.isEmpty())
            rig.home.writeFile("token.txt", file);
        LoopbackHttpServer server;
        server.respond(routePath, json(200, R"({"reply":"ok"})"));
        defineRoute(route, server.url(routePath));
        QCOMPARE(rig.run("eigen", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                 QString("ok"));
        QCOMPARE(sentAuthorization(server), header);
    }

    // A token file that is no regular file gives no token: a FIFO would
    // hold the turn's thread, and quitting, until someone wrote to it.
    void tokenFileMustBeARegularFile() {
        // The token is read on a thread of its own, because opening a FIFO for reading blocks
        // until a writer opens it; on the test's thread a failure would hang the whole run.
        ChatTurnsRig rig;
        const QByteArray fifo = QFile::encodeName(rig.home.path("token.fifo"));
        QVERIFY(::mkfifo(fifo.constData(), 0600) == 0);
        CustomProvider::HTTP http;
        http.url = "https://example.org/chat";
        http.tokenFile = "~/token.fifo";
        std::atomic<bool> done = false;
        // A start value other than the expected empty text shows that token() really returned one.
        QString token = "unread";
        std::thread reader([&] {
            token = CustomChatRoute::token(http, "eigen", rig.secrets);
            done = true;
        });
        const bool returned = QTest::qWaitFor([&] { return done.load(); });
        if (!returned) {
            // A writer that comes and goes lets the blocked open end.
            const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            // With O_NONBLOCK the open fails instead of waiting when no reader is there, so there
            // may be nothing to close.
            if (writer >= 0)
                ::close(writer);
        }
        // Join before any check: a failed QVERIFY returns from the test, and destroying a thread
        // that is still joinable ends the program. The join also makes reading token below free of
        // a race.
        reader.join();
        QVERIFY(returned);
        QCOMPARE(token, QString());
    }

    // A token travels only over https or to this computer; a redirect is
    // not followed, so it cannot carry the token elsewhere.
    void tokenStaysOnSafeWays() {
        ChatTurnsRig rig;
        LoopbackHttpServer server;
        server.respond(routePath, json(200, R"({"reply":"ok"})"));
        // The same server is addressed by name, since the rule accepts "localhost" as well as
        // loopback addresses.
        QUrl byName = server.url(routePath);
        byName.setHost("localhost");
        defineRoute({{"token", "geheim"}}, byName);
        QCOMPARE(rig.run("eigen", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                 QString("ok"));
        QCOMPARE(sentAuthorization(server), QByteArray("Bearer geheim"));

        // A name that never resolves: nothing could leave even if the check failed.
        const QString plain = "http://kelto-route.invalid/chat";
        defineRoute({{"token", "geheim"}}, QUrl(plain));
        NotchChatLine refused = rig.run("eigen", "Hi", QString("s"), "k", rig.options()).line.value_or(NotchChatLine());
        QCOMPARE(refused.role, Role::Error);
        QCOMPARE(refused.text, "Das Token geht nur über https oder an diesen Rechner: " + plain);
        // The error line is shown in the chat, so it may name the address but not the token.
        QVERIFY(!refused.text.contains("geheim"));

        // Drops the request of the first turn, so that the count at the end covers the redirect
        // alone.
        server.clearRequests();
        // The redirect carries a reply of its own, which must not be shown either: the line gives
        // the status 302. Had the turn followed it, the text would be "gefolgt" and two requests
        // would be recorded.
        Response moved = json(302, R"({"reply":"umgeleitet"})");
        moved.headers.append({"Location", server.url("/elsewhere").toEncoded()});
        server.respond(routePath, moved);
        server.respond("/elsewhere", json(200, R"({"reply":"gefolgt"})"));
        defineRoute({{"token", "geheim"}}, server.url(routePath));
        QCOMPARE(rig.run("eigen", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                 QString("Antwort 302"));
        QCOMPARE(server.requests().size(), 1);
    }

    // Where a token may go: over https anywhere, over plain http only to
    // this computer, by a loopback address or by the name "localhost".
    void tokenAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << "https://example.org/chat" << true;
        // With https the kind of address does not matter.
        QTest::newRow("https to a private network") << "https://192.168.1.2/chat" << true;
        QTest::newRow("127.0.0.1") << "http://127.0.0.1:8080/chat" << true;
        QTest::newRow("elsewhere in 127/8") << "http://127.45.6.7/chat" << true;
        QTest::newRow("::1") << "http://[::1]:9000/chat" << true;
        QTest::newRow("localhost, any case") << "http://LocalHost/chat" << true;
        QTest::newRow("a public name") << "http://example.org/chat" << false;
        QTest::newRow("a private network") << "http://192.168.1.2/chat" << false;
        QTest::newRow("any address") << "http://0.0.0.0/chat" << false;
        // The host must match as a whole; a comparison of its beginning would let this name
        // through.
        QTest::newRow("a name starting like loopback") << "http://127.0.0.1.example.org/chat" << false;
        QTest::newRow("localhost as a subdomain") << "http://localhost.example.org/chat" << false;
        // What stands before the @ is user information, so the host here is example.org.
        QTest::newRow("loopback as the user name") << "http://127.0.0.1@example.org/chat" << false;
        // The # starts the fragment, so the host ends before it and the loopback address is never
        // contacted.
        QTest::newRow("loopback after the fragment") << "http://example.org#@127.0.0.1/chat" << false;
    }

    void tokenAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, allowed);
        // Strict mode parses the address as written, without QUrl's usual repair of small
        // mistakes.
        QCOMPARE(CustomChatRoute::mayCarryToken(QUrl(address, QUrl::StrictMode)), allowed);
    }

    // A proxy named in the environment is passed by for this computer: the
    // token goes straight to the route, not in the clear to a proxy that
    // may be anywhere.
    void tokenToThisComputerPassesByAProxy() {
        ChatTurnsRig rig;
        LoopbackHttpServer server;
        // A second server plays the proxy: a request sent through it would be recorded here
        // instead of reaching the route directly.
        LoopbackHttpServer proxy;
        server.respond(routePath, json(200, R"({"reply":"ok"})"));
        const QByteArray proxyAddress = proxy.url().toEncoded();
        const test::VariableGuard httpProxy("http_proxy", proxyAddress);
        const test::VariableGuard allProxy("all_proxy", proxyAddress);
        for (const QString host : {"127.0.0.1", "localhost"}) {
            // sentAuthorization reads the first request, so the previous round's must go before
            // the next host is tried.
            server.clearRequests();
            QUrl address = server.url(routePath);
            address.setHost(host);
            defineRoute({{"token", "geheim"}}, address);
            QCOMPARE(rig.run("eigen", "Hi", std::nullopt, "k", rig.options()).line.value_or(NotchChatLine()).text,
                     QString("ok"));
            QCOMPARE(sentAuthorization(server), QByteArray("Bearer geheim"));
        }
        // The proxy's list is not cleared between rounds, so zero covers both hosts.
        QCOMPARE(proxy.requests().size(), 0);
    }

    void routeReplies_data() {
        QTest::addColumn<QJsonObject>("route");
        QTest::addColumn<Response>("response");
        QTest::addColumn<Role>("role");
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalText>("returned");
        const OptionalText stored("stored");
        const QByteArray answerOnly = R"({"answer":"x","s":"neu"})";
        QTest::newRow("named reply field") << QJsonObject{{"reply", "answer"}, {"session", "s"}}
                                           << json(200, answerOnly) << Role::Agent << "x" << OptionalText("neu");
        // Without a "session" setting the field "s" is not read either, so the stored session
        // stays.
        QTest::newRow("default reply field missing: the whole body")
            << QJsonObject() << json(200, answerOnly) << Role::Agent << QString(answerOnly) << stored;
        // A status of 201 is a success too, and "text" steps in for the missing named field.
        QTest::newRow("text when the reply field is missing")
            << QJsonObject{{"reply", "answer"}} << json(201, R"({"text":"T"})") << Role::Agent << "T" << stored;
        QTest::newRow("reply not a text") << QJsonObject() << json(200, R"({"reply":[1]})") << Role::Agent
                                          << R"({"reply":[1]})" << stored;
        // Unlike a command's output, a plain body keeps its outer white space.
        QTest::newRow("plain body, untrimmed") << QJsonObject() << LoopbackHttpServer::text(200, " Hallo\n")
                                               << Role::Agent << " Hallo\n" << stored;
        // For a failing status the line takes its text from "error" when there is one, and the
        // session is kept for the next try.
        QTest::newRow("server error with message") << QJsonObject() << json(503, R"({"error":"busy"})") << Role::Error
                                                   << "busy" << stored;
        // A body without such a message is not shown; the status stands in for it.
        QTest::newRow("not found, HTML") << QJsonObject()
                                         << LoopbackHttpServer::text(404, "<html>nope</html>", "text/html")
                                         << Role::Error << "Antwort 404" << stored;
    }

    void routeReplies() {
        QFETCH(QJsonObject, route);
        QFETCH(Response, response);
        QFETCH(Role, role);
        QFETCH(QString, text);
        QFETCH(OptionalText, returned);
        ChatTurnsRig rig;
        // The result is read back from the settings, so the old session must be there first;
        // otherwise a row that expects it to be kept would find nothing.
        ChatSettings::session.set(rig.defaults, "eigen", "stored");
        LoopbackHttpServer server;
        server.respond(routePath, response);
        defineRoute(route, server.url(routePath));
        const NotchChatLine line =
            rig.run("eigen", "Hi", QString("stored"), "eigen", rig.options()).line.value_or(NotchChatLine());
        QCOMPARE(line.role, role);
        QCOMPARE(line.text, text);
        QCOMPARE(ChatSettings::session.value(rig.defaults, "eigen"), returned);
    }

    void routeFailures() {
        ChatTurns::Limits limits;
        // Small limits keep the test short: the slow reply below waits 5000 ms against 300 ms, and
        // the huge one has 4096 bytes against 1024.
        limits.route.timeout = std::chrono::milliseconds(300);
        limits.route.maxReplyBytes = 1024;
        ChatTurnsRig rig(limits);
        // Each call runs a turn with the provider document defined last, so the order of
        // definition and call matters below.
        auto lineFor = [&rig] {
            return rig.run("eigen", "Hi", QString("s"), "k", rig.options()).line.value_or(NotchChatLine());
        };
        LoopbackHttpServer server;

        // These addresses go into the document as raw text, not through a QUrl, so the turn has to
        // judge them exactly as written. The first has a space in its host; the second is well
        // formed, but its scheme is neither http nor https.
        defineChat({{"http", QJsonObject{{"url", "http://exa mple.org/chat"}}}});
        QCOMPARE(lineFor().text, QString("Ungültige Adresse: http://exa mple.org/chat"));
        defineChat({{"http", QJsonObject{{"url", "file:///etc/passwd"}}}});
        QCOMPARE(lineFor().text, QString("Ungültige Adresse: file:///etc/passwd"));

        Response huge;
        huge.generatedBodySize = 4096;
        server.respond(routePath, huge);
        defineRoute({}, server.url(routePath));
        QCOMPARE(lineFor().text, QString("Die Antwort ist zu groß."));

        Response slow = json(200, R"({"reply":"zu spät"})");
        slow.delayMs = 5000;
        server.respond("/slow", slow);
        defineRoute({}, server.url("/slow"));
        QCOMPARE(lineFor().text, QString("Nicht erreichbar: Zeitüberschreitung"));

        // Listening and closing again yields a port that was free a moment ago, so the connection
        // should be refused at once.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        defineRoute({}, QUrl(QString("http://127.0.0.1:%1/chat").arg(port)));
        const NotchChatLine refused = lineFor();
        QCOMPARE(refused.role, Role::Error);
        // Only the beginning is compared, because the rest describes the network error and may
        // differ between systems.
        QVERIFY2(refused.text.startsWith("Nicht erreichbar: "), qPrintable(refused.text));
    }
};

KELTO_TEST(CustomChatTurnsTest)
#include "CustomChatTurnsTest.moc"
