/*
 * Fills the prose, code and blob pools from one generator, in that order, and hands out views into
 * them. Because the pools share the generator, a change to a word list or to the number of draws
 * also changes the text built after it. The first call of shared() does the building; nothing
 * alters the pools afterwards, so the views stay valid. The caller's generator decides only where
 * a slice starts or which list entry is taken. The static append functions need no pool and write
 * straight to the caller's string.
 */
#include "CorpusText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace kelto {

namespace {

// The pools are built from a fixed seed: the text of a corpus depends only
// on the corpus's own seed, which picks the slices.
constexpr quint64 poolSeed = 0x6B656C746FULL;
constexpr size_t proseBytes = 3 << 20;
constexpr size_t codeBytes = 3 << 20;
constexpr size_t blobBytes = 1 << 20;

// Repeated entries raise a word's odds: "the" comes up three times as often as "of". Entries must
// hold no blank, quotation mark or backslash, because they go into JSON strings as they stand.
constexpr std::array proseWords{
    "the", "the", "the", "a", "a", "to", "to", "of", "and", "and", "in", "is", "it", "that", "for", "on", "this",
    "with", "we", "you", "I", "can", "should", "now", "then", "when", "not", "but", "so", "also", "there",
    "file", "files", "function", "test", "tests", "build", "error", "warning", "change", "changes", "branch",
    "commit", "reader", "writer", "line", "lines", "session", "folder", "path", "value", "values", "list",
    "window", "card", "round", "limit", "reset", "token", "tokens", "budget", "cache", "parser", "buffer",
    "check", "fix", "add", "remove", "rename", "update", "read", "write", "run", "look", "find", "keep",
    "let", "me", "first", "next", "last", "again", "still", "only", "every", "each", "both", "either",
    "instead", "because", "since", "while", "after", "before", "without", "inside", "outside", "around",
    "small", "large", "empty", "missing", "broken", "slow", "fast", "safe", "clean", "simple", "new", "old",
    "config", "option", "flag", "default", "module", "class", "method", "header", "source", "compile",
    "link", "crash", "leak", "race", "lock", "thread", "queue", "timer", "event", "signal", "slot", "model",
    "view", "layout", "screen", "display", "panel", "menu", "button", "label", "icon", "image", "text",
    "seems", "looks", "works", "fails", "passes", "returns", "throws", "expects", "means", "happens",
    "probably", "actually", "already", "exactly", "roughly", "mostly", "quickly", "carefully",
    "naïve", "façade", "Größe", "→", "—", "café", "über", "déjà", "½", "✓"};

constexpr std::array identifiers{
    "value", "result", "count", "index", "buffer", "reader", "line", "lines", "path", "folder", "file",
    "window", "card", "status", "limit", "budget", "tokens", "cutoff", "clock", "now", "start", "end",
    "size", "offset", "bytes", "text", "name", "label", "id", "session", "record", "entry", "item",
    "parser", "document", "object", "array", "key", "field", "state", "model", "view", "panel", "timer"};

constexpr std::array types{"auto", "int", "qint64", "double", "bool", "QString", "QByteArray",
                           "std::optional<QString>", "QList<Item>", "const Entry&", "size_t", "let", "var"};

constexpr std::array calls{"read", "write", "parse", "append", "insert", "find", "contains", "split",
                           "trimmed", "toInt", "value", "take", "reset", "update", "compute", "load",
                           "save", "open", "close", "emit", "connect", "schedule", "measure", "format"};

constexpr std::array participles{"read", "written", "parsed", "closed", "updated", "loaded", "saved", "reset",
                                 "measured", "split", "emitted", "trimmed"};

// Each entry ends in a blank, which sets it apart from the path that appendCodeLine puts after it.
constexpr std::array outputs{
    "PASS   : ", "FAIL!  : ", "ok ", "error: ", "warning: ", "note: ", "test result: ok. ", "[ RUN      ] ",
    "[       OK ] ", "Compiling ", "Finished ", "+ ", "- ", "@@ -12,7 +12,9 @@ ", "drwxr-xr-x  2 dev dev 4096 ",
    "-rw-r--r--  1 dev dev 18231 ", "M  ", "?? ", "==1234== ", "at ", "Traceback (most recent call last): "};

constexpr std::array commands{"git status --short", "git diff --stat", "git log --oneline -n 20",
                              "ls -la src", "rg -n TODO src", "make -j4", "cmake --build build -j4",
                              "ctest --output-on-failure", "npm test", "pytest -q tests", "cargo test",
                              "sed -n 1,120p src/main.cpp", "cat README.md", "grep -rn usage src",
                              "find . -name CMakeLists.txt", "python3 scripts/check.py", "go test ./...",
                              "head -n 40 CHANGELOG.md", "wc -l src/model/*.cpp", "du -sh build"};

constexpr std::array folders{"src", "src/model", "src/model/usage", "src/core", "src/ui", "src/app",
                             "tests/unit", "tests/support", "lib", "scripts", "docs", "include", "cmd"};

constexpr std::array stems{"main", "reader", "writer", "parser", "model", "view", "panel", "config", "util",
                           "session", "window", "usage", "limits", "format", "store", "client", "server"};

constexpr std::array extensions{".cpp", ".h", ".py", ".rs", ".ts", ".go", ".md", ".json", ".toml"};

// Appends 5 to 22 words and a closing mark with a blank. An escaped line break, if one follows,
// comes after that blank, so a slice may begin with the whole escape but not inside it.
void appendProseSentence(std::string& pool, CorpusRandom& random) {
    const qint64 words = random.between(5, 22);
    for (qint64 word = 0; word < words; ++word) {
        std::string_view text = random.pick(proseWords);
        // Only ASCII letters are raised; the first byte of a word such as "über" lies outside a to
        // z and stays as it is.
        if (word == 0 && text[0] >= 'a' && text[0] <= 'z') {
            pool.push_back(char(text[0] - 'a' + 'A'));
            text.remove_prefix(1);
        }
        pool.append(text);
        if (word + 1 < words)
            pool.append(random.chance(0.08) ? ", " : " ");
    }
    pool.append(random.chance(0.1) ? "? " : ". ");
    // Paragraphs and lists, with their line breaks escaped as JSON has them.
    if (random.chance(0.12))
        pool.append(random.chance(0.5) ? "\\n\\n" : "\\n- ");
}

void appendCodeLine(std::string& pool, CorpusRandom& random) {
    pool.append(size_t(4 * random.between(0, 3)), ' ');
    switch (random.between(0, 6)) {
    case 0:
        // In C++17 a chain of calls evaluates its arguments from left to right, so the picks are
        // drawn in the order written and the pool does not vary with the compiler.
        pool.append(random.pick(types)).append(" ").append(random.pick(identifiers)).append(" = ");
        pool.append(random.pick(calls)).append("(").append(random.pick(identifiers)).append(", ");
        CorpusText::appendNumber(pool, random.between(0, 4096));
        pool.append(");");
        break;
    case 1:
        pool.append("if (").append(random.pick(identifiers)).append(".").append(random.pick(calls));
        pool.append("() > ").append(random.pick(identifiers)).append(") {");
        break;
    case 2:
        pool.append("return ").append(random.pick(identifiers)).append(";");
        break;
    case 3:
        // The pool receives a backslash before each quotation mark, since slices are pasted into
        // JSON strings without further escaping.
        pool.append("#include \\\"").append(random.pick(folders)).append("/").append(random.pick(stems));
        pool.append(".h\\\"");
        break;
    case 4:
        pool.append(random.pick(outputs)).append(random.pick(folders)).append("/").append(random.pick(stems));
        pool.append(random.pick(extensions)).append(":");
        CorpusText::appendNumber(pool, random.between(1, 900));
        pool.append(" ").append(random.pick(identifiers)).append(" ").append(random.pick(calls));
        break;
    case 5:
        pool.append("// ").append(random.pick(calls)).append(" the ").append(random.pick(identifiers));
        pool.append(" before the ").append(random.pick(identifiers)).append(" is ").append(random.pick(participles));
        break;
    default:
        pool.append(random.pick(identifiers)).append(".").append(random.pick(calls)).append("(\\\"");
        pool.append(random.pick(identifiers)).append("\\\");");
        break;
    }
    // A blank before each line break, so that slices may end at any line.
    pool.append(" \\n");
}

void buildBlob(std::string& pool, CorpusRandom& random) {
    static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    pool.reserve(blobBytes);
    while (pool.size() < blobBytes) {
        // One draw gives ten characters of 6 bits each; the top four bits go unused. The pool
        // therefore ends at 1,048,580 characters, the first multiple of ten that reaches 1 << 20.
        quint64 bits = random.next();
        for (int i = 0; i < 10; ++i, bits >>= 6)
            pool.push_back(alphabet[bits & 63]);
    }
}

// Joins folder, stem and extension, with an identifier added in four of ten cases, as in
// src/model/reader_count.h. The same path may occur more than once.
std::vector<std::string> buildPaths(CorpusRandom& random) {
    std::vector<std::string> paths;
    for (int i = 0; i < 200; ++i) {
        std::string path = random.pick(folders);
        path.append("/").append(random.pick(stems));
        if (random.chance(0.4))
            path.append("_").append(random.pick(identifiers));
        path.append(random.pick(extensions));
        paths.push_back(std::move(path));
    }
    return paths;
}

// Built on the first call and kept until the program ends, so views of its strings stay valid. Its
// own seed keeps the list independent of how many numbers the pools draw.
const std::vector<std::string>& relativePaths() {
    static const std::vector<std::string> paths = [] {
        CorpusRandom random(poolSeed + 3);
        return buildPaths(random);
    }();
    return paths;
}

}  // namespace

