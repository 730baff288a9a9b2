/*
 * Checks how external tools are found and run: the lookup through fixed folders and PATH, the
 * environment and folder a child gets, and the status and output a run reports when the tool ends,
 * fails, hangs or leaves processes behind. A typical test builds a temporary home, puts shell
 * scripts or a fake tool into it and goes through ProviderRegistry. Some scripts note process ids
 * in files, from which the tests tell whether a process really ended. The current folder,
 * environment variables and signal handlers belong to the whole process, so guards or explicit
 * code restore them.
 */
#include "core/ChildProcess.h"
#include "model/providers/ProviderTools.h"
#include "support/ChildProcesses.h"
#include "support/FakeTool.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <pwd.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

using namespace kelto;
using kelto::test::VariableGuard;

namespace {

// Makes the current folder `folder` while it lives.
class CurrentFolderGuard {
public:
    // The previous folder is read in the initializer, before the body changes it.
    explicit CurrentFolderGuard(const QString& folder) : m_previous(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolderGuard() { QDir::setCurrent(m_previous); }
    CurrentFolderGuard(const CurrentFolderGuard&) = delete;
    CurrentFolderGuard& operator=(const CurrentFolderGuard&) = delete;

private:
    QString m_previous;
};

void writeFile(const QString& path, const QByteArray& content, bool executable) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();
    // The mode is set outright instead of being left to the umask: owner read and write, plus
    // execute when asked for.
    QFile::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    QVERIFY(file.setPermissions(permissions));
}

void writeScript(const QString& path, const QByteArray& body) { writeFile(path, "#!/bin/sh\n" + body, true); }

QString withHome(QString text, const QString& home) { return text.replace("@HOME@", home); }

QStringList withHome(QStringList texts, const QString& home) {
    for (QString& text : texts)
        text = withHome(text, home);
    return texts;
}

// No child of this process is left, neither running nor unreaped.
bool noChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// Whether `pid` ends within two seconds (a zombie waiting for a parent
// that is not this process has ended).
bool processGoneSoon(pid_t pid) { return test::waitForProcessEnd(pid, 2000); }

// The process id a script noted in `path`; 0 while there is none.
qint64 readPid(const QString& path) {
    QFile file(path);
    // Missing, empty and non-numeric files all give 0, so callers can poll for a value above 0.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

// The child's environment as `env -0` reports it, name → raw value.
QHash<QByteArray, QByteArray> childEnvironment(const QByteArray& envOutput) {
    QHash<QByteArray, QByteArray> variables;
    // Split at NUL because values may hold line breaks. The piece after the last NUL is empty, has
    // no '=' and is dropped below.
    for (const QByteArray& entry : envOutput.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        // Only the first '=' separates: "A=b=c" gives the name "A" and the value "b=c".
        if (equals > 0)
            variables.insert(entry.left(equals), entry.mid(equals + 1));
    }
    return variables;
}

constexpr double enough = 20;  // for runs that are meant to finish

}  // namespace

class ProviderToolsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void searchFoldersFollowTheCurrentHome() {
        test::TestHome first;
        const QStringList expected{first.home() + "/.local/bin", "/opt/homebrew/bin", "/usr/local/bin", "/usr/bin",
                                   "/bin", first.home() + "/.bun/bin", first.home() + "/.cargo/bin"};
        QCOMPARE(ProviderRegistry::searchFolders(), expected);
        // The first home still exists here; the list has to follow the newer one, which shows that
        // it is worked out per call and not kept.
        test::TestHome second;
        QCOMPARE(ProviderRegistry::searchFolders().first(), second.home() + "/.local/bin");
        QCOMPARE(ProviderRegistry::searchFolders().last(), second.home() + "/.cargo/bin");
    }

