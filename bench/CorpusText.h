#pragma once

#include "CorpusRandom.h"

#include <QtGlobal>

#include <string>
#include <string_view>

namespace kelto {

// The text that fills generated session files: prose as people and agents
// write it, program text and command output, and opaque blobs. Each kind is
// one large pool built once; a stretch of text is a slice of a pool, so filling
// gigabytes costs little more than copying. Every slice is safe inside a
// JSON string as it stands: the pools hold their line breaks and quotation
// marks already escaped, and slices start and end at blanks, so no escape and
// no multi-byte character is ever cut in two.
class CorpusText {
public:
    static const CorpusText& shared();

    // About `bytes` bytes of prose (at least one word).
    std::string_view prose(CorpusRandom& random, qint64 bytes) const;
    // About `bytes` bytes of escaped program text or command output.
    std::string_view code(CorpusRandom& random, qint64 bytes) const;
    // Exactly `bytes` characters of base64 text (opaque, encrypted content).
    std::string_view blob(CorpusRandom& random, qint64 bytes) const;
    // `count` words of prose joined by blanks, without escapes: a title.
    std::string words(CorpusRandom& random, int count) const;
    // A short shell command line without quotation marks or backslashes.
    std::string_view command(CorpusRandom& random) const;
    // A file path below a working folder, relative, without quotation marks.
    std::string_view relativePath(CorpusRandom& random) const;

    // Appends `text` escaped once more for a JSON string, as the text of a
    // JSON document that is itself held in a JSON string.
    static void appendEscapedAgain(std::string& out, std::string_view text);
    // Appends the internet date and time of `msSinceEpoch` in UTC with
    // milliseconds: 2025-01-31T12:34:56.789Z.
    static void appendIsoTime(std::string& out, qint64 msSinceEpoch);
    static void appendNumber(std::string& out, qint64 value);
    // A number of at least 0 with one decimal (12.5), as rates are written.
    static void appendDecimal(std::string& out, double value);

private:
    CorpusText();
    static std::string_view slice(const std::string& pool, CorpusRandom& random, qint64 bytes);

    std::string m_prose;
    std::string m_code;
    std::string m_blob;
};

}  // namespace kelto
