#pragma once

#include <QString>

#include <optional>

namespace kelto {

// The file into which Codex writes its last message ("-o"): a new,
// unpredictable name "kelto-codex-<UUID>.txt" in the program's private
// runtime folder, made exclusively before the run so nobody can plant a
// file or a link under that name, read back with a size cap and removed
// when the object goes, whatever the run's outcome.
class AgentReplyFile {
public:
    // The largest part of the file that is read.
    static constexpr qint64 readLimit = 4 * 1024 * 1024;

    // Makes the empty file; isValid() is false when it could not be made.
    AgentReplyFile();
    ~AgentReplyFile();
    AgentReplyFile(const AgentReplyFile&) = delete;
    AgentReplyFile& operator=(const AgentReplyFile&) = delete;

    bool isValid() const { return m_path.has_value(); }
    // The file's path; empty when it could not be made.
    QString path() const { return m_path.value_or(QString()); }

    // At most the first readLimit bytes, as UTF-8 text (invalid sequences
    // replaced), trimmed of blanks and line breaks; none when the file cannot
    // be read or is no longer a regular file.
    std::optional<QString> text() const;

private:
    std::optional<QString> m_path;
};

}  // namespace kelto