const CorpusText& CorpusText::shared() {
    static const CorpusText text;
    return text;
}

CorpusText::CorpusText() {
    CorpusRandom random(poolSeed);
    // The loop stops only after passing the limit. A sentence has at most 22 words of at most 9
    // bytes, so the overshoot fits into the spare 512 bytes.
    m_prose.reserve(proseBytes + 512);
    while (m_prose.size() < proseBytes)
        appendProseSentence(m_prose, random);
    m_code.reserve(codeBytes + 512);
    while (m_code.size() < codeBytes)
        appendCodeLine(m_code, random);
    buildBlob(m_blob, random);
    // Builds the path list now, so that the first relativePath() call does not bear the cost.
    relativePaths();
}

// Moves both ends to blanks. In the pool "we can fix it now " a request for 5 bytes at offset 1
// finds the blank at 2 and starts at 3; the end, 8, falls back to the blank at 6, which gives
// "can". With 2 bytes the last blank lies before the start, so the slice runs on to the next one
// and is again "can", longer than asked.
std::string_view CorpusText::slice(const std::string& pool, CorpusRandom& random, qint64 bytes) {
    // At most half the pool, which also keeps the divisor in the next line above zero.
    const size_t length = size_t(std::clamp<qint64>(bytes, 1, qint64(pool.size() / 2)));
    size_t start = pool.find(' ', size_t(random.next() % (pool.size() - length)));
    start = start == std::string::npos ? 0 : start + 1;
    size_t end = std::min(pool.size(), start + length);
    if (end < pool.size()) {
        const size_t blank = pool.rfind(' ', end);
        end = blank != std::string::npos && blank > start ? blank : std::min(pool.size(), pool.find(' ', start));
    }
    return std::string_view(pool).substr(start, end - start);
}

