/*
 * Checks how a provider draft is judged before saving and how it becomes a CustomProvider. Most
 * cases are data-driven: a slot ending in _data fills rows, and the slot of the same name runs
 * once for each row, comparing whole lists of findings, so wording, order and severity all count.
 * The building blocks come first (splitting a command line, judging a command, judging an
 * address), then check(), which puts their findings together, and definition(), which builds the
 * value to store. Programs are played by FakeTool, and files live in a TestHome made anew for each
 * row.
 */
#include "model/providers/setup/ProviderSetupCheck.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace kelto;
using ProviderSetupCheck::Draft;
using ProviderSetupCheck::Finding;

namespace {

using Findings = QList<Finding>;

// The second value forbids saving; the form's tests expect canSave() to be false while two such
// findings stand.
Finding blocking(const QString& text) {
    return {text, true};
}
// Serves for successes and also for mere hints, such as a usage file that does not exist yet.
Finding fine(const QString& text) {
    return {text, false};
}
// Allows saving, but is shown as a problem.
Finding warning(const QString& text) {
    return {text, false, true};
}

// The expected texts are spelled out here instead of being taken from the checker, so a change of
// wording there has to be repeated here.
const QString noName = QStringLiteral("Ein Name fehlt.");
const QString nothingChosen = QStringLiteral("Weder Nutzung noch Chat — der Anbieter könnte in kelto nichts.");
const QString noJson = QStringLiteral("Die Nutzung ließ sich nicht lesen (kein JSON).");
const QString noWindows = QStringLiteral("Die Nutzung hat keine „windows“ — die Notch zeigt dann keinen Balken.");

// With a name present, noName stays out of the expected lists, and a row only has to state what
// its own fields cause.
Draft named(const QString& name = QStringLiteral("Mein Agent")) {
    Draft draft;
    draft.name = name;
    return draft;
}

void writeUsageFile(const QString& path, const QByteArray& content) {
    // QFile creates the file but not its directories, so the parent path has to be made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure as well, because half a JSON document would make the check
    // report something the test did not mean. The file is closed on return, so the content is on
    // disk before a check reads it.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

}  // namespace

// QTest passes column values through QMetaType, which has to know these types. QList<Finding>
// needs no line of its own, since Qt handles a QList of a declared type by itself.
Q_DECLARE_METATYPE(Finding)
Q_DECLARE_METATYPE(Draft)
Q_DECLARE_METATYPE(CustomProvider::HTTP)

class ProviderSetupCheckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    // QTest calls init and cleanup around every data row, not only around every slot, so no row
    // sees files left by another.
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    // The rows fix the splitting rules: whitespace separates, single and double quotes group and
    // disappear, and parts that touch form one word.
    void words_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("plain") << "mein-agent ask {message}" << QStringList{"mein-agent", "ask", "{message}"};
        QTest::newRow("single quotes") << "a 'b c' d" << QStringList{"a", "b c", "d"};
        QTest::newRow("double quotes") << "a \"b c\" d" << QStringList{"a", "b c", "d"};
        // The empty quoted pair adds no letter and does not end the word, so a and b stay
        // together.
        QTest::newRow("quotes join") << "a''b" << QStringList{"ab"};
        // A quoted pair with nothing in it still makes a word, which is how an empty argument can
        // be passed to a program.
        QTest::newRow("empty word") << "x ''" << QStringList{"x", ""};
        // The opening quote alone already starts a word, so the result has an empty second word
        // although the quote is not closed.
        QTest::newRow("quote open at the end") << "x '" << QStringList{"x", ""};
        QTest::newRow("two quoted parts") << "'it''s'" << QStringList{"its"};
        // The apostrophe opens a quote that takes the rest of the line, here only the s. It
        // vanishes from the word, and an unclosed quote is no error.
        QTest::newRow("apostrophe runs to the end") << "mein-agent ask it's" << QStringList{"mein-agent", "ask", "its"};
        // Inside one kind of quote the other kind is an ordinary letter.
        QTest::newRow("other quote inside") << "\"it's\" 'say \"hi\"'" << QStringList{"it's", "say \"hi\""};
        QTest::newRow("backslash stays") << "a\\ b" << QStringList{"a\\", "b"};
        QTest::newRow("blanks, tabs, breaks") << "  a\t\tb \n c  " << QStringList{"a", "b", "c"};
        QTest::newRow("no-break space separates") << QString::fromUtf8("a\u00A0b") << QStringList{"a", "b"};
        // These marks do not group, so the blank between them still splits the text, and they stay
        // part of the words.
        QTest::newRow("typographic quotes are letters") << QString::fromUtf8("„a b“") << QStringList{"„a", "b“"};
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("blank") << " \t " << QStringList();
    }
    void words() {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(ProviderSetupCheck::words(line), words);
    }

    void commandFindings_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("needsMessage");
        QTest::addColumn<Findings>("findings");
        const QString chat = QStringLiteral("Chat-Befehl");
        // A blank line gets this one finding only, although needsMessage is true and the
        // placeholder is missing too.
        QTest::newRow("empty: only missing") << " " << true << Findings{blocking("Chat-Befehl fehlt.")};
        // Both faults are reported together, the program first, so the first does not hide the
        // second.
        QTest::newRow("unknown program without placeholder")
            << "kein-solches-programm ask" << true
            << Findings{blocking("„kein-solches-programm“ ist kein ausführbares Programm auf diesem Mac."),
                        blocking("Chat-Befehl braucht {message} für deine Nachricht.")};
        // The placeholder may be part of a longer word and does not have to stand alone.
        QTest::newRow("placeholder inside a word")
            << "mein-agent --text={message}!" << true << Findings{fine("Chat-Befehl startet <tool>")};
        QTest::newRow("no placeholder asked for") << "mein-agent usage" << false
                                                  << Findings{fine("Chat-Befehl startet <tool>")};
    }
    void commandFindings() {
        QFETCH(QString, line);
        QFETCH(bool, needsMessage);
        QFETCH(Findings, findings);
        // The tool has to exist before the call, or mein-agent would not be found. Its path is
        // known only now, so the rows carry <tool> and it is filled in below.
        test::FakeTool tool("mein-agent");
        for (Finding& finding : findings)
            finding.text.replace(QStringLiteral("<tool>"), tool.path());
        QCOMPARE(ProviderSetupCheck::commandFindings(line, QStringLiteral("Chat-Befehl"), needsMessage), findings);
    }

    void urlFinding_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<Finding>("finding");
        const Finding onlyHttps = blocking("Nur https — unverschlüsselt (http) nur zum eigenen Mac.");
        const Finding invalid = blocking("Die Adresse ist keine gültige URL.");
        QTest::newRow("https") << "https://api.example.org/chat" << fine("Chat geht an api.example.org");
        QTest::newRow("localhost") << "http://localhost:8080/chat" << fine("Chat geht an localhost");
        QTest::newRow("loopback v4") << "http://127.0.0.1/chat" << fine("Chat geht an 127.0.0.1");
        // The brackets belong to the notation of the URL, not to the host, so the text shows ::1
        // without them.
        QTest::newRow("loopback v6") << "http://[::1]:9000/chat" << fine("Chat geht an ::1");
        // QUrl lowers the case of scheme and host, so capitals neither break the local exception
        // nor show up in the text.
        QTest::newRow("capitals") << "HTTP://LOCALHOST/chat" << fine("Chat geht an localhost");
        QTest::newRow("blanks around") << "  https://Example.org/chat\t" << fine("Chat geht an example.org");
        QTest::newRow("http elsewhere") << "http://example.org/chat" << onlyHttps;
        QTest::newRow("http to another loopback") << "http://127.0.0.2/chat" << onlyHttps;
        QTest::newRow("other scheme") << "ftp://example.org/chat" << onlyHttps;
        // Read as a URL, localhost is the scheme here and 8080 the path. Without a host the
        // address counts as invalid, and the scheme is not what gets reported.
        QTest::newRow("no scheme with a host") << "localhost:8080" << invalid;
        QTest::newRow("empty") << "" << invalid;
        QTest::newRow("words") << "mein server" << invalid;
    }
    void urlFinding() {
        QFETCH(QString, address);
        QFETCH(Finding, finding);
        QCOMPARE(ProviderSetupCheck::urlFinding(address), finding);
    }

    // What the whole check says about drafts that need no trial read.
    void check_data() {
        QTest::addColumn<Draft>("draft");
        QTest::addColumn<Findings>("findings");
        // A default draft has neither name nor route. The name finding comes first, and the order
        // is part of the comparison.
        QTest::newRow("fresh") << Draft() << Findings{blocking(noName), blocking(nothingChosen)};
        QTest::newRow("blank name") << named(" \t") << Findings{blocking(noName), blocking(nothingChosen)};
        // A blank path that is set means the file was chosen but not filled in. That is a
        // different finding from nothingChosen, which a draft without any route gets.
        Draft emptyFile = named();
        emptyFile.usageFile = QStringLiteral("  ");
        QTest::newRow("usage file chosen, empty") << emptyFile << Findings{blocking("Die Nutzungs-Datei fehlt.")};
        // A missing file does not block, because an agent may write it only later.
        Draft missingFile = named();
        missingFile.usageFile = QStringLiteral("~/noch-nicht/usage.json");
        QTest::newRow("usage file not there yet")
            << missingFile
            << Findings{fine("Die Nutzungs-Datei gibt es (noch) nicht — kelto liest sie, sobald sie da ist.")};
        // An address alone is a complete choice: no usage source is demanded.
        Draft address = named();
        address.url = QStringLiteral("https://example.org/chat");
        QTest::newRow("only an address") << address << Findings{fine("Chat geht an example.org")};
        Draft emptyChat = named();
        // An empty string that is set means the command route was chosen with nothing typed, so
        // the missing command is reported and not nothingChosen. The blank resume line is optional
        // and adds no finding.
        emptyChat.chatCommand = QString();
        emptyChat.resumeCommand = QStringLiteral(" ");
        QTest::newRow("empty chat command, blank resume") << emptyChat << Findings{blocking("Chat-Befehl fehlt.")};
        // Once it holds text, the resume line is judged like the chat line, for its program and
        // for the placeholder, after the findings of the chat line.
        Draft resume = named();
        resume.chatCommand = QString();
        resume.resumeCommand = QStringLiteral("x");
        QTest::newRow("resume line checked")
            << resume
            << Findings{blocking("Chat-Befehl fehlt."),
                        blocking("„x“ ist kein ausführbares Programm auf diesem Mac."),
                        blocking("Fortsetzen-Befehl braucht {message} für deine Nachricht.")};
    }
    void check() {
        // Trial reads are switched on here, yet no row gives them anything to read: no file exists
        // and no usage command is set.
        QFETCH(Draft, draft);
        QFETCH(Findings, findings);
        QCOMPARE(ProviderSetupCheck::check(draft, true), findings);
    }

    // The usage file is tested at the trimmed path, the one that is stored.
    void usageFileIsReadAtItsTrimmedPath() {
        // The file is written below the test home while the draft names it with ~ and outer
        // blanks, so finding it takes both trimming and resolving ~.
        writeUsageFile(m_home->home() + QStringLiteral("/agent/usage.json"),
                  R"({"windows": [{"label": "5 h", "used_percent": 12}]})");
        Draft draft = named();
        draft.usageFile = QStringLiteral("  ~/agent/usage.json ");
        QCOMPARE(ProviderSetupCheck::check(draft, true), Findings{fine("Nutzung gelesen: 1 Fenster")});
        // Without a trial read an existing file yields no finding at all, not even a success.
        QCOMPARE(ProviderSetupCheck::check(draft, false), Findings());
        // The definition keeps the ~ as typed and drops only the blanks.
        QCOMPARE(ProviderSetupCheck::definition(draft, "x").usage->file, std::optional<QString>("~/agent/usage.json"));
    }

    void usageCommandRunsOnTrial_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<Finding>("finding");
        // A window is counted with nothing but a label; used_percent may be absent.
        QTest::newRow("two windows") << QByteArray(R"({"windows": [{"label": "5 h"}, {"label": "Woche"}]})") << 0
                                     << fine("Nutzung gelesen: 2 Fenster");
        // A reading that fails allows saving but is no success.
        QTest::newRow("array") << QByteArray(R"([{"windows": []}])") << 0 << warning(noJson);
        QTest::newRow("garbage") << QByteArray("\x01\x02nicht json") << 0 << warning(noJson);
        QTest::newRow("empty windows") << QByteArray(R"({"windows": []})") << 0 << warning(noWindows);
        // One entry that is not an object spoils the whole list: the result is noWindows, not a
        // count of one.
        QTest::newRow("window not an object") << QByteArray(R"({"windows": [{"label": "5 h"}, 3]})") << 0
                                              << warning(noWindows);
        QTest::newRow("no windows") << QByteArray("{}") << 0 << warning(noWindows);
        // The output would be valid, but the exit code of 1 makes the reading fail, and it is
        // reported with the same text as unreadable output.
        QTest::newRow("failed") << QByteArray(R"({"windows": [{"label": "5 h"}]})") << 1 << warning(noJson);
    }
    void usageCommandRunsOnTrial() {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(Finding, finding);
        test::FakeTool tool("mein-agent");
        tool.setStdout(output);
        tool.setExitCode(exitCode);
        Draft draft = named();
        draft.usageCommand = QStringLiteral("mein-agent usage --json");
        // The finding about the program comes first, then the one about its output. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(ProviderSetupCheck::check(draft, true),
                 (Findings{fine("Nutzungs-Befehl startet " + tool.path()), finding}));
        // Exactly one call shows that finding out whether the program can start does not run it;
        // only the reading does.
        QCOMPARE(tool.calls().size(), 1);
        QCOMPARE(tool.calls().first().arguments, (QStringList{"usage", "--json"}));
    }

    // A usage command whose program is not there is not run at all, and a
    // check without trial reads runs nothing.
    void usageCommandRunsOnlyWhenItCan() {
        test::FakeTool tool("mein-agent");
        Draft draft = named();
        draft.usageCommand = QStringLiteral("mein-agent usage");
        // The program is looked up, since its path is in the text, but not started.
        QCOMPARE(ProviderSetupCheck::check(draft, false), Findings{fine("Nutzungs-Befehl startet " + tool.path())});
        QVERIFY(tool.calls().isEmpty());
        // Only the blocking finding is expected: no warning about an unreadable result follows, as
        // it would after a run that failed.
        draft.usageCommand = QStringLiteral("kein-agent usage");
        QCOMPARE(ProviderSetupCheck::check(draft, true),
                 Findings{blocking("„kein-agent“ ist kein ausführbares Programm auf diesem Mac.")});
    }

    void definitionOfACommandChat() {
        // The blanks around the name are dropped, and the id is passed to definition() separately,
        // not derived there.
        Draft draft = named(QStringLiteral("  Mein Agent "));
        draft.color = QStringLiteral("#8C5CF5");
        // A field holding only blanks counts as not given: the expected provider has no app, and
        // below no resume command either.
        draft.app = QStringLiteral("  ");
        draft.usageCommand = QStringLiteral("mein-agent usage 'als json'");
        draft.chatCommand = QStringLiteral("mein-agent ask {message}");
        draft.resumeCommand = QStringLiteral(" ");
        draft.url = std::nullopt;
        CustomProvider expected;
        expected.id = QStringLiteral("mein-agent");
        expected.name = QStringLiteral("Mein Agent");
        expected.color = QStringLiteral("#8C5CF5");
        // Command lines are stored already split, so the quoted part is one argument and the
        // quotes are gone.
        expected.usage = CustomProvider::Usage{std::nullopt, QStringList{"mein-agent", "usage", "als json"}};
        expected.chat = CustomProvider::Chat{QStringList{"mein-agent", "ask", "{message}"}, std::nullopt, std::nullopt};
        QCOMPARE(ProviderSetupCheck::definition(draft, "mein-agent"), expected);
    }

    void definitionOfAnEndpoint_data() {
        QTest::addColumn<QString>("replyKey");
        QTest::addColumn<QString>("sessionKey");
        QTest::addColumn<CustomProvider::HTTP>("http");
        CustomProvider::HTTP bare;
        bare.url = QStringLiteral("https://example.org/chat");
        // Blank keys leave reply, session and body just as a default HTTP value has them.
        QTest::newRow("blank fields") << " " << "\t" << bare;
        CustomProvider::HTTP full = bare;
        full.reply = QStringLiteral("antwort");
        full.session = QStringLiteral("sitzung");
        // The typed sitzung goes into the session field alone; the body entry keeps the fixed name
        // session.
        full.body = QMap<QString, QString>{{"message", "{message}"}, {"session", "{session}"}};
        QTest::newRow("reply and session") << " antwort" << "sitzung " << full;
    }
    void definitionOfAnEndpoint() {
        QFETCH(QString, replyKey);
        QFETCH(QString, sessionKey);
        QFETCH(CustomProvider::HTTP, http);
        Draft draft = named();
        draft.app = QStringLiteral(" org.example.Agent ");
        draft.url = QStringLiteral(" https://example.org/chat ");
        draft.replyKey = replyKey;
        draft.sessionKey = sessionKey;
        const CustomProvider provider = ProviderSetupCheck::definition(draft, "mein-agent");
        QCOMPARE(provider.app, std::optional<QString>("org.example.Agent"));
        // The expected value is a chat with neither command nor resume line, only the endpoint.
        // Here too the outer parentheses protect the commas from the macro.
        QCOMPARE(provider.chat, (std::optional<CustomProvider::Chat>(CustomProvider::Chat{std::nullopt, std::nullopt, http})));
        QVERIFY(!provider.usage);
    }
};

KELTO_TEST(ProviderSetupCheckTest)
#include "ProviderSetupCheckTest.moc"
