/*
 * Gathers lines in memory and passes them to a file descriptor in large blocks, so that many small
 * lines cost few system calls. The descriptor also carries the state: a failure closes it and sets
 * it to -1, and from then on a flush drops its data and reports false. Only the first failure's
 * text is kept.
 */
#include "CorpusFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kelto {

namespace {
constexpr size_t bufferBytes = 8 << 20;
}

CorpusFile::CorpusFile(const QString& path, int mode) : m_path(path) {
    m_descriptor = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (m_descriptor < 0)
        fail("cannot create");
    // A line of up to a megabyte can cross the limit without making the buffer grow.
    m_buffer.reserve(bufferBytes + (1 << 20));
}

CorpusFile::~CorpusFile() {
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

void CorpusFile::lineDone() {
    if (m_buffer.size() >= bufferBytes)
        flush();
}

bool CorpusFile::flush() {
    const char* data = m_buffer.data();
    size_t left = m_buffer.size();
    while (left > 0 && m_descriptor >= 0) {
        const ssize_t written = ::write(m_descriptor, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            fail("cannot write");
            break;
        }
        data += written;
        left -= size_t(written);
        m_written += written;
    }
    m_buffer.clear();
    return m_descriptor >= 0;
}

bool CorpusFile::finish(qint64 modifiedMsSinceEpoch) {
    if (!flush())
        return false;
    // Set after the last write, which would itself move the modification time.
    timespec times[2];
    times[0].tv_sec = time_t(modifiedMsSinceEpoch / 1000);
    times[0].tv_nsec = long(modifiedMsSinceEpoch % 1000) * 1000000;
    times[1] = times[0];
    if (::futimens(m_descriptor, times) != 0) {
        fail("cannot set the modification time of");
        return false;
    }
    // Given up before closing, so that neither fail() nor the destructor closes it again.
    const int descriptor = m_descriptor;
    m_descriptor = -1;
    if (::close(descriptor) != 0) {
        fail("cannot close");
        return false;
    }
    return true;
}

void CorpusFile::fail(const char* what) {
    // errno is read before the close below can overwrite it.
    if (m_error.isEmpty())
        m_error = QStringLiteral("%1 %2: %3")
                      .arg(QString::fromUtf8(what), m_path, QString::fromLocal8Bit(std::strerror(errno)));
    if (m_descriptor >= 0)
        ::close(m_descriptor);
    m_descriptor = -1;
}

}  // namespace kelto