std::string_view CorpusText::prose(CorpusRandom& random, qint64 bytes) const { return slice(m_prose, random, bytes); }

std::string_view CorpusText::code(CorpusRandom& random, qint64 bytes) const { return slice(m_code, random, bytes); }

std::string_view CorpusText::blob(CorpusRandom& random, qint64 bytes) const {
    // A request beyond the pool's size gets the whole pool, and one below 1 gets a single
    // character. The + 1 below allows a slice that ends at the last character and avoids a
    // division by zero when the whole pool is taken.
    const size_t length = size_t(std::clamp<qint64>(bytes, 1, qint64(m_blob.size())));
    return std::string_view(m_blob).substr(size_t(random.next() % (m_blob.size() - length + 1)), length);
}

// Draws from the word list and not from the prose pool, whose punctuation and escaped breaks a
// title must not have. A count of 0 gives an empty string.
std::string CorpusText::words(CorpusRandom& random, int count) const {
    std::string text;
    for (int word = 0; word < count; ++word) {
        if (word > 0)
            text.push_back(' ');
        text.append(random.pick(proseWords));
    }
    return text;
}

std::string_view CorpusText::command(CorpusRandom& random) const { return random.pick(commands); }

std::string_view CorpusText::relativePath(CorpusRandom& random) const { return random.pick(relativePaths()); }

