/*
 * Tests the loading of provider documents from the registry's folder and the reading of usage data
 * from a file or a command. The tests of loading write JSON documents, call
 * ProviderRegistry::reload() and then compare what the static registry answers: the providers, the
 * files they came from and the problems found. The registry keeps its state between calls, so
 * init() and cleanup() each reload it around a fresh TestHome. The usage tests call
 * usageDocument() directly with a CustomProvider::Usage and need no reload; a FakeTool stands in
 * for the command and records its calls.
 */
#include "model/providers/ProviderRegistry.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kelto;

namespace {

QString registryFolder() {
    // Asked anew on each call instead of being kept, since the folder lies below the current
    // test's home and changes with it.
    return ProviderRegistry::folder();
}

// WriteOnly truncates, so writing the same name twice replaces the document. The file is closed
// when this returns, which puts the content on disk before the caller reloads. A failure aborts
// the run, because QVERIFY in a helper would only leave the helper and let the test go on.
void writeDocument(const QString& name, const QByteArray& content) {
    QDir().mkpath(registryFolder());
    QFile file(registryFolder() + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the fixture %s", qPrintable(name));
}

// Nothing is escaped here, so both texts must already be valid inside a JSON string. For the
// backslash fixture the C++ literal a\\\\b puts a\\b into the document, which JSON reads as the
// identifier a\b, and the expected problem shows that form.
QByteArray provider(const char* id, const char* name) {
    return QByteArray(R"({"id": ")") + id + R"(", "name": ")" + name + R"("})";
}

// Keeps order and repeats, so a comparison also checks the order in which the documents were
// loaded.
QStringList ids(const QList<CustomProvider>& providers) {
    QStringList result;
    for (const CustomProvider& provider : providers)
        result << provider.id;
    return result;
}

// One document per kind of problem, with names that also show the order in
// which documents are read.
struct FixtureFile {
    const char* name;
    QByteArray content;
    // Must not be null: the test reads the first character to tell an empty text from an expected
    // problem.
    const char* problem;  // a prefix of the expected problem; empty when accepted or not read
};

// Rows with a problem must stand in the order in which the documents are read, because the test
// compares problems by position. A.json comes before b.json, so the second alpha is the one turned
// away. A.json and a.JSON are two documents only on a file system that tells upper from lower
// case. The oversized document is valid JSON followed by blanks, which leaves its size as the sole
// reason to refuse it.
QList<FixtureFile> fixtureFiles() {
    return {
        {".hidden.json", provider("hidden", "Versteckt"), ""},
        {"A.json", provider("alpha", "Alpha"), ""},
        {"a.JSON", provider("beta", "Beta"), ""},
        {"b.json", provider("alpha", "Alpha again"), "b.json: „alpha“ gibt es schon"},
        {"c-builtin.json", provider("grok", "Grok"), "c-builtin.json: „grok“ ist eingebaut"},
        {"d-syntax.json", "{\"id\": \"d\", ", "d-syntax.json: kein gültiges JSON ("},
        {"e-no-name.json", R"({"id": "e"})", "e-no-name.json: kein gültiges JSON („name“ fehlt)"},
        {"f-number-name.json", R"({"id": "f", "name": 5})",
         "f-number-name.json: kein gültiges JSON („name“ hat den falschen Typ)"},
        {"g-keychain-text.json",
         R"({"id": "g", "name": "G", "chat": {"http": {"url": "https://x", "tokenKeychain": "true"}}})",
         "g-keychain-text.json: kein gültiges JSON („chat.http.tokenKeychain“ hat den falschen Typ)"},
        {"h-command-text.json", R"({"id": "h", "name": "H", "usage": {"command": "mein-agent"}})",
         "h-command-text.json: kein gültiges JSON („usage.command“ hat den falschen Typ)"},
        {"i-body-number.json",
         R"({"id": "i", "name": "I", "chat": {"http": {"url": "https://x", "body": {"q": "{message}", "n": 1}}}})",
         "i-body-number.json: kein gültiges JSON („chat.http.body.n“ hat den falschen Typ)"},
        {"j-no-url.json", R"({"id": "j", "name": "J", "chat": {"http": {"token": "t"}}})",
         "j-no-url.json: kein gültiges JSON („chat.http.url“ fehlt)"},
        {"k-array.json", "[]", "k-array.json: kein gültiges JSON (kein JSON-Objekt)"},
        {"l-null-element.json", R"({"id": "l", "name": "L", "chat": {"command": ["x", null]}})",
         "l-null-element.json: kein gültiges JSON („chat.command[1]“ hat den falschen Typ)"},
        {"m-climbs.json", provider("../../escape", "Escape"), "m-climbs.json: „../../escape“ taugt nicht als Kennung"},
        {"n-dot.json", provider("mein.agent", "Dot"), "n-dot.json: „mein.agent“ taugt nicht als Kennung"},
        {"o-empty-id.json", provider("", "Empty"), "o-empty-id.json: „“ taugt nicht als Kennung"},
        {"p-backslash.json", provider("a\\\\b", "Backslash"), "p-backslash.json: „a\\b“ taugt nicht als Kennung"},
        {"q-too-large.json",
         provider("large", "Large") + QByteArray(ProviderRegistry::documentSizeLimit, ' '),
         "q-too-large.json: Die Datei ist zu groß"},
        {"s-extra-keys.json", R"({"id": "extra", "name": "Extra", "monogram": null, "later": {"x": 1}})", ""},
        {"beispiel.json.txt", provider("example", "Example"), ""},
        {"notes.txt", "not a provider", ""},
    };
}

}  // namespace

class ProviderRegistryTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that each test, and each row of a table, gets a new home in init() and
    // gives it up in cleanup().
    std::unique_ptr<test::TestHome> m_home;

private Q_SLOTS:
    void init() {
        // The home must exist before the reload, as the registry takes its folder from it.
        m_home = std::make_unique<test::TestHome>();
        ProviderRegistry::reload();
    }
    void cleanup() {
        // The reload comes after the home is gone; without it the static registry would go on
        // holding this test's providers.
        m_home.reset();
        ProviderRegistry::reload();
    }

    void missingFolderIsMadeAndGivesNothing() {
        // Removing the folder first proves that the reload itself creates it, whatever init() has
        // left behind. A new folder is no problem to report, so all three lists stay empty.
        QVERIFY(QDir(registryFolder()).removeRecursively());
        ProviderRegistry::reload();
        QVERIFY(QFileInfo(registryFolder()).isDir());
        QCOMPARE(registryFolder(), m_home->dataHome() + "/kelto/Providers");
        QVERIFY(ProviderRegistry::all().isEmpty());
        QVERIFY(ProviderRegistry::problems().isEmpty());
        QVERIFY(ProviderRegistry::files().isEmpty());
    }

    void fixtureFolderLoadsWhatItCanAndNamesEveryProblem() {
        for (const FixtureFile& file : fixtureFiles())
            writeDocument(QString::fromUtf8(file.name), file.content);
        // The name ends in .json, so this folder has to be reported as a problem and not passed
        // over like notes.txt.
        QVERIFY(QDir(registryFolder()).mkdir("r-folder.json"));
        const QString fifo = registryFolder() + "/t-pipe.json";
        // Nothing ever opens this FIFO for writing, so a plain blocking open for reading would
        // hang the reload. The registry has to find out that it is not a regular file without
        // waiting on it.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A link to a document elsewhere is read like the document itself.
        QDir().mkpath(m_home->path("elsewhere"));
        m_home->writeFile("elsewhere/linked.json", provider("linked", "Linked"));
        QVERIFY(QFile::link(m_home->path("elsewhere/linked.json"), registryFolder() + "/u-link.json"));

        ProviderRegistry::reload();

        // Five documents load, in reading order: the hidden file counts, the ending is matched
        // without regard to case, and the link comes last because its own name starts with u. The
        // provider in beispiel.json.txt is absent, since that name does not end in .json.
        QCOMPARE(ids(ProviderRegistry::all()), QStringList({"hidden", "alpha", "beta", "extra", "linked"}));
        QStringList expected;
        for (const FixtureFile& file : fixtureFiles()) {
            if (*file.problem)
                expected << QString::fromUtf8(file.problem);
        }
        // Appended after the loop because r and t sort behind the last fixture with a problem,
        // q-too-large.json. A new failing fixture named after r would need its text placed here in
        // order.
        expected << "r-folder.json: kein gültiges JSON (keine gewöhnliche Datei)"
                 << "t-pipe.json: kein gültiges JSON (keine gewöhnliche Datei)";
        const QStringList problems = ProviderRegistry::problems();
        // Ends the test on a mismatch, which keeps the index into expected within range in the
        // loop below.
        QCOMPARE(problems.size(), expected.size());
        for (qsizetype index = 0; index < problems.size(); ++index) {
            QVERIFY2(problems[index].startsWith(expected[index]), qPrintable(problems[index]));
            // A text must match in full unless the expected one ends in an opening bracket. Only
            // the syntax error does so, because the JSON parser's own message follows there.
            QVERIFY2(problems[index].size() == expected[index].size() || expected[index].endsWith(u'('),
                     qPrintable(problems[index]));
        }
        // The bracket left open by that prefix must be closed after the parser's message.
        QVERIFY(problems[expected.indexOf("d-syntax.json: kein gültiges JSON (")].endsWith(u')'));

        // The path belongs to the document that won: A.json and not b.json, which named the same
        // identifier later.
        QCOMPARE(ProviderRegistry::files().value("alpha"), registryFolder() + "/A.json");
        QCOMPARE(ProviderRegistry::files().value("beta"), registryFolder() + "/a.JSON");
        QCOMPARE(ProviderRegistry::files().size(), 5);
        QCOMPARE(ProviderRegistry::definition("alpha")->name, QStringLiteral("Alpha"));
        // A null value for an optional field counts as absent, and the unknown key „later“ does
        // not stop the document from loading. A null inside a command list is different:
        // l-null-element.json is refused for it.
        QVERIFY(!ProviderRegistry::definition("extra")->monogram);
    }

    // Each document's problem names its file and the line to look at; a
    // loaded document with a part that does nothing is named too, and the
    // other documents load all the same.
    void findingsNameFileAndLine_data() {
        // The order of the columns must match the order of the streamed values in each row. Lines
        // count from 1; rows that expect no finding carry 0, which the test does not compare.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("text");  // a prefix; empty: nothing is found

        QTest::newRow("missing comma") << QByteArray("{\n  \"id\": \"x\",\n  \"name\": \"X\"\n  \"color\": \"#000000\"\n}")
                                       << 4 << false << "doc.json: kein gültiges JSON (";
        QTest::newRow("unclosed") << QByteArray("{\n  \"id\": \"x\",\n  \"name\": \"X\",\n") << 4 << false
                                  << "doc.json: kein gültiges JSON (";
        QTest::newRow("wrong type")
            << QByteArray("{\n  \"id\": \"x\",\n  \"name\": \"X\",\n  \"usage\": {\n    \"command\": \"tool\"\n  }\n}")
            << 5 << false << "doc.json: kein gültiges JSON („usage.command“ hat den falschen Typ)";
        QTest::newRow("missing name") << QByteArray("{\n  \"id\": \"x\"\n}") << 1 << false
                                      << "doc.json: kein gültiges JSON („name“ fehlt)";
        QTest::newRow("built-in id") << QByteArray("{\n  \"name\": \"C\",\n  \"id\": \"claude\"\n}") << 3 << false
                                     << "doc.json: „claude“ ist eingebaut";
        // A misspelt key leaves the document loaded: the provider is usable, but this part of it
        // does nothing.
        QTest::newRow("unknown field")
            << QByteArray("{\n  \"id\": \"x\",\n  \"name\": \"X\",\n  \"chat\": {\n    \"comand\": [\"sh\"]\n  }\n}")
            << 5 << true << "doc.json: „chat.comand“ ist kein bekanntes Feld";
        QTest::newRow("no such command")
            << QByteArray("{\n  \"id\": \"x\",\n  \"name\": \"X\",\n  \"chat\": {\n    \"command\": "
                          "[\"kelto-no-such-tool\", \"{message}\"]\n  }\n}")
            << 5 << true << "doc.json: Befehl „kelto-no-such-tool“ nicht gefunden";
        QTest::newRow("command found") << QByteArray(R"({"id": "x", "name": "X", "usage": {"command": ["sh"]}})")
                                       << 0 << true << QString();
        // With a file given the command would not be run, so it is not looked up either and its
        // absence gives no finding.
        QTest::newRow("usage file wins over its command")
            << QByteArray(R"({"id": "x", "name": "X", "usage": {"file": "~/u.json", "command": ["kelto-no-such"]}})")
            << 0 << true << QString();
        // The keys below body are sent as chosen by the user and are not checked against known
        // names. Their values still have to be texts, as i-body-number.json shows.
        QTest::newRow("body takes any key")
            << QByteArray(R"({"id": "x", "name": "X", "chat": {"http": {"url": "x", "body": {"q": "m"}}}})")
            << 0 << true << QString();
    }

    void findingsNameFileAndLine() {
        QFETCH(QByteArray, content);
        QFETCH(int, line);
        QFETCH(bool, loaded);
        QFETCH(QString, text);
        writeDocument("doc.json", content);
        // A second, valid document shows that a fault in doc.json does not keep its neighbour from
        // loading.
        writeDocument("good.json", provider("good", "Good"));
        ProviderRegistry::reload();

        const QList<ProviderDocumentProblem> findings = ProviderRegistry::findings();
        QVERIFY(ids(ProviderRegistry::all()).contains("good"));
        QCOMPARE(ids(ProviderRegistry::all()).contains("x"), loaded);
        if (text.isEmpty()) {
            // value(0) gives a default finding on an empty list, where findings[0] would be out of
            // range while the message is built.
            QVERIFY2(findings.isEmpty(), qPrintable(findings.value(0).text));
            return;
        }
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings[0].file, QStringLiteral("doc.json"));
        QVERIFY2(findings[0].text.startsWith(text), qPrintable(findings[0].text));
        QCOMPARE(findings[0].line, line);
        QCOMPARE(findings[0].loaded, loaded);
        // problems() holds the texts of documents that were refused. A finding about a loaded
        // document appears in findings() alone, so the list is empty for those rows.
        QCOMPARE(ProviderRegistry::problems(), loaded ? QStringList() : QStringList{findings[0].text});
    }

