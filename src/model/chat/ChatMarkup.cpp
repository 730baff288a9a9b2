#include "model/chat/ChatMarkup.h"

#include "core/Text.h"

#include <QStringList>

#include <array>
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
//
// The reader makes one pass over the text and never scans the same stretch
// twice for the same question, so its time grows with the text's length,
// whatever the text holds: what a forward search learns (where the next
// backtick runs stand, where a link's destination would end) is kept, and
// styles are recorded as spans and laid on the pieces once at the end.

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
    int styles = 0;   // code only; the others come from the spans
    QChar delimiter;  // null for text
    int count = 0;    // delimiter characters not used up yet
    int original = 0;
    bool canOpen = false;
    bool canClose = false;
    // Neighbours on the list of emphasis markers still in play (indices
    // of pieces, -1 for none).
    qsizetype previous = -1;
    qsizetype next = -1;
    // A bracket: the last marker on the list when it was read.
    qsizetype stackBottom = -1;
};

// Pieces [first, end) take a style or a link.
struct StyleSpan {
    qsizetype first = 0;
    qsizetype end = 0;
    int style = 0;
};
struct LinkSpan {
    qsizetype first = 0;
    qsizetype end = 0;
    QUrl link;
};

bool isAsciiPunctuation(char32_t code) {
    return code < 128 && QStringView(u"!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~").contains(QChar(code));
}

