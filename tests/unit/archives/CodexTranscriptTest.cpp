/*
 * Checks how CodexArchive turns response_item lines into messages and how it words a tool call.
 * The payloads are wrapped by item, stored and read back by readMessages, and compared as
 * role|id|text|dated strings. Codex messages carry their line's position in the text read as id,
 * so several tests pin down which lines count and how the positions move once a file outgrows the
 * read budget. The tool line tests skip the file and parse a payload directly.
 */
#include "core/Localization.h"
#include "model/archives/CodexArchive.h"
#include "support/DescribedMessages.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

QList<ArchiveMessage> readMessages(const TestHome& home, const QByteArray& lines, int limit) {
    home.writeFile("s.jsonl", lines);
    ArchiveSession session;
    session.file = home.path("s.jsonl");
    return CodexArchive::transcript(session, limit);
}

// The default timestamp has a fraction of a second, without which a message comes out undated. The
// payload goes in unquoted, so it has to be JSON itself.
QByteArray item(const QByteArray& payload, const QByteArray& timestamp = "2026-03-01T10:00:00.250Z") {
    return "{\"timestamp\":\"" + timestamp + "\",\"type\":\"response_item\",\"payload\":" + payload + "}\n";
}

}  // namespace

class CodexTranscriptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messages_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("user and assistant")
            << item("{\"type\":\"message\",\"role\":\"user\",\"content\":[{\"type\":\"input_text\",\"text\":\"<ctx>\"},"
                    "{\"type\":\"input_text\",\"text\":\" Do it \"}]}") +
                   item("{\"type\":\"message\",\"role\":\"assistant\",\"content\":[{\"type\":\"output_text\",\"text\":\"a\"},"
                        "{\"type\":\"output_text\",\"text\":\"b\\n\"}]}")
            << QStringList{"user|0|Do it|dated", "assistant|1|a\nb|dated"};
        QTest::newRow("positions count every line")
            << QByteArray("{\"type\":\"session_meta\",\"payload\":{\"id\":\"s\"}}" "\n") + "not json\n\n" +
                   item("{\"type\":\"function_call\",\"name\":\"shell\",\"arguments\":\"{\\\"cmd\\\":\\\"ls\\\"}\"}")
            << QStringList{"tool|2|shell · ls|dated"};
        QTest::newRow("assistant markup") << item("{\"type\":\"message\",\"role\":\"assistant\",\"content\":[{\"text\":\"<x>\"}]}")
                                          << QStringList();
        QTest::newRow("user context only")
            << item("{\"type\":\"message\",\"role\":\"user\",\"content\":[{\"text\":\"<a>\"},{\"text\":\"# b\"}]}") << QStringList();
        QTest::newRow("other roles and payloads")
            << item("{\"type\":\"message\",\"role\":\"developer\",\"content\":[{\"text\":\"d\"}]}") +
                   item("{\"type\":\"function_call_output\",\"output\":\"o\"}") +
                   item("{\"type\":\"reasoning\",\"summary\":[]}")
            << QStringList();
        // The payload alone would pass as a user message; the outer type has to be response_item
        // as well.
        QTest::newRow("kind only in the payload")
            << QByteArray("{\"type\":\"event_msg\",\"payload\":{\"type\":\"message\",\"role\":\"user\",\"content\":[{\"text\":\"x\"}]}}")
            << QStringList();
        QTest::newRow("time without fraction")
            << item("{\"type\":\"custom_tool_call\",\"name\":\"apply_patch\",\"input\":\"*** Begin\"}", "2026-03-01T10:00:00Z")
            << QStringList{"tool|0|apply_patch · *** Begin|undated"};
    }

    void messages() {
        QFETCH(QByteArray, lines);
        TestHome home;
        QTEST(test::describedMessages(readMessages(home, lines, 160)), "messages");
    }

    void lastMessagesUpToTheLimit() {
        TestHome home;
        const QByteArray lines = item("{\"type\":\"function_call\",\"name\":\"a\"}") +
                                 item("{\"type\":\"function_call\",\"name\":\"b\"}") +
                                 item("{\"type\":\"function_call\",\"name\":\"c\"}");
        // Ids are positions in the file and not in the result, so the two messages left keep 1 and
        // 2.
        QCOMPARE(test::describedMessages(readMessages(home, lines, 2)), QStringList({"tool|1|b|dated", "tool|2|c|dated"}));
        QCOMPARE(readMessages(home, lines, 9).size(), 3);
        QVERIFY(readMessages(home, lines, 0).isEmpty());
    }

    void positionsShiftOnceTheBudgetIsFull() {
        TestHome home;
        const QByteArray first = item("{\"type\":\"function_call\",\"name\":\"first\"}");
        const QByteArray last = item("{\"type\":\"function_call\",\"name\":\"last\"}");
        const QByteArray head = "{\"type\":\"event_msg\",\"payload\":{\"d\":\"";
        // One byte short of the budget: read whole, its first line kept.
        const QByteArray huge = head + QByteArray(5999999 - first.size() - last.size() - head.size() - 4, 'z') + "\"}}\n";
        QCOMPARE(test::describedMessages(readMessages(home, first + huge + last, 5)),
                 QStringList({"tool|0|first|dated", "tool|2|last|dated"}));
        // Three bytes more: the read begins at the line break after "{}", and
        // the whole line that follows is dropped all the same.
        QCOMPARE(test::describedMessages(readMessages(home, "{}\n" + first + huge + last, 5)), QStringList{"tool|1|last|dated"});
    }

    void toolLines_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("line");
        const QString unnamed = L("Werkzeug");
        QTest::newRow("cmd value") << QByteArray("{\"name\":\"shell\",\"arguments\":\"{\\\"cmd\\\": \\\"git status\\\"}\"}")
                                   << "shell · git status";
        // The arguments are JSON inside a JSON string, so one level of escapes is gone after
        // parsing the payload. The value of cmd then still holds a backslash followed by n, and
        // that pair becomes a blank; the backslash before the first inner quote stays as written.
        QTest::newRow("escaped line break becomes a blank")
            << QByteArray("{\"name\":\"shell\",\"arguments\":\"{\\\"cmd\\\":\\\"a\\\\nb \\\\\\\"q\\\\\\\"\\\"}\"}")
            << "shell · a b \\\"q\\";
        QTest::newRow("long cmd") << QByteArray("{\"name\":\"shell\",\"arguments\":\"{\\\"cmd\\\":\\\"" + QByteArray(200, 'c') +
                                                "\\\"}\"}")
                                  << QString("shell · " + QString(90, u'c'));
        // Without a cmd value the arguments are shown as they are, in their JSON form.
        QTest::newRow("command as array")
            << QByteArray("{\"name\":\"shell\",\"arguments\":\"{\\\"command\\\":[\\\"ls\\\",\\\"-l\\\"]}\"}")
            << "shell · {\"command\":[\"ls\",\"-l\"]}";
        // The first line that is not empty is taken and then trimmed, so the leading line break is
        // passed over. A line of blanks does count as the first: in "blank first line" it trims to
        // nothing, and the name stands alone although text follows.
        QTest::newRow("input of several lines")
            << QByteArray("{\"name\":\"apply_patch\",\"input\":\"\\n\\t*** Begin Patch \\n*** Add File\"}")
            << "apply_patch · *** Begin Patch";
        QTest::newRow("input before arguments")
            << QByteArray("{\"name\":\"t\",\"input\":\"in\",\"arguments\":\"{\\\"cmd\\\":\\\"x\\\"}\"}") << "t · in";
        QTest::newRow("empty arguments") << QByteArray("{\"name\":\"t\",\"arguments\":\"\"}") << "t";
        QTest::newRow("blank first line") << QByteArray("{\"name\":\"t\",\"input\":\"  \\nsecond\"}") << "t";
        QTest::newRow("no name") << QByteArray("{\"arguments\":\"{\\\"cmd\\\":\\\"ls\\\"}\"}") << QString(unnamed + " · ls");
    }

    void toolLines() {
        QFETCH(QByteArray, payload);
        JsonLineParser parser;
        const std::optional<JsonLineParser::Object> object = parser.object(payload);
        QVERIFY(object);
        QTEST(CodexArchive::toolLine(*object), "line");
    }
};

KELTO_TEST(CodexTranscriptTest)
#include "CodexTranscriptTest.moc"