    // No folding of case, no trimming, and an empty identifier finds nothing.
    void definitionMatchesTheIdExactly() {
        writeDocument("a.json", provider("mein-agent", "Mein Agent"));
        ProviderRegistry::reload();
        QVERIFY(ProviderRegistry::definition("mein-agent"));
        QVERIFY(!ProviderRegistry::definition("Mein-Agent"));
        QVERIFY(!ProviderRegistry::definition("mein-agent "));
        QVERIFY(!ProviderRegistry::definition(""));
    }

    void aDocumentGoneFromTheFolderStaysUntilTheNextReload() {
        writeDocument("a.json", provider("mein-agent", "Mein Agent"));
        ProviderRegistry::reload();
        QVERIFY(QFile::remove(registryFolder() + "/a.json"));
        // Lookups answer from what the last reload read and do not go back to the disk, so a
        // deleted document keeps its provider until then.
        QVERIFY(ProviderRegistry::definition("mein-agent"));
        ProviderRegistry::reload();
        QVERIFY(!ProviderRegistry::definition("mein-agent"));
    }

    void documentWithEveryFieldReadsThem() {
        writeDocument("full.json",
                      R"({"id": "voll", "name": "Voll", "monogram": "v", "color": "#112233", "app": "org.example.voll",)"
                      R"( "icon": "~/voll.png", "usage": {"file": "~/usage.json", "command": ["voll", "usage"]},)"
                      R"( "chat": {"command": ["voll", "{message}"], "resume": ["voll", "-r", "{session}"],)"
                      R"( "http": {"url": "https://example.org/chat", "token": "", "tokenKeychain": false,)"
                      R"( "tokenFile": "~/t", "body": {"q": "{message}"}, "reply": "a", "session": "s"}}})");
        ProviderRegistry::reload();
        // problems() stays empty even where no tool named voll is installed, as a command that is
        // not found leaves the document loaded and shows only in findings().
        QVERIFY2(ProviderRegistry::problems().isEmpty(), qPrintable(ProviderRegistry::problems().join('\n')));
        CustomProvider expected;
        expected.id = "voll";
        expected.name = "Voll";
        expected.monogram = "v";
        expected.color = "#112233";
        expected.app = "org.example.voll";
        expected.icon = "~/voll.png";
        expected.usage = CustomProvider::Usage{"~/usage.json", QStringList{"voll", "usage"}};
        CustomProvider::HTTP http;
        http.url = "https://example.org/chat";
        // An empty token and a false tokenKeychain are kept as values that were given, which
        // differs from leaving the fields out. Paths likewise keep their ~ as written.
        http.token = "";
        http.tokenKeychain = false;
        http.tokenFile = "~/t";
        http.body = QMap<QString, QString>{{"q", "{message}"}};
        http.reply = "a";
        http.session = "s";
        expected.chat = CustomProvider::Chat{QStringList{"voll", "{message}"}, QStringList{"voll", "-r", "{session}"},
                                             http};
        // Compares the whole struct, so a field read into the wrong place or lost on the way fails
        // here. A field added to CustomProvider needs a value in both the document and the
        // expected struct to be covered.
        QCOMPARE(ProviderRegistry::definition("voll"), std::optional<CustomProvider>(expected));
    }

