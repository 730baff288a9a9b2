#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace kelto {

// The processes in /proc, read through one open handle of the folder. Every
// read is small and fails quietly (an empty answer) when the process ended
// in between or belongs to someone else. Safe to use from any thread; one
// object per thread.
class LinuxProcessTable {
public:
    LinuxProcessTable();
    ~LinuxProcessTable();
    LinuxProcessTable(const LinuxProcessTable&) = delete;
    LinuxProcessTable& operator=(const LinuxProcessTable&) = delete;

    // False when /proc could not be opened; every read then answers empty.
    bool isOpen() const { return m_fd >= 0; }

    // The ids of the processes there are now, in the folder's order.
    QList<qint32> processIds() const;
    // Whether the process belongs to the user running this program.
    bool isOwn(qint32 pid) const;
    // The first 4 KiB of one of the process's files ("stat", "cmdline").
    QByteArray readFile(qint32 pid, const char* entry) const;
    // Where one of the process's links ("exe", "cwd", "fd/0") points; the
    // kernel's " (deleted)" mark of a file or folder removed since (a program
    // updated while it runs) is left off.
    QString link(qint32 pid, const char* entry) const;

    static QString fileName(const QString& path) { return path.mid(path.lastIndexOf(u'/') + 1); }

private:
    int m_fd = -1;
};

}  // namespace kelto
