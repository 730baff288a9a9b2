#include "model/chat/ChatMarkup.h"

#include "core/Text.h"

#include <QStringList>

#include <map>
#include <tuple>
#include <vector>

namespace kelto::ChatMarkup {

namespace {

// ---- Blocks ---------------------------------------------------------------

constexpr qsizetype chatMarkupLanguageLength = 24;

struct Fence {
    QChar character;
    qsizetype length = 0;
    QString info;
};

// The fence a line stands for, if it is one: three or more backticks or
// tildes at its start once blanks are trimmed, and the info text after them.
std::optional<Fence> fenceOf(const QString& line) {
    const QString trimmed = Text::trimBlanks(line);
    QChar character;
    if (trimmed.startsWith(QStringLiteral("```")))
        character = u'`';
    else if (trimmed.startsWith(QStringLiteral("~~~")))
        character = u'~';
    else
        return std::nullopt;
    qsizetype length = 0;
    while (length < trimmed.size() && trimmed[length] == character)
        ++length;
    return Fence{character, length, Text::trimBlanks(trimmed.mid(length))};
}

class BlockCutter {
public:
    QList<Block> cut(const QString& text) {
        for (const QString& line : text.split(u'\n'))
            take(line);
        flush();
        return m_blocks;
    }

private:
    void take(const QString& line) {
        const std::optional<Fence> fence = fenceOf(line);
        if (!fence) {
            m_lines << line;
            return;
        }
        if (!m_open) {
            flush();
            m_open = fence;
            m_open->info = Text::graphemePrefix(fence->info, chatMarkupLanguageLength);
            return;
        }
        if (closes(*fence)) {
            flush();
            m_open.reset();
            return;
        }
        m_lines << line;
    }

    bool closes(const Fence& fence) const {
        return fence.character == m_open->character && fence.length >= m_open->length && fence.info.isEmpty();
    }

    void flush() {
        if (m_lines.isEmpty())
            return;
        Block block{int(m_blocks.size()), m_lines.join(u'\n'), std::nullopt};
        if (m_open)
            block.language = m_open->info;
        m_blocks << block;
        m_lines.clear();
    }

