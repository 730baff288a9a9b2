#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace kelto {

// Writes whole files so that a reader sees either the old or the new content,
// never a part: the bytes go to a temporary file beside the target, which
// then replaces it. The file carries the given permissions from its first
// byte on, whatever the umask or an earlier file's mode.
class AtomicFile {
public:
    enum class Folders {
        MustExist,  // a missing parent folder is a failure
        Create,     // missing parent folders are made with mode 0700
    };

    struct Result {
        bool ok = false;
        QString error;        // why the write failed; empty on success
        int errorNumber = 0;  // the system's error number of the failure, when it gave one (ENOSPC: the disk is full)
        explicit operator bool() const { return ok; }
    };

    static constexpr QFileDevice::Permissions ownerReadWrite() {
        return QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    }

    // Replaces the file at `path` with `content`. On failure the previous
    // file, if any, is left as it was.
    static Result write(const QString& path, const QByteArray& content,
                        QFileDevice::Permissions permissions = ownerReadWrite(),
                        Folders folders = Folders::MustExist);
};

}  // namespace kelto