    void exampleIsWrittenButNeverLoaded() {
        const QString path = ProviderRegistry::writeExample();
        QCOMPARE(path, registryFolder() + "/beispiel.json.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Checked before the full text, so a change in length shows up as a number first. Any edit
        // of the example changes this count here and in exampleReplacesAnEarlierOne().
        QCOMPARE(text.size(), 373);
        // Twelve lines, two blanks per level, no final line break.
        QCOMPARE(text, QByteArray("{\n"
                                  "  \"id\": \"mein-agent\",\n"
                                  "  \"name\": \"Mein Agent\",\n"
                                  "  \"monogram\": \"MA\",\n"
                                  "  \"color\": \"#8B5CF6\",\n"
                                  "  \"app\": \"com.example.meinagent\",\n"
                                  "  \"usage\": { \"command\": [\"/usr/local/bin/mein-agent\", \"usage\", \"--json\"] },\n"
                                  "  \"chat\": {\n"
                                  "    \"command\": [\"/usr/local/bin/mein-agent\", \"ask\", \"{message}\"],\n"
                                  "    \"resume\": [\"/usr/local/bin/mein-agent\", \"ask\", \"--session\", "
                                  "\"{session}\", \"{message}\"]\n"
                                  "  }\n"
                                  "}"));
        // The ending .txt keeps the example out of the registry; the copy below differs only in
        // its name and is loaded.
        ProviderRegistry::reload();
        QVERIFY(ProviderRegistry::all().isEmpty());

        QVERIFY(QFile::copy(path, registryFolder() + "/mein-agent.json"));
        ProviderRegistry::reload();
        const std::optional<CustomProvider> example = ProviderRegistry::definition("mein-agent");
        QVERIFY(example);
        QCOMPARE(example->name, QStringLiteral("Mein Agent"));
        QCOMPARE(example->usage->command,
                 std::optional<QStringList>({"/usr/local/bin/mein-agent", "usage", "--json"}));
        QCOMPARE(example->chat->resume, std::optional<QStringList>({"/usr/local/bin/mein-agent", "ask", "--session",
                                                                    "{session}", "{message}"}));
    }

    void exampleReplacesAnEarlierOne() {
        // The earlier content has 19 bytes, so a size of exactly 373 means it was replaced and
        // neither kept nor appended to.
        writeDocument("beispiel.json.txt", "changed by the user");
        QCOMPARE(QFileInfo(ProviderRegistry::writeExample()).size(), 373);
    }

    void usageDocumentFromAFile_data() {
        // An empty content means that no file is written, which the rows for a lone ~ and for the
        // missing file rely on.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::newRow("object") << "~/usage.json" << QByteArray(R"({"windows": []})") << true;
        QTest::newRow("home alone is no file") << "~" << QByteArray() << false;
        QTest::newRow("array") << "~/usage.json" << QByteArray(R"([{"windows": []}])") << false;
        QTest::newRow("not JSON") << "~/usage.json" << QByteArray("windows: []") << false;
        QTest::newRow("missing") << "~/missing.json" << QByteArray() << false;
    }
    void usageDocumentFromAFile() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        if (!content.isEmpty())
            m_home->writeFile("usage.json", content);
        test::FakeTool tool("mein-agent");
        tool.setStdout(R"({"windows": [], "from": "command"})");
        // Both sources are given, and the command would answer with a valid object. An unreadable
        // file must therefore give no document at all, not a fall back to the command.
        const CustomProvider::Usage usage{file, QStringList{"mein-agent", "usage"}};
        const std::optional<QJsonObject> document = ProviderRegistry::usageDocument(usage);
        QCOMPARE(document.has_value(), read);
        if (read)
            QCOMPARE(*document, QJsonDocument::fromJson(content).object());
        // Holds for the failing rows too: once a file is named, the command is not started.
        QVERIFY(tool.calls().isEmpty());
    }