    QList<Block> m_blocks;
    QStringList m_lines;
    std::optional<Fence> m_open;
};

// ---- Inline runs ----------------------------------------------------------

enum ChatMarkupStyle : int {
    styleStrong = 1,
    styleEmphasis = 2,
    styleCode = 4,
    styleStrike = 8,
};

// A piece of the prose: literal text, or a run of delimiters (emphasis
// markers or a link's opening bracket) that may still turn into style.
struct Piece {
    QString text;
    int styles = 0;
    QUrl link;
    QChar delimiter;  // null for text
    int count = 0;    // delimiter characters not used up yet
    int original = 0;
    bool canOpen = false;
    bool canClose = false;
    bool active = true;        // a bracket that may still open a link
    size_t stackBottom = 0;    // a bracket's place on the delimiter stack
};

bool isAsciiPunctuation(char32_t code) {
    return code < 128 && QStringView(u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").contains(QChar(code));
}

bool isPunctuation(char32_t code) {
    return isAsciiPunctuation(code) || QChar::isPunct(code) || QChar::isSymbol(code);
}

// Only web addresses become links; anything else a message points at stays
// its text.
QUrl webLink(const QString& destination) {
    const QUrl url(destination.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

class InlineParser {
public:
    explicit InlineParser(const QString& text) : m_text(text) {}

    QList<Run> parse() {
        while (m_at < m_text.size())
            step();
        processEmphasis(0);
        return runs();
    }

private:
    void step() {
        const QChar c = m_text[m_at];
        if (c == u'`')
            codeSpan();
        else if (c == u'*' || c == u'_' || c == u'~')
            delimiterRun(c);
        else if (c == u'[')
            openBracket();
        else if (c == u']')
            closeBracket();
        else if (c == u'\\')
            escape();
        else if (c == u'<')
            autolink();
        else
            plainText();
    }

    static bool isSpecial(QChar c) {
        return c == u'`' || c == u'*' || c == u'_' || c == u'~' || c == u'[' || c == u']' || c == u'\\' ||
               c == u'<';
    }

    void addText(const QString& text, int styles = 0, const QUrl& link = {}) {
        Piece piece;
        piece.text = text;
        piece.styles = styles;
        piece.link = link;
        m_pieces.push_back(piece);
    }

    void plainText() {
        const qsizetype start = m_at;
        while (m_at < m_text.size() && !isSpecial(m_text[m_at]))
            ++m_at;
        addText(m_text.mid(start, m_at - start));
    }

    qsizetype runLength(qsizetype at, QChar c) const {
        qsizetype end = at;
        while (end < m_text.size() && m_text[end] == c)
            ++end;
        return end - at;
    }

    // A code span closes with a run of exactly as many backticks; without
    // one the backticks are text.
    void codeSpan() {
        const qsizetype length = runLength(m_at, u'`');
        const qsizetype contentStart = m_at + length;
        for (qsizetype at = contentStart; at < m_text.size();) {
            if (m_text[at] != u'`') {
                ++at;
                continue;
            }
            const qsizetype closing = runLength(at, u'`');
            if (closing == length) {
                addText(codeContent(m_text.mid(contentStart, at - contentStart)), styleCode);
                m_at = at + closing;
                return;
            }
            at += closing;
        }
        addText(QString(length, u'`'));
        m_at = contentStart;
    }

    static QString codeContent(const QString& content) {
        const bool padded = content.size() >= 2 && content.front() == u' ' && content.back() == u' ';
        if (padded && !content.trimmed().isEmpty())
            return content.mid(1, content.size() - 2);
        return content;
    }

    char32_t codeBefore(qsizetype at) const {
        if (at <= 0)
            return u'\n';
        const QChar c = m_text[at - 1];
        if (c.isLowSurrogate() && at >= 2 && m_text[at - 2].isHighSurrogate())
            return QChar::surrogateToUcs4(m_text[at - 2], c);
        return c.unicode();
    }

    char32_t codeAt(qsizetype at) const {
        if (at >= m_text.size())
            return u'\n';
        const QChar c = m_text[at];
        if (c.isHighSurrogate() && at + 1 < m_text.size() && m_text[at + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(c, m_text[at + 1]);
        return c.unicode();
    }

    // Whether a run of markers may open or close emphasis follows from what
    // stands on either side of it (the flanking rules of Markdown).
    void delimiterRun(QChar c) {
        const qsizetype length = runLength(m_at, c);
        const char32_t before = codeBefore(m_at);
        const char32_t after = codeAt(m_at + length);
        m_at += length;
        const bool spaceBefore = QChar::isSpace(before);
        const bool spaceAfter = QChar::isSpace(after);
        const bool leftFlanking = !spaceAfter && (!isPunctuation(after) || spaceBefore || isPunctuation(before));
        const bool rightFlanking = !spaceBefore && (!isPunctuation(before) || spaceAfter || isPunctuation(after));
        Piece piece;
        piece.delimiter = c;
        piece.count = piece.original = int(length);
        if (c == u'_') {
            piece.canOpen = leftFlanking && (!rightFlanking || isPunctuation(before));
            piece.canClose = rightFlanking && (!leftFlanking || isPunctuation(after));
        } else {
            piece.canOpen = leftFlanking;
            piece.canClose = rightFlanking;
        }
        // Strikethrough takes one or two tildes; longer runs are text.
        if (c == u'~' && length > 2)
            piece.canOpen = piece.canClose = false;
        m_pieces.push_back(piece);
        m_delimiters.push_back(m_pieces.size() - 1);
    }

    void escape() {
        if (m_at + 1 < m_text.size() && isAsciiPunctuation(m_text[m_at + 1].unicode())) {
            addText(QString(m_text[m_at + 1]));
            m_at += 2;
            return;
        }
        addText(QStringLiteral("\\"));
        ++m_at;
    }

    // "<http://…>" is a link to itself; anything else with an angle bracket
    // is text, HTML included.
    void autolink() {
        qsizetype close = m_at + 1;
        while (close < m_text.size() && m_text[close] != u'>' && m_text[close] != u'<' && !m_text[close].isSpace())
            ++close;
        if (close < m_text.size() && m_text[close] == u'>') {
            const QString inside = m_text.mid(m_at + 1, close - m_at - 1);
            if (const QUrl url = webLink(inside); !url.isEmpty()) {
                addText(inside, 0, url);
                m_at = close + 1;
                return;
            }
        }
        addText(QStringLiteral("<"));
        ++m_at;
    }

    void openBracket() {
        Piece piece;
        piece.text = QStringLiteral("[");
        piece.delimiter = u'[';
        piece.stackBottom = m_delimiters.size();
        m_pieces.push_back(piece);
        m_brackets.push_back(m_pieces.size() - 1);
        ++m_at;
    }

    void closeBracket() {
        ++m_at;
        if (m_brackets.empty()) {
            addText(QStringLiteral("]"));
            return;
        }
        const size_t opener = m_brackets.back();
        m_brackets.pop_back();
        std::optional<QString> destination;
        qsizetype end = m_at;
        if (m_pieces[opener].active)
            destination = linkDestination(m_at, &end);
        if (!destination) {
            addText(QStringLiteral("]"));
            return;
        }
        processEmphasis(m_pieces[opener].stackBottom);
        m_pieces[opener].text.clear();
        m_pieces[opener].delimiter = QChar();
        const QUrl link = webLink(*destination);
        for (size_t piece = opener + 1; piece < m_pieces.size(); ++piece)
            m_pieces[piece].link = link;
        // No link inside a link.
        for (const size_t outer : m_brackets)
            m_pieces[outer].active = false;
        m_at = end;
    }

    qsizetype skipBlanks(qsizetype at) const {
        while (at < m_text.size() && (m_text[at] == u' ' || m_text[at] == u'\t' || m_text[at] == u'\n'))
            ++at;
        return at;
    }

    // "(destination "title")" after a link's text; none when it is not one.
    std::optional<QString> linkDestination(qsizetype at, qsizetype* end) const {
        if (at >= m_text.size() || m_text[at] != u'(')
            return std::nullopt;
        at = skipBlanks(at + 1);
        QString destination;
        if (at < m_text.size() && m_text[at] == u'<') {
            for (++at;; ++at) {
                if (at >= m_text.size() || m_text[at] == u'<' || m_text[at] == u'\n')
                    return std::nullopt;
                if (m_text[at] == u'>')
                    break;
                destination += escapedAt(&at);
            }
            ++at;
        } else {
            int depth = 0;
            for (; at < m_text.size(); ++at) {
                const QChar c = m_text[at];
                if (c.isSpace() || c.category() == QChar::Other_Control)
                    break;
                if (c == u'(')
                    ++depth;
                else if (c == u')' && depth-- == 0)
                    break;
                destination += escapedAt(&at);
            }
            if (depth > 0)
                return std::nullopt;
        }
        const qsizetype afterDestination = at;
        at = skipBlanks(at);
        if (at < m_text.size() && at > afterDestination && QStringView(u"\"'(").contains(m_text[at])) {
            const QChar close = m_text[at] == u'(' ? u')' : m_text[at];
            for (++at;; ++at) {
                if (at >= m_text.size())
                    return std::nullopt;
                if (m_text[at] == close)
                    break;
                escapedAt(&at);
            }
            at = skipBlanks(at + 1);
        }
        if (at >= m_text.size() || m_text[at] != u')')
            return std::nullopt;
        *end = at + 1;
        return destination;
    }

    // The character at `*at`, or the punctuation a backslash escapes there
    // (then `*at` moves onto it).
    QString escapedAt(qsizetype* at) const {
        if (m_text[*at] == u'\\' && *at + 1 < m_text.size() && isAsciiPunctuation(m_text[*at + 1].unicode()))
            ++*at;
        return QString(m_text[*at]);
    }

    bool mayPair(const Piece& opener, const Piece& closer) const {
        if (opener.delimiter != closer.delimiter || !opener.canOpen)
            return false;
        if (closer.delimiter == u'~')
            return opener.count == closer.count;
        // A run that can both open and close pairs only when the lengths
        // do not add up to a multiple of three, unless both are.
        const bool bothWays = opener.canClose || closer.canOpen;
        const bool multipleOfThree = (opener.original + closer.original) % 3 == 0;
        return !(bothWays && multipleOfThree && !(opener.original % 3 == 0 && closer.original % 3 == 0));
    }

    // Pairs the emphasis markers above `bottom` on the delimiter stack, the
    // closest opener for each closer, and styles what lies between them.
    void processEmphasis(size_t bottom) {
        std::map<std::tuple<char16_t, bool, int>, size_t> openersFloor;
        size_t current = bottom;
        while (current < m_delimiters.size()) {
            Piece& closer = m_pieces[m_delimiters[current]];
            if (!closer.canClose) {
                ++current;
                continue;
            }
            const auto key = std::make_tuple(closer.delimiter.unicode(), closer.canOpen, closer.original % 3);
            const size_t floor = openersFloor.contains(key) ? openersFloor[key] : 0;
            std::optional<size_t> found;
            for (size_t at = current; at-- > bottom && m_delimiters[at] >= floor;) {
                if (mayPair(m_pieces[m_delimiters[at]], closer)) {
                    found = at;
                    break;
                }
            }
            if (!found) {
                openersFloor[key] = m_delimiters[current];
                if (closer.canOpen)
                    ++current;
                else
                    m_delimiters.erase(m_delimiters.begin() + qsizetype(current));
                continue;
            }
            current = pair(*found, current);
        }
        m_delimiters.resize(std::min(m_delimiters.size(), bottom));
    }

    // Styles the pieces between the two markers and uses up their
    // characters; returns the stack place to go on from.
    size_t pair(size_t openerAt, size_t closerAt) {
        Piece& opener = m_pieces[m_delimiters[openerAt]];
        Piece& closer = m_pieces[m_delimiters[closerAt]];
        int used = closer.count;
        int style = styleStrike;
        if (closer.delimiter != u'~') {
            used = opener.count >= 2 && closer.count >= 2 ? 2 : 1;
            style = used == 2 ? styleStrong : styleEmphasis;
        }
        for (size_t piece = m_delimiters[openerAt] + 1; piece < m_delimiters[closerAt]; ++piece)
            m_pieces[piece].styles |= style;
        opener.count -= used;
        closer.count -= used;
        const auto begin = m_delimiters.begin();
        m_delimiters.erase(begin + qsizetype(openerAt) + 1, begin + qsizetype(closerAt));
        size_t current = openerAt + 1;
        if (opener.count == 0) {
            m_delimiters.erase(m_delimiters.begin() + qsizetype(openerAt));
            --current;
        }
        if (closer.count == 0)
            m_delimiters.erase(m_delimiters.begin() + qsizetype(current));
        return current;
    }

    QList<Run> runs() const {
        QList<Run> result;
        for (const Piece& piece : m_pieces) {
            const bool marker = !piece.delimiter.isNull() && piece.delimiter != u'[';
            const QString text = marker ? QString(piece.count, piece.delimiter) : piece.text;
            if (text.isEmpty())
                continue;
            Run run{text,
                    (piece.styles & styleStrong) != 0,
                    (piece.styles & styleEmphasis) != 0,
                    (piece.styles & styleCode) != 0,
                    (piece.styles & styleStrike) != 0,
                    piece.link};
            if (!result.isEmpty()) {
                Run& last = result.last();
                const Run sameStyle{last.text, run.strong, run.emphasis, run.code, run.strikethrough, run.link};
                if (sameStyle == last) {
                    last.text += text;
                    continue;
                }
            }
            result << run;
        }
        return result;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    std::vector<Piece> m_pieces;
    std::vector<size_t> m_delimiters;  // indices of marker pieces, in order
    std::vector<size_t> m_brackets;    // indices of "[" pieces still open
};

}  // namespace

QList<Block> blocks(const QString& text) { return BlockCutter().cut(text); }

QList<Run> runs(const QString& prose) { return InlineParser(prose).parse(); }

}  // namespace kelto::ChatMarkup