bool isPunctuation(char32_t code) {
    return isAsciiPunctuation(code) || QChar::isPunct(code) || QChar::isSymbol(code);
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// Only web addresses become links; anything else a message points at stays
// its text.
QUrl webLink(const QString& destination) {
    const QUrl url(destination.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http" && scheme != u"https") || url.host().isEmpty())
        return {};
    return url;
}

// Where the parts of a link's tail, "(destination "title")", would end when
// they started at a given place, for every place of the text at once. Many
// brackets in a line without blanks would otherwise each search to its end.
// Built in a few passes over the text the first time a link is tried.
class LinkTails {
public:
    explicit LinkTails(const QString& text) : m_size(int(text.size())) {
        const int n = m_size;
        std::vector<char> escaped(size_t(n) + 1, 0);
        for (int at = 0; at + 1 < n; ++at) {
            if (!escaped[size_t(at)] && text[at] == u'\\' && isAsciiPunctuation(text[at + 1].unicode()))
                escaped[size_t(at) + 1] = 1;
        }
        m_nextStop.assign(size_t(n) + 1, n);
        m_nextNonBlank.assign(size_t(n) + 1, n);
        for (const char16_t close : {u'"', u'\'', u')'})
            m_nextClose[closeIndex(close)].assign(size_t(n) + 1, n);
        for (int at = n - 1; at >= 0; --at) {
            const QChar c = text[at];
            const size_t i = size_t(at);
            m_nextStop[i] = c.isSpace() || c.category() == QChar::Other_Control ? at : m_nextStop[i + 1];
            m_nextNonBlank[i] = isBlank(c) ? m_nextNonBlank[i + 1] : at;
            for (const char16_t close : {u'"', u'\'', u')'}) {
                auto& next = m_nextClose[closeIndex(close)];
                next[i] = c == close && !escaped[i] ? at : next[i + 1];
            }
        }
        // The depth of unescaped parentheses before each place, and for each
        // place the first later one where the depth falls below it: there a
        // destination begun at that place meets its closing parenthesis.
        std::vector<int> depth(size_t(n) + 1, 0);
        for (int at = 0; at < n; ++at) {
            const QChar c = text[at];
            const int step = escaped[size_t(at)] ? 0 : c == u'(' ? 1 : c == u')' ? -1 : 0;
            depth[size_t(at) + 1] = depth[size_t(at)] + step;
        }
        m_depth = depth;
        m_nextLower.assign(size_t(n) + 1, -1);
        std::vector<int> stack;
        for (int at = n; at >= 0; --at) {
            while (!stack.empty() && depth[size_t(stack.back())] >= depth[size_t(at)])
                stack.pop_back();
            m_nextLower[size_t(at)] = stack.empty() ? -1 : stack.back();
            stack.push_back(at);
        }
        m_escaped = std::move(escaped);
    }

    // The end of a destination without angle brackets begun at `at` (the
    // first blank, control character or closing parenthesis of its own),
    // or none when its parentheses stay open.
    std::optional<int> destinationEnd(int at) const {
        const int stop = m_nextStop[size_t(at)];
        const int lower = m_nextLower[size_t(at)];
        if (lower >= 0 && lower - 1 < stop)
            return lower - 1;
        if (m_depth[size_t(stop)] > m_depth[size_t(at)])
            return std::nullopt;
        return stop;
    }
    int nextNonBlank(int at) const { return m_nextNonBlank[size_t(at)]; }
    // The first unescaped `close` at or after `at`; the text's size for none.
    int nextClose(int at, QChar close) const { return m_nextClose[closeIndex(close.unicode())][size_t(at)]; }
    bool escaped(int at) const { return at < m_size && m_escaped[size_t(at)]; }

private:
    static size_t closeIndex(char16_t close) { return close == u'"' ? 0 : close == u'\'' ? 1 : 2; }

    int m_size;
    std::vector<char> m_escaped;
    std::vector<int> m_depth;
    std::vector<int> m_nextStop;
    std::vector<int> m_nextNonBlank;
    std::vector<int> m_nextLower;
    std::vector<int> m_nextClose[3];
};

class InlineParser {
public:
    explicit InlineParser(const QString& text) : m_text(text) {}

    QList<Run> parse() {
        while (m_at < m_text.size())
            step();
        processEmphasis(-1);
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

    void addText(const QString& text, int styles = 0) {
        Piece piece;
        piece.text = text;
        piece.styles = styles;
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
    // one the backticks are text. The runs passed over while looking are
    // remembered by length, so a run with no partner is known as such
    // without searching again.
    void codeSpan() {
        const qsizetype length = runLength(m_at, u'`');
        const qsizetype contentStart = m_at + length;
        if (const std::optional<qsizetype> closing = closingBackticks(contentStart, length)) {
            addText(codeContent(m_text.mid(contentStart, *closing - contentStart)), styleCode);
            m_at = *closing + length;
            return;
        }
        addText(QString(length, u'`'));
        m_at = contentStart;
    }

    std::optional<qsizetype> closingBackticks(qsizetype from, qsizetype length) {
        if (m_backticksScanned) {
            const auto seen = m_lastBackticks.find(length);
            if (seen == m_lastBackticks.end() || seen->second < from)
                return std::nullopt;
        }
        for (qsizetype at = from; at < m_text.size();) {
            if (m_text[at] != u'`') {
                ++at;
                continue;
            }
            const qsizetype run = runLength(at, u'`');
            m_lastBackticks[run] = at;
            if (run == length)
                return at;
            at += run;
        }
        m_backticksScanned = true;
        return std::nullopt;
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
        pushMarker(qsizetype(m_pieces.size()) - 1);
    }

    void pushMarker(qsizetype piece) {
        m_pieces[size_t(piece)].previous = m_lastMarker;
        if (m_lastMarker >= 0)
            m_pieces[size_t(m_lastMarker)].next = piece;
        m_lastMarker = piece;
    }

    void unlinkMarker(qsizetype piece) {
        Piece& p = m_pieces[size_t(piece)];
        if (p.previous >= 0)
            m_pieces[size_t(p.previous)].next = p.next;
        if (p.next >= 0)
            m_pieces[size_t(p.next)].previous = p.previous;
        else
            m_lastMarker = p.previous;
        p.previous = p.next = -1;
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
                addText(inside);
                m_links.push_back({qsizetype(m_pieces.size()) - 1, qsizetype(m_pieces.size()), url});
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
        piece.stackBottom = m_lastMarker;
        m_pieces.push_back(piece);
        m_brackets.push_back(qsizetype(m_pieces.size()) - 1);
        ++m_at;
    }

    // Brackets below `m_inactiveBelow` on their stack were open around a
    // link and so may not open one themselves: no link inside a link.
    void closeBracket() {
        ++m_at;
        if (m_brackets.empty()) {
            addText(QStringLiteral("]"));
            return;
        }
        const qsizetype opener = m_brackets.back();
        const bool active = qsizetype(m_brackets.size()) - 1 >= m_inactiveBelow;
        m_brackets.pop_back();
        m_inactiveBelow = std::min(m_inactiveBelow, qsizetype(m_brackets.size()));
        std::optional<QString> destination;
        qsizetype end = m_at;
        if (active)
            destination = linkDestination(m_at, &end);
        if (!destination) {
            addText(QStringLiteral("]"));
            return;
        }
        processEmphasis(m_pieces[size_t(opener)].stackBottom);
        m_pieces[size_t(opener)].text.clear();
        m_pieces[size_t(opener)].delimiter = QChar();
        if (const QUrl link = webLink(*destination); !link.isEmpty())
            m_links.push_back({opener + 1, qsizetype(m_pieces.size()), link});
        m_inactiveBelow = qsizetype(m_brackets.size());
        m_at = end;
    }

    // "(destination "title")" after a link's text; none when it is not one.
    std::optional<QString> linkDestination(qsizetype from, qsizetype* end) {
        if (from >= m_text.size() || m_text[from] != u'(')
            return std::nullopt;
        if (!m_tails)
            m_tails.emplace(m_text);
        const LinkTails& tails = *m_tails;
        const int start = tails.nextNonBlank(int(from) + 1);
        int destinationStart = start;
        int destinationEnd = 0;
        int afterDestination = 0;
        if (start < m_text.size() && m_text[start] == u'<') {
            destinationStart = start + 1;
            int at = destinationStart;
            for (;; ++at) {
                if (at >= m_text.size() || m_text[at] == u'\n' || (m_text[at] == u'<' && !tails.escaped(at)))
                    return std::nullopt;
                if (m_text[at] == u'>' && !tails.escaped(at))
                    break;
            }
            destinationEnd = at;
            afterDestination = at + 1;
        } else {
            const std::optional<int> stop = tails.destinationEnd(start);
            if (!stop)
                return std::nullopt;
            destinationEnd = afterDestination = *stop;
        }
        int at = tails.nextNonBlank(afterDestination);
        if (at < m_text.size() && at > afterDestination && QStringView(u"\"'(").contains(m_text[at])) {
            const QChar close = m_text[at] == u'(' ? u')' : m_text[at];
            const int closeAt = tails.nextClose(at + 1, close);
            if (closeAt >= m_text.size())
                return std::nullopt;
            at = tails.nextNonBlank(closeAt + 1);
        }
        if (at >= m_text.size() || m_text[at] != u')')
            return std::nullopt;
        *end = at + 1;
        return unescaped(destinationStart, destinationEnd);
    }

    // The text between the two places with its escaping backslashes taken out.
    QString unescaped(int from, int to) const {
        QString text;
        text.reserve(to - from);
        for (int at = from; at < to; ++at) {
            if (m_text[at] == u'\\' && at + 1 < to && m_tails->escaped(at + 1))
                ++at;
            text += m_text[at];
        }
        return text;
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

    // Pairs the emphasis markers after piece `bottom`, the closest opener
    // for each closer, and takes them off the list. A closer that finds no
    // opener of its kind marks how far down the next closer of that kind
    // needs to look.
    void processEmphasis(qsizetype bottom) {
        qsizetype closer = m_lastMarker;
        if (closer <= bottom)
            return;
        while (m_pieces[size_t(closer)].previous > bottom)
            closer = m_pieces[size_t(closer)].previous;
        std::map<std::tuple<char16_t, bool, int>, qsizetype> openersFloor;
        while (closer >= 0) {
            const Piece& candidate = m_pieces[size_t(closer)];
            if (!candidate.canClose) {
                closer = candidate.next;
                continue;
            }
            const auto key = std::make_tuple(candidate.delimiter.unicode(), candidate.canOpen, candidate.original % 3);
            const auto known = openersFloor.find(key);
            const qsizetype floor = known == openersFloor.end() ? bottom : known->second;
            qsizetype opener = candidate.previous;
            while (opener > floor && !mayPair(m_pieces[size_t(opener)], candidate))
                opener = m_pieces[size_t(opener)].previous;
            if (opener > floor) {
                closer = pair(opener, closer);
                continue;
            }
            openersFloor[key] = std::max(candidate.previous, bottom);
            const qsizetype next = candidate.next;
            if (!candidate.canOpen)
                unlinkMarker(closer);
            closer = next;
        }
        while (m_lastMarker > bottom)
            unlinkMarker(m_lastMarker);
    }

    // Styles the pieces between the two markers, uses up their characters
    // and drops the markers between them; returns the closer to go on with.
    qsizetype pair(qsizetype openerAt, qsizetype closerAt) {
        Piece& opener = m_pieces[size_t(openerAt)];
        Piece& closer = m_pieces[size_t(closerAt)];
        int used = closer.count;
        int style = styleStrike;
        if (closer.delimiter != u'~') {
            used = opener.count >= 2 && closer.count >= 2 ? 2 : 1;
            style = used == 2 ? styleStrong : styleEmphasis;
        }
        m_styles.push_back({openerAt + 1, closerAt, style});
        opener.count -= used;
        closer.count -= used;
        for (qsizetype between = opener.next; between != closerAt;) {
            const qsizetype next = m_pieces[size_t(between)].next;
            unlinkMarker(between);
            between = next;
        }
        if (opener.count == 0)
            unlinkMarker(openerAt);
        if (closer.count > 0)
            return closerAt;
        const qsizetype next = closer.next;
        unlinkMarker(closerAt);
        return next;
    }

    // The styles and links of the spans, laid on the pieces in one sweep.
    void settleSpans() {
        const size_t count = m_pieces.size();
        std::vector<std::array<int, 3>> changes(count + 1, {0, 0, 0});
        for (const StyleSpan& span : m_styles) {
            const size_t kind = span.style == styleStrong ? 0 : span.style == styleEmphasis ? 1 : 2;
            ++changes[size_t(span.first)][kind];
            --changes[size_t(span.end)][kind];
        }
        std::array<int, 3> open{0, 0, 0};
        for (size_t piece = 0; piece < count; ++piece) {
            for (size_t kind = 0; kind < 3; ++kind)
                open[kind] += changes[piece][kind];
            m_pieces[piece].styles |= (open[0] > 0 ? styleStrong : 0) | (open[1] > 0 ? styleEmphasis : 0) |
                                      (open[2] > 0 ? styleStrike : 0);
        }
        m_pieceLinks.assign(count, QUrl());
        for (const LinkSpan& span : m_links)
            for (qsizetype piece = span.first; piece < span.end; ++piece)
                m_pieceLinks[size_t(piece)] = span.link;
    }

    QList<Run> runs() {
        settleSpans();
        QList<Run> result;
        for (size_t index = 0; index < m_pieces.size(); ++index) {
            const Piece& piece = m_pieces[index];
            const bool marker = !piece.delimiter.isNull() && piece.delimiter != u'[';
            const QString text = marker ? QString(piece.count, piece.delimiter) : piece.text;
            if (text.isEmpty())
                continue;
            Run run{text,
                    (piece.styles & styleStrong) != 0,
                    (piece.styles & styleEmphasis) != 0,
                    (piece.styles & styleCode) != 0,
                    (piece.styles & styleStrike) != 0,
                    m_pieceLinks[index]};
            if (!result.isEmpty() && sameLook(result.last(), run)) {
                result.last().text += text;
                continue;
            }
            result << run;
        }
        return result;
    }

    static bool sameLook(const Run& a, const Run& b) {
        return a.strong == b.strong && a.emphasis == b.emphasis && a.code == b.code &&
               a.strikethrough == b.strikethrough && a.link == b.link;
    }

    const QString& m_text;
    qsizetype m_at = 0;
    std::vector<Piece> m_pieces;
    qsizetype m_lastMarker = -1;     // the newest emphasis marker still in play
    std::vector<qsizetype> m_brackets;  // indices of "[" pieces still open
    qsizetype m_inactiveBelow = 0;
    std::vector<StyleSpan> m_styles;
    std::vector<LinkSpan> m_links;
    std::vector<QUrl> m_pieceLinks;
    std::optional<LinkTails> m_tails;
    // Backtick runs by length: where the last one seen starts.
    std::map<qsizetype, qsizetype> m_lastBackticks;
    // A search went to the end, so every run ahead is in m_lastBackticks.
    bool m_backticksScanned = false;
};

}  // namespace

QList<Block> blocks(const QString& text) { return BlockCutter().cut(text); }

QList<Run> runs(const QString& prose) { return InlineParser(prose).parse(); }

}  // namespace kelto::ChatMarkup