    // A usage file is read on a round thread: what is not a regular file,
    // or holds more than the cap, is refused without blocking the round.
    void usageFileIsReadWhenRegularAndWithinTheCap_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qsizetype>("size");  // of a JSON object written to ~/usage.json; 0: none
        QTest::addColumn<bool>("fifo");       // ~/usage.fifo made a FIFO without a writer
        QTest::addColumn<bool>("read");
        // The cap is inclusive: a file of exactly this many bytes is read, one byte more is
        // refused.
        const qsizetype cap = ProviderRegistry::usageFileLimit;
        QTest::newRow("at the cap") << "~/usage.json" << cap << false << true;
        QTest::newRow("over the cap") << "~/usage.json" << cap + 1 << false << false;
        QTest::newRow("FIFO") << "~/usage.fifo" << qsizetype(0) << true << false;
        QTest::newRow("endless device") << "/dev/zero" << qsizetype(0) << false << false;
        QTest::newRow("folder") << "~/" << qsizetype(0) << false << false;
    }
    void usageFileIsReadWhenRegularAndWithinTheCap() {
        QFETCH(QString, file);
        QFETCH(qsizetype, size);
        QFETCH(bool, fifo);
        QFETCH(bool, read);
        const QByteArray object = R"({"windows": []})";
        // Blanks after the object bring the file to the wanted size and keep it valid JSON, so
        // only the size can decide. The object takes 15 bytes, so size must be at least that
        // whenever it is not 0.
        if (size > 0)
            m_home->writeFile("usage.json", object + QByteArray(size - object.size(), ' '));
        const QByteArray fifoPath = QFile::encodeName(m_home->path("usage.fifo"));
        QVERIFY(!fifo || ::mkfifo(fifoPath.constData(), 0600) == 0);
        // Should the read still be waiting when its time is up, a writer
        // comes and hands it a document, which then shows; a read that has
        // returned sends the writer away at once.
        std::mutex mutex;
        std::condition_variable returned;
        bool done = false;
        // Waits until the read has returned or the time is up, and tells which it was. The
        // predicate covers both a spurious wake-up and a notification sent before the wait began.
        const auto doneWithin = [&](std::chrono::milliseconds wait) {
            std::unique_lock lock(mutex);
            return returned.wait_for(lock, wait, [&] { return done; });
        };
        std::thread writer;
        // Started for the FIFO row alone. This thread exists to free a read that hangs, so that
        // such a fault ends in a failed check instead of a test run that stands still.
        if (fifo) writer = std::thread([&] {
            if (doneWithin(std::chrono::milliseconds(500)))
                return;
            // Opening for writing without blocking succeeds once the read has the FIFO open.
            for (const QDeadlineTimer deadline(2000); !deadline.hasExpired();) {
                // Without a reader this open fails at once instead of blocking, so the loop tries
                // again about every 20 ms for up to 2 seconds.
                const int fd = ::open(fifoPath.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    (void)!::write(fd, object.constData(), size_t(object.size()));
                    ::close(fd);
                    return;
                }
                // Serves as the pause between two tries and also ends the thread as soon as the
                // read has returned.
                if (doneWithin(std::chrono::milliseconds(20)))
                    return;
            }
        });
        QElapsedTimer elapsed;
        elapsed.start();
        const std::optional<QJsonObject> document = ProviderRegistry::usageDocument(CustomProvider::Usage{file, {}});
        const qint64 tookMs = elapsed.elapsed();
        {
            // Set under the mutex that the waiting thread holds while it tests done; otherwise the
            // notification could fall between its test and its wait and be lost.
            const std::lock_guard lock(mutex);
            done = true;
        }
        returned.notify_all();
        // Must come before the checks below. A failing QCOMPARE returns from the function, and
        // destroying a thread that is still joinable terminates the program.
        if (writer.joinable())
            writer.join();
        QCOMPARE(document.has_value(), read);
        // The same 500 ms after which the writer steps in, so a read that needed its help fails
        // here as well.
        QVERIFY2(tookMs < 500, qPrintable(QString::number(tookMs)));
    }

    void usageDocumentFromACommand_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("read");
        QTest::newRow("object") << QByteArray(R"({"windows": [{"used_percent": 5}]})") << 0 << true;
        // The output alone would be accepted; the exit status is what makes the document unusable.
        QTest::newRow("object but status 1") << QByteArray(R"({"windows": []})") << 1 << false;
        QTest::newRow("array") << QByteArray("[]") << 0 << false;
        QTest::newRow("not JSON") << QByteArray("5 %") << 0 << false;
        QTest::newRow("nothing") << QByteArray() << 0 << false;
    }
    void usageDocumentFromACommand() {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        QFETCH(bool, read);
        test::FakeTool tool("mein-agent");
        tool.setStdout(output);
        tool.setExitCode(exitCode);
        // No file is set, so the command is the source. Its first element names the program and
        // the remaining ones are passed as arguments.
        const CustomProvider::Usage usage{std::nullopt, QStringList{"mein-agent", "usage", "--json"}};
        const std::optional<QJsonObject> document = ProviderRegistry::usageDocument(usage);
        QCOMPARE(document.has_value(), read);
        // Exactly one call in the failing rows as well, so a bad answer does not lead to a second
        // try.
        QCOMPARE(tool.calls().size(), 1);
        QCOMPARE(tool.calls().first().arguments, QStringList({"usage", "--json"}));
        // The command runs in the user's home and not in whatever folder the process was started
        // from.
        QCOMPARE(tool.calls().first().workingDirectory, m_home->home());
    }

    void usageDocumentWithoutSourceOrWithAMissingToolIsNone() {
        QVERIFY(!ProviderRegistry::usageDocument(CustomProvider::Usage{}));
        QVERIFY(!ProviderRegistry::usageDocument(CustomProvider::Usage{std::nullopt, QStringList{"no-such-tool"}}));
        // An empty list has no first element to use as the program, so it must be treated like a
        // missing command before anything is started.
        QVERIFY(!ProviderRegistry::usageDocument(CustomProvider::Usage{std::nullopt, QStringList{}}));
    }
};

// The moc include must follow the class, because Q_OBJECT stands in a .cpp file here and its
// meta-object code needs the full class definition.
KELTO_TEST(ProviderRegistryTest)
#include "ProviderRegistryTest.moc"
