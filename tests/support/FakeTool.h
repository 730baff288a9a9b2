#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace kelto::test {

// A stand-in for a command-line program: an executable script at
// $HOME/.local/bin/<name> (HOME as it is when the FakeTool is made, normally a
// TestHome). Each run records its arguments, working folder, environment and
// what its standard input is, waits if told to, writes the canned file if
// one is set, prints the canned output and exits with the set code. Answers
// can be changed between runs; the script is removed on destruction.
//
// While waiting the script runs no child process, so stopping it leaves
// nothing behind.
class FakeTool {
public:
    struct Call {
        QStringList arguments;
        QString workingDirectory;
        QStringList environment;  // "NAME=value" entries
        QString standardInput;    // what descriptor 0 was, e.g. "/dev/null"
    };

    explicit FakeTool(const QString& name);
    ~FakeTool();
    FakeTool(const FakeTool&) = delete;
    FakeTool& operator=(const FakeTool&) = delete;

    QString path() const;

    void setStdout(const QByteArray& output);
    void setStderr(const QByteArray& output);
    void setExitCode(int code);
    // Waits this long after recording the call, before printing.
    void setDelayMs(int milliseconds);
    // After the wait, writes `content` into the file named by the argument
    // that follows `option` (looked for before a "--"), as a tool with an
    // output-file option does; nothing when the option is not given.
    void setFileForOption(const QString& option, const QByteArray& content);
    // After the wait, appends `content` to the file at `path` (made when
    // missing), as a tool that writes into its own records; an empty path
    // writes nothing.
    void setAppendedFile(const QString& path, const QByteArray& content);

    // Every recorded call, oldest first (runs still recording are left out).
    QList<Call> calls() const;
    // How many runs are under way now: processes running the script, as
    // /proc shows them. A run that has ended has recorded its call, so with
    // calls() read after this, no run started before is missed.
    int runsUnderWay() const;

private:
    void writeState(const QString& file, const QByteArray& content) const;

    QString m_path;
    QTemporaryDir m_state;
};

}  // namespace kelto::test