// Copies the stretches between special characters whole. The four characters a\"b become the six
// characters a\\\"b. Raw control characters pass through unchanged, so line breaks must already be
// escaped in the input.
void CorpusText::appendEscapedAgain(std::string& out, std::string_view text) {
    size_t plain = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' && text[i] != '"')
            continue;
        out.append(text.substr(plain, i - plain));
        out.append(text[i] == '\\' ? "\\\\" : "\\\"");
        plain = i + 1;
    }
    out.append(text.substr(plain));
}

void CorpusText::appendIsoTime(std::string& out, qint64 msSinceEpoch) {
    // Rounds down for times before 1970 too: -1 ms gives day -1 and 86399999 ms of that day, hence
    // 1969-12-31T23:59:59.999Z. Plain division would give day 0 and a negative time.
    const qint64 days = msSinceEpoch >= 0 ? msSinceEpoch / 86400000 : (msSinceEpoch - 86399999) / 86400000;
    const qint64 msOfDay = msSinceEpoch - days * 86400000;
    // Days to a civil date (proleptic Gregorian calendar).
    const qint64 shifted = days + 719468;
    // Years are counted from 1 March, which puts the leap day last, in eras of 400 years or 146097
    // days. Day 0 shifts to 719468: era 4, day 135080 of the era, year 369 of the era, day 306 of
    // the year.
    const qint64 era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    const qint64 dayOfEra = shifted - era * 146097;
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Month 0 is March, so 10 and 11 are January and February of the next calendar year. Day 306
    // gives month index 10 and day 1, hence January, and 369 + 1600 + 1 makes 1970.
    const qint64 monthIndex = (5 * dayOfYear + 2) / 153;
    const qint64 day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const qint64 month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const qint64 year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);

    char text[24];
    // Fills exactly `width` places from the right, with leading zeros: 3 in two places becomes 03.
    // Higher digits are dropped, so the year must lie between 0 and 9999.
    const auto put = [&text](int at, qint64 value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    put(0, year, 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, msOfDay / 3600000, 2);
    text[13] = ':';
    put(14, msOfDay / 60000 % 60, 2);
    text[16] = ':';
    put(17, msOfDay / 1000 % 60, 2);
    text[19] = '.';
    put(20, msOfDay % 1000, 3);
    text[23] = 'Z';
    out.append(text, sizeof text);
}

void CorpusText::appendNumber(std::string& out, qint64 value) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room.
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    Q_UNUSED(error);
    out.append(text, size_t(end - text));
}

void CorpusText::appendDecimal(std::string& out, double value) {
    value = std::max(0.0, value);
    // Rounds before splitting, so that a carry reaches the whole part: 9.96 becomes 100 tenths and
    // is written as 10.0.
    const qint64 tenths = std::llround(value * 10);
    appendNumber(out, tenths / 10);
    out.push_back('.');
    out.push_back(char('0' + std::abs(tenths % 10)));
}

}  // namespace kelto
