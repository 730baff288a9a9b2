/*
 * Puts a bash script into the home folder's .local/bin and exchanges plain files with it through a
 * temporary state folder. The setters rewrite the answer files, which a run reads when it needs
 * them, so answers can change without touching the script. In the other direction a run leaves
 * numbered record files under calls/, which calls() turns back into structures. The script reads
 * the output, exit-code, delay and append files without checking that they exist, so the
 * constructor writes these before it writes the script.
 */
#include "support/FakeTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <sys/stat.h>

namespace kelto::test {

namespace {

// Makes the text one literal shell word. A single quote can't stand inside single quotes, so each
// one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
QByteArray shellQuoted(const QString& text) {
    QByteArray quoted = text.toLocal8Bit();
    quoted.replace('\'', "'\\''");
    return "'" + quoted + "'";
}

// Bash builtins only, apart from cat for the output and the files it writes:
// the wait is a read with a time-out on a FIFO nobody writes to, not a child
// `sleep` that could outlive a stopped script. A call claims its number by creating <n>.args exclusively
// (noclobber), so runs in parallel never share a record; <n>.cwd is written
// last and marks the record complete. The environment and the standard
// input are read by short children before the wait.
QByteArray script(const QString& stateFolder) {
    // A run that finds no calls folder exits with 126 instead of recording. Without arguments
    // printf is skipped, because it would still print one NUL and the call would read back as
    // having one empty argument. The FIFO is opened with <>, for reading and writing at once, as
    // opening it for reading alone would block before the time-out started to count.
    return "#!/bin/bash\n"
           "state=" + shellQuoted(stateFolder) + "\n"
           "[ -d \"$state/calls\" ] || exit 126\n"
           "set -C\n"
           "n=1\n"
           "until { : > \"$state/calls/$n.args\"; } 2>/dev/null; do\n"
           "  n=$((n + 1))\n"
           "  [ \"$n\" -lt 100000 ] || exit 126\n"
           "done\n"
           "set +C\n"
           "[ $# -eq 0 ] || printf '%s\\0' \"$@\" >| \"$state/calls/$n.args\"\n"
           "/usr/bin/env -0 >| \"$state/calls/$n.env\"\n"
           "/bin/readlink /proc/self/fd/0 >| \"$state/calls/$n.stdin\"\n"
           "pwd -P >| \"$state/calls/$n.cwd\"\n"
           "read -r delay < \"$state/delay\"\n"
           "if [ \"$delay\" != 0 ]; then read -r -t \"$delay\" <> \"$state/never\" || true; fi\n"
           "if [ -f \"$state/file-option\" ]; then\n"
           "  IFS= read -r option < \"$state/file-option\"\n"
           "  take=\n"
           "  for a in \"$@\"; do\n"
           "    if [ -n \"$take\" ]; then /bin/cat \"$state/file-content\" >| \"$a\"; break; fi\n"
           "    [ \"$a\" = -- ] && break\n"
           "    [ \"$a\" = \"$option\" ] && take=1\n"
           "  done\n"
           "fi\n"
           "IFS= read -r appended < \"$state/append-path\"\n"
           "[ -z \"$appended\" ] || /bin/cat \"$state/append-content\" >> \"$appended\"\n"
           "/bin/cat \"$state/stdout\"\n"
           "/bin/cat \"$state/stderr\" >&2\n"
           "read -r code < \"$state/exit-code\"\n"
           "exit \"$code\"\n";
}

// A file that can't be opened reads as empty, which callers can't tell from an empty file.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each NUL ends an entry, so "a", NUL, NUL gives "a" and an empty string, and empty data gives no
// entries. Bytes after the last NUL are dropped.
QStringList splitNulTerminated(const QByteArray& data) {
    QStringList arguments;
    qsizetype start = 0;
    for (qsizetype end = data.indexOf('\0'); end >= 0; end = data.indexOf('\0', start)) {
        arguments << QString::fromLocal8Bit(data.mid(start, end - start));
        start = end + 1;
    }
    return arguments;
}

}  // namespace

FakeTool::FakeTool(const QString& name) : m_state(QDir::tempPath() + "/kelto-tool-XXXXXX") {
    // The name is appended to the folder path as it is, so a slash or a dot entry would lead to
    // another place than a file in that folder.
    if (name.isEmpty() || name.contains('/') || name == "." || name == "..")
        qFatal("FakeTool: not a program name: %s", qPrintable(name));
    const QString folder = QDir::homePath() + "/.local/bin";
    m_path = folder + "/" + name;
    if (!m_state.isValid() || !QDir().mkpath(folder) || !QDir().mkpath(m_state.filePath("calls")) ||
        mkfifo(QFile::encodeName(m_state.filePath("never")).constData(), 0600) != 0)
        qFatal("FakeTool: cannot prepare %s", qPrintable(m_path));
    // An untouched tool prints nothing, exits with 0 at once and appends to no file. Only
    // file-option has no default, since the script tests whether it exists.
    setStdout({});
    setStderr({});
    setExitCode(0);
    setDelayMs(0);
    setAppendedFile({}, {});

    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(script(m_state.path())) < 0)
        qFatal("FakeTool: cannot write %s", qPrintable(m_path));
    // Closing writes out what is still buffered, and Linux refuses to execute a file that is open
    // for writing.
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Only the script needs removing by hand; the state folder goes with its QTemporaryDir member.
FakeTool::~FakeTool() { QFile::remove(m_path); }

QString FakeTool::path() const { return m_path; }

void FakeTool::setStdout(const QByteArray& output) { writeState("stdout", output); }

void FakeTool::setStderr(const QByteArray& output) { writeState("stderr", output); }

// An exit status has eight bits, so the code is reduced here: 256 is stored as 0 and -1 as 255.
void FakeTool::setExitCode(int code) { writeState("exit-code", QByteArray::number(code & 0xff) + "\n"); }

// The script takes seconds, so 250 is stored as "0.250". Zero and negative values are stored as a
// bare "0", the exact text the script compares with to skip the wait.
void FakeTool::setDelayMs(int milliseconds) {
    writeState("delay", milliseconds <= 0 ? QByteArray("0\n")
                                          : QByteArray::number(milliseconds / 1000.0, 'f', 3) + "\n");
}

// The content goes first because the script acts on it as soon as file-option exists.
void FakeTool::setFileForOption(const QString& option, const QByteArray& content) {
    writeState("file-content", content);
    writeState("file-option", option.toLocal8Bit() + "\n");
}

void FakeTool::setAppendedFile(const QString& path, const QByteArray& content) {
    writeState("append-path", path.toLocal8Bit() + "\n");
    writeState("append-content", content);
}

// Lists the .cwd files rather than the .args files, so a run that has claimed its number but not
// finished recording doesn't appear half filled.
QList<FakeTool::Call> FakeTool::calls() const {
    QList<std::pair<int, Call>> numbered;
    const QDir folder(m_state.filePath("calls"));
    for (const QString& entry : folder.entryList({"*.cwd"}, QDir::Files)) {
        // Drops the four characters of ".cwd", so "12.cwd" gives "12", the stem shared by the
        // other records of that call.
        const QString number = entry.chopped(4);
        Call call;
        call.arguments = splitNulTerminated(readAll(folder.filePath(number + ".args")));
        QByteArray workingDirectory = readAll(folder.filePath(entry));
        if (workingDirectory.endsWith('\n'))
            workingDirectory.chop(1);
        call.workingDirectory = QString::fromLocal8Bit(workingDirectory);
        call.environment = splitNulTerminated(readAll(folder.filePath(number + ".env")));
        call.standardInput = QString::fromLocal8Bit(readAll(folder.filePath(number + ".stdin"))).trimmed();
        numbered.append({number.toInt(), call});
    }
    // The folder listing is sorted as text, which puts 10 before 2; comparing the numbers restores
    // the order in which they were claimed.
    std::sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Call> calls;
    for (const auto& [number, call] : numbered)
        calls << call;
    return calls;
}

// Both paths are made canonical before comparing, so a home folder reached through a symbolic link
// still matches.
int FakeTool::runsUnderWay() const {
    // The kernel runs the script as "/bin/bash <script> <arguments>".
    const QString script = QFileInfo(m_path).canonicalFilePath();
    int runs = 0;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isProcess = false;
        entry.toInt(&isProcess);
        if (!isProcess)
            continue;
        const QString cmdline = QStringLiteral("/proc/") + entry + QStringLiteral("/cmdline");
        // A process that ended since the listing reads as empty and splits into a single empty
        // entry, which the size check below passes over.
        const QList<QByteArray> arguments = readAll(cmdline).split('\0');
        if (arguments.size() > 1 && QFileInfo(QFile::decodeName(arguments.at(1))).canonicalFilePath() == script)
            ++runs;
    }
    return runs;
}

// A partial write is as fatal as a failed open, so a test never goes on with a truncated answer.
void FakeTool::writeState(const QString& file, const QByteArray& content) const {
    QFile state(m_state.filePath(file));
    if (!state.open(QIODevice::WriteOnly | QIODevice::Truncate) || state.write(content) != content.size())
        qFatal("FakeTool: cannot write %s", qPrintable(state.fileName()));
}

}  // namespace kelto::test
