#include "model/chat/CodexReplyFile.h"

#include "core/AppPaths.h"
#include "core/BoundedRead.h"
#include "core/Text.h"

#include <QFile>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

namespace kelto {

namespace {

// The length of the UTF-8 sequence that `lead` begins (1 for a byte that
// begins none, so a stray byte is kept and later replaced).
int sequenceLength(unsigned char lead) {
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// `bytes` without a character cut off at its end.
QByteArray wholeCharacters(QByteArray bytes) {
    qsizetype start = bytes.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(bytes.at(start)) & 0xC0) == 0x80)
        --start;
    if (start >= 0 && start + sequenceLength(static_cast<unsigned char>(bytes.at(start))) > bytes.size())
        bytes.truncate(start);
    return bytes;
}

// The file's bytes up to `limit`, or none when it cannot be opened as a
// regular file.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit) {
    QFile file;
    if (BoundedRead::open(file, path, BoundedRead::Links::Refuse) != BoundedRead::Failure::None)
        return std::nullopt;
    return BoundedRead::atMost(file, limit + 1);
}

}  // namespace

std::unique_ptr<CodexReplyFile> CodexReplyFile::create() {
    const std::optional<QString> folder = AppPaths::runtimeFolder();
    if (!folder)
        return nullptr;
    const QString name = QStringLiteral("kelto-codex-%1.txt")
                             .arg(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    const QString path = *folder + u'/' + name;
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return nullptr;
    ::close(descriptor);
    return std::unique_ptr<CodexReplyFile>(new CodexReplyFile(path));
}

CodexReplyFile::CodexReplyFile(QString path) : m_path(std::move(path)) {}

CodexReplyFile::~CodexReplyFile() { ::unlink(QFile::encodeName(m_path).constData()); }

QString CodexReplyFile::reply() const {
    std::optional<QByteArray> bytes = readRegularFile(m_path, sizeLimit);
    if (!bytes)
        return {};
    if (bytes->size() > sizeLimit)
        bytes = wholeCharacters(bytes->left(sizeLimit));
    return Text::trimBlanksAndNewlines(QString::fromUtf8(*bytes));
}

}  // namespace kelto