    // Entries are "<folder below home>:<x executable | r plain file | d folder>".
    // An expected path starting with "/" is absolute, otherwise a folder
    // below home holding the tool; empty means not found.
    void lookupFollowsTheFolderOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("expected");
        // A name no real system folder should hold, so the outcome depends on the row's entries
        // alone.
        const QString probe = "kelto-probe-tool";
        QTest::newRow("only in .bun") << probe << QStringList{".bun/bin:x"} << ".bun/bin";
        QTest::newRow("only in .cargo") << probe << QStringList{".cargo/bin:x"} << ".cargo/bin";
        QTest::newRow(".local before .cargo") << probe << QStringList{".cargo/bin:x", ".local/bin:x"} << ".local/bin";
        QTest::newRow(".bun before .cargo") << probe << QStringList{".cargo/bin:x", ".bun/bin:x"} << ".bun/bin";
        QTest::newRow("plain file skipped") << probe << QStringList{".local/bin:r", ".cargo/bin:x"} << ".cargo/bin";
        QTest::newRow("folder skipped") << probe << QStringList{".local/bin:d", ".bun/bin:x"} << ".bun/bin";
        QTest::newRow("plain file only") << probe << QStringList{".local/bin:r"} << "";
        // Neither folder is on the search list, so a runnable tool there stays unfound.
        QTest::newRow("other home folder") << probe << QStringList{"bin:x", ".local/share:x"} << "";
        QTest::newRow("nowhere") << probe << QStringList{} << "";
        // Joined to a folder, an empty name and ".." both give a path that exists, but a folder is
        // not a tool.
        QTest::newRow("empty name") << "" << QStringList{} << "";
        QTest::newRow("dot dot") << ".." << QStringList{} << "";
        // sh exists in the system folders too, so this row shows that the home's folder comes
        // before them.
        QTest::newRow(".local before the system") << "sh" << QStringList{".local/bin:x"} << ".local/bin";
        // These two folders come before /usr/bin in the search, so a sh in either would rightly
        // win and the row's expected path would not hold.
        if (!QFile::exists("/opt/homebrew/bin/sh") && !QFile::exists("/usr/local/bin/sh"))
            QTest::newRow("system before .bun") << "sh" << QStringList{".bun/bin:x"} << "/usr/bin/sh";
    }

    void lookupFollowsTheFolderOrder() {
        QFETCH(QString, name);
        QFETCH(QStringList, entries);
        QFETCH(QString, expected);
        test::TestHome home;
        for (const QString& entry : entries) {
            // For ".bun/bin:x" section() gives the folder ".bun/bin" here and the kind "x" below.
            const QString path = home.path(entry.section(':', 0, 0) + "/" + name);
            const QString kind = entry.section(':', 1);
            if (kind == "d")
                QVERIFY(QDir().mkpath(path));
            else
                writeScript(path, "exit 0\n");
            if (kind == "r")
                QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        const QString expectedPath =
            expected.isEmpty() || expected.startsWith('/') ? expected : home.path(expected + "/" + name);
        QCOMPARE(ProviderRegistry::executable(name).value_or(QString()), expectedPath);
    }

    // After the search folders, the absolute folders of the program's own
    // PATH, in their order. PATH entries are "<folder below home>" or
    // "rel:<folder>" for a relative entry; tools are "<folder>:<x | r>".
    void lookupGoesOnThroughTheOwnPath_data() {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only on the own PATH") << QStringList{"a", "b"} << QStringList{"b:x"} << "b";
        // The PATH lists b before a while the tools are made in the other order; b wins.
        QTest::newRow("own PATH in its order") << QStringList{"b", "a"} << QStringList{"a:x", "b:x"} << "b";
        QTest::newRow("search folders first") << QStringList{"a"} << QStringList{"a:x", ".cargo/bin:x"}
                                              << ".cargo/bin";
        QTest::newRow("plain file skipped") << QStringList{"a", "b"} << QStringList{"a:r", "b:x"} << "b";
        // The current folder is the home, so "a" would lead to a runnable tool; it is passed over
        // because the entry is relative.
        QTest::newRow("relative entry skipped") << QStringList{"rel:a"} << QStringList{"a:x"} << "";
        QTest::newRow("not on the PATH") << QStringList{"a"} << QStringList{"b:x"} << "";
    }

    void lookupGoesOnThroughTheOwnPath() {
        QFETCH(QStringList, path);
        QFETCH(QStringList, tools);
        QFETCH(QString, expected);
        test::TestHome home;
        const QString name = "kelto-probe-tool";
        for (const QString& tool : tools) {
            const QString file = home.path(tool.section(':', 0, 0) + "/" + name);
            writeScript(file, "printf ran\n");
            if (tool.endsWith(":r"))
                QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        }
        QStringList entries;
        for (const QString& entry : path)
            entries << (entry.startsWith("rel:") ? entry.mid(4) : home.path(entry));
        const VariableGuard pathGuard("PATH", entries.join(':').toUtf8());
        // Declared after the home, so it is destroyed first and the process has left the folder
        // before the home object goes.
        const CurrentFolderGuard current(home.home());

        const QString expectedPath = expected.isEmpty() ? expected : home.path(expected + "/" + name);
        QCOMPARE(ProviderRegistry::executable(name).value_or(QString()), expectedPath);
        // run() has to agree with the lookup: what executable() finds prints "ran", what it misses
        // gives -1 and no output.
        const RunResult result = ProviderRegistry::run({name}, enough);
        QCOMPARE(result.status, expected.isEmpty() ? -1 : 0);
        QCOMPARE(result.output, expected.isEmpty() ? QByteArray() : QByteArray("ran"));
    }

    void pathsAreTestedAsTheyStand_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absolute") << "@HOME@/tools/x" << "@HOME@/tools/x";
        QTest::newRow("absolute, plain file") << "@HOME@/tools/plain" << "";
        QTest::newRow("absolute, folder") << "@HOME@/tools" << "";
        QTest::newRow("absolute, missing") << "@HOME@/tools/missing" << "";
        QTest::newRow("tilde") << "~/tools/x" << "@HOME@/tools/x";
        QTest::newRow("tilde, plain file") << "~/tools/plain" << "";
        QTest::newRow("relative") << "tools/x" << "tools/x";
        QTest::newRow("dot relative") << "./tools/x" << "./tools/x";
        // A name without a slash is looked up in the folders only; the file of that name in the
        // current folder does not count.
        QTest::newRow("bare name in the current folder") << "here" << "";
        QTest::newRow("unknown user") << "~kelto-no-such-user/x" << "";
        // getpwnam() gives null for an unknown user, and the home of bin differs between systems,
        // so the row is added only where it is /bin.
        const passwd* bin = ::getpwnam("bin");
        if (bin && QByteArray(bin->pw_dir) == "/bin")
            QTest::newRow("other user's home") << "~bin/sh" << "/bin/sh";
    }

    void pathsAreTestedAsTheyStand() {
        QFETCH(QString, argument);
        QFETCH(QString, expected);
        test::TestHome home;
        writeScript(home.path("tools/x"), "exit 0\n");
        writeFile(home.path("tools/plain"), "#!/bin/sh\n", false);
        writeScript(home.path("here"), "exit 0\n");
        // A decoy on the search path: dropping the folder part of "~kelto-no-such-user/x" and
        // looking up "x" would find it.
        writeScript(home.path(".local/bin/x"), "exit 0\n");
        const CurrentFolderGuard current(home.home());
        QCOMPARE(ProviderRegistry::executable(withHome(argument, home.home())).value_or(QString()),
                 withHome(expected, home.home()));
    }

    void relativePathRunsTheFileFoundFromTheCurrentFolder() {
        test::TestHome home;
        writeScript(home.path("tools/x"), "printf found\n");
        writeScript(home.path("elsewhere/tools/x"), "printf other\n");
        const CurrentFolderGuard current(home.home());
        // The child's working folder holds a tools/x of its own. The path has to be settled
        // against the program's current folder, not against the child's, or the output would be
        // "other".
        const RunResult result = ProviderRegistry::run({"tools/x"}, enough, home.path("elsewhere"));
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output, QByteArray("found"));
    }

    void childPathStartsWithTheSearchFolders_data() {
        QTest::addColumn<std::optional<QByteArray>>("path");
        QTest::addColumn<QString>("rest");
        // No value means that PATH is not set at all, which differs from the set but empty one in
        // the next row.
        QTest::newRow("unset") << std::optional<QByteArray>() << "";
        QTest::newRow("empty") << std::optional<QByteArray>("") << "";
        // An empty PATH entry traditionally means the current folder, so dropping these keeps it
        // out of the child's search.
        QTest::newRow("only separators") << std::optional<QByteArray>(":::") << "";
        QTest::newRow("others kept in order") << std::optional<QByteArray>("/b:/a") << "/b:/a";
        QTest::newRow("search folders dropped")
            << std::optional<QByteArray>("/usr/bin:/a:/bin:@HOME@/.cargo/bin") << "/a";
        QTest::newRow("repeats kept, empties dropped") << std::optional<QByteArray>("/a::/a:/b:") << "/a:/a:/b";
        // Entries are compared as text: a trailing or doubled slash makes an entry different,
        // although it names the same folder.
        QTest::newRow("only exact matches dropped")
            << std::optional<QByteArray>("/usr/bin/:/usr//bin:@HOME@/.local/bin/") << "/usr/bin/:/usr//bin:@HOME@/.local/bin/";
    }

    void childPathStartsWithTheSearchFolders() {
        QFETCH(std::optional<QByteArray>, path);
        QFETCH(QString, rest);
        test::TestHome home;
        if (path)
            path = withHome(QString::fromUtf8(*path), home.home()).toUtf8();
        const VariableGuard pathGuard("PATH", path);
        const QString searched = QStringList{home.home() + "/.local/bin", "/opt/homebrew/bin", "/usr/local/bin",
                                             "/usr/bin", "/bin", home.home() + "/.bun/bin", home.home() + "/.cargo/bin"}
                                     .join(':');
        // No separator without a rest, as a trailing one would add an empty entry.
        const QString expected = rest.isEmpty() ? searched : searched + ":" + withHome(rest, home.home());

        QCOMPARE(ProviderRegistry::environment().value("PATH"), expected);
        const RunResult result = ProviderRegistry::run({"/usr/bin/env", "-0"}, enough);
        QCOMPARE(result.status, 0);
        QCOMPARE(childEnvironment(result.output).value("PATH"), expected.toUtf8());
    }

    void otherVariablesReachTheChildUnchanged() {
        test::TestHome home;
        const QByteArray text = "a b=c:d $HOME ~";
        // These bytes are not valid UTF-8, so a QString cannot carry them through; the child has
        // to get the raw value. That is why only the text variable is compared in environment()
        // below.
        const QByteArray notText = "\xff\xfe raw";
        const VariableGuard textGuard("KELTO_PROBE_TEXT", text);
        const VariableGuard rawGuard("KELTO_PROBE_RAW", notText);

        const QHash<QString, QString> environment = ProviderRegistry::environment();
        QCOMPARE(environment.value("KELTO_PROBE_TEXT"), QString::fromUtf8(text));
        QCOMPARE(environment.value("HOME"), home.home());

        const RunResult result = ProviderRegistry::run({"/usr/bin/env", "-0"}, enough);
        QCOMPARE(result.status, 0);
        const QHash<QByteArray, QByteArray> child = childEnvironment(result.output);
        QCOMPARE(child.value("KELTO_PROBE_TEXT"), text);
        QCOMPARE(child.value("KELTO_PROBE_RAW"), notText);
        QCOMPARE(child.value("HOME"), home.home().toUtf8());
    }

    // A folder of "-" means none given.
    void nothingStartedGivesMinusOne_data() {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty command line") << QStringList{} << "-";
        QTest::newRow("unknown tool") << QStringList{"kelto-missing"} << "-";
        QTest::newRow("plain file") << QStringList{"@HOME@/plain"} << "-";
        QTest::newRow("folder") << QStringList{"@HOME@"} << "-";
        // Executable, but in no format the system can start. It counts as not started and is not
        // handed to a shell instead.
        QTest::newRow("not a program") << QStringList{"@HOME@/garbage"} << "-";
        // The file exists and is executable; starting it fails because of the interpreter on its
        // first line.
        QTest::newRow("missing interpreter") << QStringList{"@HOME@/orphan-script"} << "-";
        QTest::newRow("missing working folder") << QStringList{"kelto-fake"} << "@HOME@/missing";
        QTest::newRow("working folder is a file") << QStringList{"kelto-fake"} << "@HOME@/plain";
        // Arguments reach a program as NUL-terminated strings, so this one would arrive cut to
        // "a"; the run is refused instead.
        QTest::newRow("NUL in an argument") << QStringList{"kelto-fake", QString("a") + QChar(0) + "b"} << "-";
    }

    void nothingStartedGivesMinusOne() {
        QFETCH(QStringList, commandLine);
        QFETCH(QString, folder);
        test::TestHome home;
        test::FakeTool fake("kelto-fake");
        // Output that would give the tool away if it were started after all.
        fake.setStdout("ran");
        writeFile(home.path("plain"), "#!/bin/sh\nprintf ran\n", false);
        writeFile(home.path("garbage"), QByteArray("\x01\x02\x03 not a program\n"), true);
        writeFile(home.path("orphan-script"), "#!/kelto/no/such/interpreter\n", true);

        const std::optional<QString> workingFolder =
            folder == "-" ? std::nullopt : std::optional(withHome(folder, home.home()));
        const RunResult result = ProviderRegistry::run(withHome(commandLine, home.home()), enough, workingFolder);
        QCOMPARE(result.status, -1);
        QCOMPARE(result.output, QByteArray());
        QVERIFY(fake.calls().isEmpty());
        // A start that fails must not leave a process to be reaped either.
        QVERIFY(noChildLeft());
    }

    void statusAndBytesComeBackAsWritten_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("text without a line break") << QByteArray("{\"ok\":true}") << 0;
        QTest::newRow("binary") << QByteArray("\x00\xff\r\n\x1b[0m\x00", 9) << 0;
        QTest::newRow("failure with output") << QByteArray("partial\n") << 3;
        // The highest exit code; it has to stay 255 and not turn into the -1 of a failed start.
        QTest::newRow("failure without output") << QByteArray() << 255;
    }

    void statusAndBytesComeBackAsWritten() {
        QFETCH(QByteArray, output);
        QFETCH(int, exitCode);
        test::TestHome home;
        test::FakeTool fake("kelto-fake");
        fake.setStdout(output);
        // Must not show up in the result, whose output holds standard output only.
        fake.setStderr("to standard error\n");
        fake.setExitCode(exitCode);
        const RunResult result = ProviderRegistry::run({"kelto-fake"}, enough);
        QCOMPARE(result.status, exitCode);
        QCOMPARE(result.output, output);
    }

    void severalMegabytesArriveWhole() {
        test::TestHome home;
        // Far more than a pipe usually holds, so the run has to read while the tool writes. The 7
        // extra bytes keep the size from being a multiple of a block.
        QByteArray output(6 * 1024 * 1024 + 7, '\0');
        // A period of 251 does not divide block sizes that are powers of two, so a lost or swapped
        // block shifts the pattern and shows.
        for (qsizetype i = 0; i < output.size(); ++i)
            output[i] = char(i % 251);
        test::FakeTool fake("kelto-fake");
        fake.setStdout(output);
        const RunResult result = ProviderRegistry::run({"kelto-fake"}, enough);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output.size(), output.size());
        QVERIFY(result.output == output);
    }

    void outputStopsAtTheLimitWhileTheToolRunsOn() {
        test::TestHome home;
        const qint64 limit = 64 * 1024 * 1024;
        // The tool writes 5 + limit + 3 bytes, 8 more than are kept. It must still be able to
        // write them: status 0 means that it got through its last line.
        writeScript(home.path(".local/bin/kelto-flood"),
                    "printf start\n/usr/bin/head -c " + QByteArray::number(limit) + " /dev/zero\nprintf end\n");
        const RunResult result = ProviderRegistry::run({"kelto-flood"}, enough);
        QCOMPARE(result.status, 0);
        QCOMPARE(result.output.size(), limit);
        QVERIFY(result.output.startsWith(QByteArray("start\0", 6)));
    }

    void argumentsReachTheToolUnchanged() {
        test::TestHome home;
        const test::FakeTool fake("kelto-fake");
        // Texts that a shell would split, unquote, expand or take as operators; the tool has to
        // see them letter for letter.
        const QStringList arguments{"two words", "'single'", "\"double\"", "~", "~/x", "$HOME", "${PATH}",
                                    "$(id)",     "`id`",     "*",          "?", "",    "--flag=a b", "back\\slash",
                                    "line\nbreak", "tab\there", "ümlaut ✓", ";", "|", "&&", ">out"};
        const RunResult result = ProviderRegistry::run(QStringList{"kelto-fake"} + arguments, enough);
        QCOMPARE(result.status, 0);
        QCOMPARE(fake.calls().size(), 1);
        QCOMPARE(fake.calls().first().arguments, arguments);
        // The tool runs in the home by default, so a ">out" taken as a redirection would leave
        // this file there.
        QVERIFY(!QFile::exists(home.path("out")));
    }

    void toolRunsInTheGivenFolderOrHome_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none given") << "-" << "@HOME@";
        QTest::newRow("given") << "@HOME@/work space" << "@HOME@/work space";
        QTest::newRow("relative to the current folder") << "work space" << "@HOME@/work space";
    }

    void toolRunsInTheGivenFolderOrHome() {
        QFETCH(QString, folder);
        QFETCH(QString, expected);
        test::TestHome home;
        QVERIFY(QDir().mkpath(home.path("work space")));
        const test::FakeTool fake("kelto-fake");
        const CurrentFolderGuard current(home.home());
        const std::optional<QString> workingFolder =
            folder == "-" ? std::nullopt : std::optional(withHome(folder, home.home()));
        QCOMPARE(ProviderRegistry::run({"kelto-fake"}, enough, workingFolder).status, 0);
        QCOMPARE(fake.calls().size(), 1);
        QCOMPARE(fake.calls().first().workingDirectory,
                 QFileInfo(withHome(expected, home.home())).canonicalFilePath());
    }

    // Each script is given a file to note the ids of its processes in.
    void timeOutStopsTheWholeGroupPromptly_data() {
        QTest::addColumn<QByteArray>("script");
        // exec keeps the process id, so the id noted by the shell is that of the sleep.
        QTest::newRow("child outlives the time-out") << QByteArray("echo $$ > \"$1\"\nprintf early\nexec sleep 10\n");
        // An ignored signal stays ignored across exec, so only a kill ends this sleep.
        QTest::newRow("child ignores the terminate request")
            << QByteArray("echo $$ > \"$1\"\nprintf early\ntrap '' TERM\nexec sleep 10\n");
    }

    void timeOutStopsTheWholeGroupPromptly() {
        QFETCH(QByteArray, script);
        test::TestHome home;
        writeScript(home.path(".local/bin/kelto-slow"), script);
        const QString pidFile = home.path("pids");
        const double timeout = 0.5;

        QElapsedTimer elapsed;
        elapsed.start();
        const RunResult result = ProviderRegistry::run({"kelto-slow", pidFile}, timeout);
        const qint64 tookMs = elapsed.elapsed();

        QCOMPARE(result.status, -2);
        // The "early" that was already written is dropped on a time-out.
        QCOMPARE(result.output, QByteArray());
        // At least the 0.5 s of the time-out, and less than 2 s more for ending the group; waiting
        // for the sleep would take 10 s.
        QVERIFY2(tookMs >= 500 && tookMs < 2500, qPrintable(QString::number(tookMs)));
        QVERIFY(noChildLeft());
        QFile pids(pidFile);
        QVERIFY(pids.open(QIODevice::ReadOnly));
        const QByteArray pid = pids.readAll().trimmed();
        QVERIFY(!pid.isEmpty());
        QVERIFY2(processGoneSoon(pid_t(pid.toInt())), pid.constData());
    }

    // The tool exits while a process it left behind holds its output open,
    // in its group or in a session of its own: the answer is what the tool
    // wrote, at once, and the leftover ends with the run, also when it
    // ignores the request to terminate. Each script notes the leftover's id
    // in "$1".
    void leftoversDoNotHoldTheAnswerAndEndWithIt_data() {
        QTest::addColumn<QByteArray>("script");
        // $! is the subshell's id, which exec passes on to the sleep. The sleep inherits the
        // output and so keeps it open.
        QTest::newRow("in the tool's group")
            << QByteArray("printf early\n(trap '' TERM; exec sleep 30) &\necho $! > \"$1\"\nexit 3\n");
        // setsid takes the leftover out of the tool's group, so a signal to the group misses it.
        // The loop holds the tool back until the leftover has noted its id, so the id is there
        // when the run ends.
        QTest::newRow("in a session of its own")
            << QByteArray("printf early\nsetsid sh -c 'echo $$ > \"$1\"; exec sleep 30' sh \"$1\" &\n"
                          "while [ ! -s \"$1\" ]; do sleep 0.01; done\nexit 3\n");
        QTest::newRow("in a session of its own, ignoring the request")
            << QByteArray("printf early\nsetsid sh -c 'trap \"\" TERM; echo $$ > \"$1\"; exec sleep 30' sh \"$1\" &\n"
                          "while [ ! -s \"$1\" ]; do sleep 0.01; done\nexit 3\n");
    }

    void leftoversDoNotHoldTheAnswerAndEndWithIt() {
        QFETCH(QByteArray, script);
        test::TestHome home;
        writeScript(home.path(".local/bin/kelto-leaver"), script);
        const QString pidFile = home.path("pids");

        // The limit is as long as the leftover's sleep, so a run that waited for the output to
        // close would not come back at once with status 3.
        const RunResult result = ProviderRegistry::run({"kelto-leaver", pidFile}, 30);
        const pid_t leftover = pid_t(readPid(pidFile));
        QVERIFY(leftover > 0);
        const bool gone = processGoneSoon(leftover);
        // Comes before the checks, which leave the function on failure, so a leftover does not
        // live on after a failed test.
        if (!gone)
            ::kill(leftover, SIGKILL);
        QCOMPARE(result.status, 3);
        QCOMPARE(result.output, QByteArray("early"));
        QVERIFY(gone);
        QVERIFY(noChildLeft());
    }

    // Quitting does not wait for a tool's run: its group is asked to
    // terminate, then killed, also what ignores the request, and the run
    // ends with what the tool wrote. Each script notes in "$1" the id of a
    // process that ignores the request.
    void stoppingAllEndsRunsAfterAShortGrace_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("the tool ignores the request")
            << QByteArray("printf early\ntrap '' TERM\necho $$ > \"$1\"\nexec sleep 30\n");
        // The tool's own sleep yields to the request, while the subshell's sleep in the same group
        // needs the kill.
        QTest::newRow("its leftover ignores the request")
            << QByteArray("printf early\n(trap '' TERM; exec sleep 30) &\necho $! > \"$1\"\nexec sleep 30\n");
        QTest::newRow("what left its session ignores the request")
            << QByteArray("printf early\nsetsid sh -c 'trap \"\" TERM; echo $$ > \"$1\"; exec sleep 30' sh \"$1\" &\n"
                          "exec sleep 30\n");
    }

    void stoppingAllEndsRunsAfterAShortGrace() {
        QFETCH(QByteArray, script);
        test::TestHome home;
        writeScript(home.path(".local/bin/kelto-stubborn"), script);
        const QString pidFile = home.path("pids");
        RunResult result;
        // run() blocks until the tool ends, so it goes on a thread of its own and this one can
        // call stopAll().
        std::thread run([&] { result = ProviderRegistry::run({"kelto-stubborn", pidFile}, 30); });
        // Stopping earlier could hit the script before the process to watch exists.
        QVERIFY(QTest::qWaitFor([&] { return readPid(pidFile) > 0; }));

        ChildProcess::stopAll();
        const bool gone = processGoneSoon(pid_t(readPid(pidFile)));
        // result is written by the other thread, so it is read only after the join.
        run.join();
        // Makes starts possible again for the tests that follow, once the stopped run is over.
        ChildProcess::allowStarts();
        QVERIFY(gone);
        // Which status a stopped run gets is left open; it just must not look like a time-out.
        QVERIFY2(result.status != -2, qPrintable(QString::number(result.status)));
        QCOMPARE(result.output, QByteArray("early"));
        QVERIFY(noChildLeft());
    }

    // The program may be killed in the middle of a run, with no chance to
    // stop anything: the tool goes all the same, and so does what it
    // started, also what ignores the request to terminate or left the
    // tool's session. The script notes the ids in "$1.tool", "$1.group" and
    // "$1.session".
    void killingTheProgramEndsItsRun() {
        test::TestHome home;
        writeScript(home.path(".local/bin/kelto-lasting"),
                    "echo $$ > \"$1.tool\"\n"
                    "(trap '' TERM; exec sleep 30) &\necho $! > \"$1.group\"\n"
                    "setsid sh -c 'trap \"\" TERM; echo $$ > \"$1.session\"; exec sleep 30' sh \"$1\" &\n"
                    "exec sleep 30\n");
        const QString pidFile = home.path("pids");
        // A separate program does the run, because it is killed outright and the test has to live
        // on to look.
        QProcess program;
        program.start(qEnvironmentVariable("KELTO_BINARY_DIR") + "/tests/kelto_fixture_tool_run",
                      {"kelto-lasting", pidFile});
        QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
        const QStringList notes{".tool", ".group", ".session"};
        // All three ids must be on file before the kill, or there would be a process the test
        // cannot follow.
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(notes.begin(), notes.end(),
                                             [&](const QString& note) { return readPid(pidFile + note) > 0; }),
                                 10000);

        // Sends SIGKILL, which the program cannot catch, so no cleanup code of its own runs.
        program.kill();
        QVERIFY(program.waitForFinished());
        // Survivors are gathered and killed first, so one failure names them all and none runs on.
        QStringList survivors;
        for (const QString& note : notes) {
            const pid_t pid = pid_t(readPid(pidFile + note));
            if (!processGoneSoon(pid)) {
                ::kill(pid, SIGKILL);
                survivors << note;
            }
        }
        QCOMPARE(survivors, QStringList());
    }

    // A tool that closes its output and runs on: once its reply is
    // complete it is ended after a short grace, and the run counts as done;
    // an incomplete reply waits for the exit. "{}" is complete.
    void aCompleteReplyDoesNotWaitForTheExit_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("belowMs");
        // Upper bound for a run that is ended after the grace, with 2 s to spare.
        const int ended = ProviderRegistry::replyGraceMs + 2000;
        // exec 1>&- closes the shell's output while the shell runs on, so the reader sees the end
        // of the output long before the exit. The script never gets to exit by itself, yet the run
        // reports 0.
        QTest::newRow("complete, runs on") << "echo '{}'; exec 1>&-; sleep 30" << 0 << QByteArray("{}\n") << 0 << ended;
        // The tool leaves by itself after 0.2 s, so its own status 5 counts.
        QTest::newRow("complete, exits within the grace")
            << "echo '{}'; exec 1>&-; sleep 0.2; exit 5" << 5 << QByteArray("{}\n") << 200 << ended;
        // "{" does not count as complete, so the run has to last the full 3 s to bring back status
        // 4.
        QTest::newRow("incomplete, exits later")
            << "echo '{'; exec 1>&-; sleep 3; exit 4" << 4 << QByteArray("{\n") << 3000 << 3000 + ended;
    }

    void aCompleteReplyDoesNotWaitForTheExit() {
        QFETCH(QString, script);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(int, atLeastMs);
        QFETCH(int, belowMs);
        QElapsedTimer elapsed;
        elapsed.start();
        const RunResult result = ProviderRegistry::run({"sh", "-c", script}, 60, std::nullopt,
                                                       [](const QByteArray& written) { return written == "{}\n"; });
        const qint64 tookMs = elapsed.elapsed();

        QCOMPARE(result.status, status);
        QCOMPARE(result.output, output);
        QVERIFY2(tookMs >= atLeastMs && tookMs < belowMs, qPrintable(QString::number(tookMs)));
        QVERIFY(noChildLeft());
    }

    // A tool may close its output long before it exits: the time-out bounds
    // the wait for the exit too.
    void timeOutBoundsTheExitAfterTheOutputCloses() {
        QElapsedTimer elapsed;
        elapsed.start();
        // No completeness test is passed, so even "{}" waits for the exit. The sleep of 5 s lies
        // beyond both the 1 s time-out and the 3 s bound below.
        const RunResult result = ProviderRegistry::run({"sh", "-c", "echo '{}'; exec 1>&-; sleep 5"}, 1.0);
        const qint64 tookMs = elapsed.elapsed();

        QCOMPARE(result.status, -2);
        QCOMPARE(result.output, QByteArray());
        QVERIFY2(tookMs >= 1000 && tookMs < 3000, qPrintable(QString::number(tookMs)));
        QVERIFY(noChildLeft());
    }

    // The test ignores SIGINT and SIGHUP meanwhile, as a launcher may: the
    // tool must still start with the default actions.
    void signalEndsReportTheSignalNumber_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<int>("status");
        // A tool ended by a signal reports the signal's number, 15 for SIGTERM. The sleep is
        // reached only if the signal was ignored, and the run would then report 0.
        QTest::newRow("terminate") << QByteArray("kill -TERM $$\nsleep 5\n") << SIGTERM;
        QTest::newRow("kill") << QByteArray("kill -KILL $$\nsleep 5\n") << SIGKILL;
        QTest::newRow("hang-up") << QByteArray("kill -HUP $$\nsleep 5\n") << SIGHUP;
        QTest::newRow("interrupt") << QByteArray("kill -INT $$\nsleep 5\n") << SIGINT;
        // The status does not tell exit 9 from SIGKILL, which is 9 too.
        QTest::newRow("exit with the same number") << QByteArray("exit 9\n") << 9;
    }

    void signalEndsReportTheSignalNumber() {
        QFETCH(QByteArray, script);
        QFETCH(int, status);
        test::TestHome home;
        writeScript(home.path(".local/bin/kelto-signal"), "printf before\n" + script);
        struct sigaction ignore {};
        struct sigaction previousInterrupt {};
        struct sigaction previousHangUp {};
        // Ignored signals are inherited through exec, and a shell script cannot reset those
        // ignored when it started. Unless the run restores the defaults, the HUP and INT rows
        // would go on into the sleep.
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGINT, &ignore, &previousInterrupt);
        sigaction(SIGHUP, &ignore, &previousHangUp);
        const RunResult result = ProviderRegistry::run({"kelto-signal"}, enough);
        // Put back before the checks, which leave the function on failure.
        sigaction(SIGINT, &previousInterrupt, nullptr);
        sigaction(SIGHUP, &previousHangUp, nullptr);
        QCOMPARE(result.status, status);
        QCOMPARE(result.output, QByteArray("before"));
    }

    // Each tool exits at once but leaves a process behind that runs on
    // without its output; if one run's pipe leaked into a tool started by
    // another thread, that run would wait for the leftover and time out.
    void runsFromSeveralThreadsKeepTheirOwnOutput() {
        test::TestHome home;
        // The leftover sleeps 1 s, longer than the 0.8 s limit of each run, so a run whose pipe it
        // held would end with -2.
        writeScript(home.path(".local/bin/kelto-tag"), "printf '%s' \"$1\"\nsleep 1 > /dev/null &\nexit 0\n");
        constexpr int threadCount = 4;
        constexpr int runsPerThread = 2;
        // Sized in advance, so the threads write to separate elements without a lock: thread t and
        // run r use t * 2 + r, up to 3 * 2 + 1 = 7 of the 8.
        std::vector<RunResult> results(threadCount * runsPerThread);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([t, &results] {
                for (int r = 0; r < runsPerThread; ++r)
                    results[size_t(t * runsPerThread + r)] =
                        ProviderRegistry::run({"kelto-tag", QString("tag-%1").arg(t * runsPerThread + r)}, 0.8);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        for (int i = 0; i < int(results.size()); ++i) {
            QCOMPARE(results[size_t(i)].status, 0);
            QCOMPARE(results[size_t(i)].output, QString("tag-%1").arg(i).toUtf8());
        }
        QVERIFY(noChildLeft());
    }
};

KELTO_TEST(ProviderToolsTest)
#include "ProviderToolsTest.moc"
