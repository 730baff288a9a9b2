#pragma once

#include <QString>

#include <memory>

namespace kelto {

// The file into which Codex writes its final message ("-o"): made empty and
// exclusively, with a new random name "kelto-codex-<UUID>.txt", in the
// program's private runtime folder, where nobody else can plant or read a
// file; removed when this object goes, whatever the turn's outcome.
class CodexReplyFile {
public:
    // A reply is text for the chat; anything larger is cut here.
    static constexpr qint64 sizeLimit = qint64(4) * 1024 * 1024;

    // Null when the private folder or the file cannot be made.
    static std::unique_ptr<CodexReplyFile> create();

    ~CodexReplyFile();
    CodexReplyFile(const CodexReplyFile&) = delete;
    CodexReplyFile& operator=(const CodexReplyFile&) = delete;

    QString path() const { return m_path; }

    // What Codex wrote, read as UTF-8 and trimmed of spaces and line breaks;
    // empty when it is missing, unreadable or not a regular file. Only the
    // first sizeLimit bytes count, cut back to a whole character.
    QString reply() const;

private:
    explicit CodexReplyFile(QString path);

    QString m_path;
};

}  // namespace kelto
