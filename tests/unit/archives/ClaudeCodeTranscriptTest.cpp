/*
 * Checks how ClaudeCodeArchive turns the JSON lines of a session file into messages and how it
 * words a tool call. Tests pass lines to transcriptOf, which stores them in a TestHome and reads
 * them back; describedMessages then flattens the result to role|id|text|dated strings that the
 * rows can state. Qt Test calls a function ending in _data first and then runs its namesake once
 * per row. Separate tests cover the message limit, lines without an id and files above the read
 * budget.
 */
#include "core/Localization.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "support/DescribedMessages.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;
using kelto::test::TestHome;

namespace {

// The file is rewritten under the same name on each call, so one home serves several reads. Of the
// session just the path is set; the other fields keep their defaults.
QList<ArchiveMessage> transcriptOf(const TestHome& home, const QByteArray& lines, int limit) {
    home.writeFile("s.jsonl", lines);
    ArchiveSession session;
    session.file = home.path("s.jsonl");
    return ClaudeCodeArchive::transcript(session, limit);
}

// The fraction of a second matters: rows with this stamp come out dated, while the same time
// without it, in "time without fraction", comes out undated.
const QByteArray stamp = "\"timestamp\":\"2026-03-01T10:00:00.250Z\"";

}  // namespace

class ClaudeCodeTranscriptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test stores a bare string literal as QString, so a cell of the QByteArray column has to
    // be wrapped or be the result of joining with stamp. A cell whose type differs from its column
    // fails at run time.
    void messages_data() {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("messages");

        QTest::newRow("user text trimmed")
            << "{\"type\":\"user\",\"uuid\":\"u1\"," + stamp + ",\"message\":{\"content\":\"  hi\\n\"}}"
            << QStringList{"user|u1|hi|dated"};
        // The line is valid JSON and is still passed over: the user type is recognised in the
        // spelling without a blank after the colon.
        QTest::newRow("blank after the type's colon")
            << QByteArray("{\"type\": \"user\",\"uuid\":\"u1\",\"message\":{\"content\":\"hi\"}}") << QStringList();
        QTest::newRow("user line without text blocks")
            << QByteArray("{\"type\":\"user\",\"uuid\":\"u1\",\"message\":{\"content\":[{\"type\":\"tool_result\",\"content\":\"x\"}]}}")
            << QStringList();
        QTest::newRow("user text blocks among others")
            << QByteArray("{\"type\":\"user\",\"uuid\":\"u1\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"a\"},"
                          "{\"type\":\"image\"},{\"type\":\"text\",\"text\":\"b\"}]}}")
            << QStringList{"user|u1|a\nb|undated"};
        QTest::newRow("user markup") << QByteArray("{\"type\":\"user\",\"uuid\":\"u1\",\"message\":{\"content\":\" <x>\"}}")
                                     << QStringList();
        QTest::newRow("side chain and meta lines")
            << QByteArray("{\"type\":\"user\",\"isSidechain\":true,\"uuid\":\"u1\",\"message\":{\"content\":\"a\"}}" "\n"
                          "{\"type\":\"assistant\",\"isMeta\":true,\"uuid\":\"a1\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"b\"}]}}")
            << QStringList();
        // One line can give several messages, so an index is added to its uuid. The thinking block
        // yields nothing and takes no index: the text gets a1-0, the tool call a1-1.
        QTest::newRow("prose and tool call of one line")
            << "{\"type\":\"assistant\",\"uuid\":\"a1\"," + stamp +
                   ",\"message\":{\"content\":[{\"type\":\"thinking\",\"thinking\":\"t\"},{\"type\":\"text\",\"text\":\"Done.\"},"
                   "{\"type\":\"tool_use\",\"name\":\"Bash\",\"input\":{\"command\":\"ls\"}}]}}"
            << QStringList{"assistant|a1-0|Done.|dated", "tool|a1-1|Bash · ls|dated"};
        // Text made of blanks and line breaks yields no message, so the tool call behind it
        // becomes a1-0. Of its path the file name is shown.
        QTest::newRow("blank text block takes no index")
            << QByteArray("{\"type\":\"assistant\",\"uuid\":\"a1\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\" \\n \"},"
                          "{\"type\":\"tool_use\",\"name\":\"Read\",\"input\":{\"file_path\":\"/src/main.cpp\"}}]}}")
            << QStringList{"tool|a1-0|Read · main.cpp|undated"};
        QTest::newRow("assistant content as plain text")
            << QByteArray("{\"type\":\"assistant\",\"uuid\":\"a1\",\"message\":{\"content\":\"plain\"}}") << QStringList();
        QTest::newRow("time without fraction")
            << QByteArray("{\"type\":\"user\",\"uuid\":\"u1\",\"timestamp\":\"2026-03-01T10:00:00Z\",\"message\":{\"content\":\"a\"}}")
            << QStringList{"user|u1|a|undated"};
        QTest::newRow("broken and foreign lines between")
            << QByteArray("{\"type\":\"user\",\"uuid\":\"u1\",\"message\":{\"content\":\"a\"}}" "\n"
                          "{\"type\":\"user\",\"uuid\":" "\n"
                          "{\"type\":\"progress\",\"data\":\"x\"}" "\n\n"
                          "{\"type\":\"user\",\"uuid\":\"u2\",\"message\":{\"content\":\"b\"}}")
            << QStringList{"user|u1|a|undated", "user|u2|b|undated"};
    }

    void messages() {
        QFETCH(QByteArray, lines);
        TestHome home;
        QTEST(test::describedMessages(transcriptOf(home, lines, 160)), "messages");
    }

    void lastMessagesUpToTheLimit() {
        TestHome home;
        // Two lines make three messages: u1, a1-0 and a1-1. The limit counts messages, not lines,
        // and keeps the last ones: 2 leaves both parts of the assistant line, 5 returns the three
        // there are.
        const QByteArray lines = "{\"type\":\"user\",\"uuid\":\"u1\",\"message\":{\"content\":\"a\"}}" "\n"
                                 "{\"type\":\"assistant\",\"uuid\":\"a1\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"b\"},"
                                 "{\"type\":\"tool_use\",\"name\":\"Bash\"}]}}" "\n";
        QCOMPARE(test::describedMessages(transcriptOf(home, lines, 2)), QStringList({"assistant|a1-0|b|undated", "tool|a1-1|Bash|undated"}));
        QCOMPARE(transcriptOf(home, lines, 5).size(), 3);
        QVERIFY(transcriptOf(home, lines, 0).isEmpty());
    }

    void linesWithoutIdGetNewIds() {
        TestHome home;
        const QByteArray line = "{\"type\":\"assistant\",\"message\":{\"content\":[{\"type\":\"text\",\"text\":\"b\"}]}}";
        // Without a uuid the id is made up on reading, so the same unchanged line gets a different
        // one next time and cannot be found again by it. The block index is still appended.
        const QList<ArchiveMessage> first = transcriptOf(home, line, 5);
        const QList<ArchiveMessage> second = transcriptOf(home, line, 5);
        QCOMPARE(first.size(), 1);
        QVERIFY(first[0].id.endsWith(QStringLiteral("-0")));
        QVERIFY(first[0].id != second[0].id);
    }

    void largeFileDropsTheFirstLineRead() {
        TestHome home;
        const QByteArray before = "{\"type\":\"user\",\"uuid\":\"before\",\"message\":{\"content\":\"x\"}}" "\n";
        const QByteArray cut = "{\"type\":\"user\",\"uuid\":\"cut\",\"message\":{\"content\":\"whole but first\"}}" "\n";
        const QByteArray last = "{\"type\":\"user\",\"uuid\":\"last\",\"message\":{\"content\":\"y\"}}" "\n";
        // One huge line of another kind fills the budget after `cut`.
        const QByteArray head = "{\"type\":\"progress\",\"data\":\"";
        // The 3 is the length of the closing quote, brace and line break. So huge takes 6000000
        // less the sizes of cut and last, and these three lines together are exactly 6000000
        // bytes; before pushes the file over that budget.
        const QByteArray huge = head + QByteArray(6000000 - cut.size() - last.size() - head.size() - 3, 'z') + "\"}\n";
        // The read begins exactly at `cut`, which is dropped all the same.
        QCOMPARE(test::describedMessages(transcriptOf(home, before + cut + huge + last, 10)), QStringList{"user|last|y|undated"});
        // Without the huge line the file fits the budget, and its first line is kept.
        QCOMPARE(test::describedMessages(transcriptOf(home, cut + last, 10)),
                 QStringList({"user|cut|whole but first|undated", "user|last|y|undated"}));
    }

    void toolLines_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QString>("line");
        const QString unnamed = L("Werkzeug");
        QTest::newRow("no input") << QByteArray("{\"name\":\"Bash\"}") << "Bash";
        QTest::newRow("no name") << QByteArray("{\"input\":{\"command\":\"ls\"}}") << QString(unnamed + " · ls");
        QTest::newRow("file name only") << QByteArray("{\"name\":\"Edit\",\"input\":{\"file_path\":\"/a/b/c.txt\"}}")
                                        << "Edit · c.txt";
        QTest::newRow("path when no file path") << QByteArray("{\"name\":\"LS\",\"input\":{\"path\":\"/a/src/\"}}")
                                                << "LS · src";
        // The number in file_path still counts as present, so path is not tried in its place and
        // the choice moves on to pattern.
        QTest::newRow("file path not text hides path")
            << QByteArray("{\"name\":\"Grep\",\"input\":{\"file_path\":5,\"path\":\"/a\",\"pattern\":\"foo\"}}") << "Grep · foo";
        QTest::newRow("command before file")
            << QByteArray("{\"name\":\"Bash\",\"input\":{\"file_path\":\"/a/b\",\"command\":\"make\"}}") << "Bash · make";
        // Line breaks become blanks and the end is not trimmed, which is why the expected text
        // ends in a blank.
        QTest::newRow("command of several lines")
            << QByteArray("{\"name\":\"Bash\",\"input\":{\"command\":\"cd x\\nmake\\n\"}}") << "Bash · cd x make ";
        // The argument is cut from 200 to 90 characters; the tool name and the separator are not
        // counted.
        QTest::newRow("long argument") << QByteArray("{\"name\":\"Task\",\"input\":{\"description\":\"" +
                                                     QByteArray(200, 'd') + "\"}}")
                                       << QString("Task · " + QString(90, u'd'));
        QTest::newRow("url last") << QByteArray("{\"name\":\"Fetch\",\"input\":{\"url\":\"https://x.org\",\"other\":\"o\"}}")
                                  << "Fetch · https://x.org";
        QTest::newRow("input not an object") << QByteArray("{\"name\":\"Bash\",\"input\":\"ls\"}") << "Bash";
    }

    void toolLines() {
        QFETCH(QByteArray, block);
        JsonLineParser parser;
        const std::optional<JsonLineParser::Object> object = parser.object(block);
        QVERIFY(object);
        QTEST(ClaudeCodeArchive::toolLine(*object), "line");
    }
};

KELTO_TEST(ClaudeCodeTranscriptTest)
#include "ClaudeCodeTranscriptTest.moc"
