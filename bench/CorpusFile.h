#pragma once

#include <QString>

#include <string>

namespace kelto {

// One file of a generated corpus, written through a large buffer: the
// writers append whole lines to `out()` and call `lineDone()`, which hands
// the buffer to the file system once it is full. `finish` writes the rest,
// sets the modification time and closes the file. Any failure is kept and
// the file reports it in `error()`.
class CorpusFile {
public:
    CorpusFile(const QString& path, int mode = 0644);
    ~CorpusFile();
    CorpusFile(const CorpusFile&) = delete;
    CorpusFile& operator=(const CorpusFile&) = delete;

    std::string& out() { return m_buffer; }
    void lineDone();
    // Bytes written so far, the buffered ones included.
    qint64 size() const { return m_written + qint64(m_buffer.size()); }

    bool finish(qint64 modifiedMsSinceEpoch);
    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    bool flush();
    void fail(const char* what);

    QString m_path;
    int m_descriptor = -1;
    std::string m_buffer;
    qint64 m_written = 0;
    QString m_error;
};

}  // namespace kelto
