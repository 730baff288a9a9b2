/*
 * Checks how chat text is split into prose and code blocks, and how prose is split into styled
 * runs and links. Both results are flattened into short strings by the two described() helpers, so
 * that a data row can state input and expected outcome side by side. The block and run tests are
 * separate: runs() gets prose directly and does not pass through blocks() first. Further cases
 * feed very long or unbalanced input, where the reader has to finish and still give the right
 * text.
 */
#include "model/chat/ChatMarkup.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// The blocks as "prose:text" or "code(language):text", one per line of the
// description, with line feeds inside a block shown as "⏎".
QString described(const QList<ChatMarkup::Block>& blocks) {
    QStringList lines;
    for (const ChatMarkup::Block& block : blocks) {
        // An unset language means prose, while a set but empty one is a fence without an info line
        // and prints as "code()".
        const QString kind = block.language ? QStringLiteral("code(%1)").arg(*block.language) : QStringLiteral("prose");
        // replace() changes the string in place, so it works on a copy and leaves the block
        // untouched.
        QString text = block.text;
        lines << kind + u':' + text.replace(u'\n', QStringLiteral("⏎"));
    }
    return lines.join(u'\n');
}

// The runs joined by "|"; a styled run as its styles and its text in braces
// ("strong{…}", "em+code{…}"), a link as "link(address){…}".
QString described(const QList<ChatMarkup::Run>& runs) {
    // Styles are listed in the fixed order of the checks below, whatever the nesting in the
    // source. Text that is emphasised outside and strong inside therefore still reads
    // "strong+em{…}".
    QStringList parts;
    for (const ChatMarkup::Run& run : runs) {
        QStringList styles;
        if (run.strong)
            styles << QStringLiteral("strong");
        if (run.emphasis)
            styles << QStringLiteral("em");
        if (run.code)
            styles << QStringLiteral("code");
        if (run.strikethrough)
            styles << QStringLiteral("strike");
        if (!run.link.isEmpty())
            styles << QStringLiteral("link(%1)").arg(run.link.toString());
        parts << (styles.isEmpty() ? run.text : styles.join(u'+') + u'{' + run.text + u'}');
    }
    return parts.join(u'|');
}

}  // namespace

class ChatMarkupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls blocks() once for each row added here, and the column names must match those
    // fetched there.
    void blocks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("blocks");
        QTest::newRow("no fence: the text whole") << "a\n\n  b" << "prose:a⏎⏎  b";
        // Empty text still gives one prose block with empty text, unlike the row of empty fences
        // below, which gives no block.
        QTest::newRow("empty text") << "" << "prose:";
        QTest::newRow("prose, code, prose") << "Here:\n```json\n{\"a\": 1}\n```\nDone."
                                            << "prose:Here:\ncode(json):{\"a\": 1}\nprose:Done.";
        // The line feed just before a fence belongs to the fence. "x" and a blank line thus leave
        // "x⏎", and the single blank line between the two fences leaves a prose block with empty
        // text.
        QTest::newRow("blank line between fences; before a fence")
            << "x\n\n```\na\n```\n\n```\nb\n```" << "prose:x⏎\ncode():a\nprose:\ncode():b";
        QTest::newRow("a fence at the end, an empty fence: no block") << "```\n```\n```sh" << "";
        QTest::newRow("unclosed fence runs to the end") << "```py\nx = 1\n\nplain words"
                                                        << "code(py):x = 1⏎⏎plain words";
        // A shorter run of backticks inside a longer fence is content, so the three backticks here
        // come out as code.
        QTest::newRow("four backticks need four to close")
            << "````\n```\n````\nafter" << "code():```\nprose:after";
        // Only a fence of the same character with nothing after it closes the block, so both the
        // tildes and the line with an info word stay code.
        QTest::newRow("tildes and info lines inside backticks are code")
            << "```\n~~~\n```js\n```" << "code():~~~⏎```js";
        QTest::newRow("indented fences; code keeps its indent") << "  ```c\n    int a;\n  ```" << "code(c):    int a;";
        // The second info line has 30 characters and is cut after the 24th, the letter x.
        QTest::newRow("info trimmed, inner spaces kept, cut to 24")
            << "```  shell session  \n$ ls\n```\n```abcdefghijklmnopqrstuvwxyz1234\nx\n```"
            << "code(shell session):$ ls\ncode(abcdefghijklmnopqrstuvwx):x";
    }
    void blocks() {
        QFETCH(QString, text);
        QFETCH(QString, blocks);
        const QList<ChatMarkup::Block> cut = ChatMarkup::blocks(text);
        QCOMPARE(described(cut), blocks);
        // Ids are the positions in the list, counted from zero without gaps, also where a fence
        // produced no block.
        for (qsizetype index = 0; index < cut.size(); ++index)
            QCOMPARE(cut[index].id, int(index));
    }

    void runs_data() {
        QTest::addColumn<QString>("prose");
        QTest::addColumn<QString>("runs");
        QTest::newRow("plain") << "just words" << "just words";
        QTest::newRow("strong and emphasis")
            << "a **b** *c* __d__ _e_ ***f***" << "a |strong{b}| |em{c}| |strong{d}| |em{e}| |strong+em{f}";
        // The outer emphasis is split around the strong part, and the middle run carries both
        // styles.
        QTest::newRow("nested") << "*a **b** c*" << "em{a }|strong+em{b}|em{ c}";
        QTest::newRow("code span wins over markers") << "use `a*b*` now" << "use |code{a*b*}| now";
        // Double backticks allow a single one inside, and the one space of padding at each end is
        // dropped.
        QTest::newRow("code span spaces and longer fences") << "`` a`b ``" << "code{a`b}";
        QTest::newRow("strikethrough") << "~~gone~~ ~x~" << "strike{gone}| |strike{x}";
        QTest::newRow("unclosed markers stay") << "**open *half `tick" << "**open *half `tick";
        // Asterisks work inside a word or number, underscores do not: "2*3*4" gets an emphasised 3
        // while "snake_case_name" stays whole.
        QTest::newRow("intraword underscore is text") << "snake_case_name and 2*3*4"
                                                      << "snake_case_name and 2|em{3}|4";
        QTest::newRow("markers between spaces are text") << "a * b ** c" << "a * b ** c";
        QTest::newRow("escapes") << "\\*not\\* \\`x\\`" << "*not* `x`";
        // The address keeps its balanced parentheses and the quoted title is dropped. Since the
        // label changes style halfway, one link becomes two runs with the same address.
        QTest::newRow("link") << "see [the **docs**](https://ex.org/a_(b) \"t\")."
                              << "see |link(https://ex.org/a_(b)){the }|strong+link(https://ex.org/a_(b)){docs}|.";
        QTest::newRow("autolink") << "<https://ex.org/x>" << "link(https://ex.org/x){https://ex.org/x}";
        // A bracketed link with a refused address leaves just its label, whereas a refused address
        // in angle brackets stays as typed.
        QTest::newRow("javascript and other schemes are no links")
            << "[a](javascript:alert(1)) [b](file:///etc/passwd) <javascript:x> [c](/relative)"
            << "a b <javascript:x> c";
        // The inner link wins, and the outer brackets with their address remain text.
        QTest::newRow("no link inside a link") << "[a [b](https://b.org) c](https://a.org)"
                                               << "[a |link(https://b.org){b}| c](https://a.org)";
        QTest::newRow("brackets without a destination") << "[x] [y] (z)" << "[x] [y] (z)";
        QTest::newRow("HTML-looking text stays text")
            << "<b>bold</b> <script>alert(1)</script> &amp; <img src=x onerror=y>"
            << "<b>bold</b> <script>alert(1)</script> &amp; <img src=x onerror=y>";
        QTest::newRow("block syntax stays literal") << "# Title\n- item\n> quote\n1. one"
                                                    << "# Title\n- item\n> quote\n1. one";
        QTest::newRow("line breaks and spaces kept") << "a  b\n\n*c*\n" << "a  b\n\n|em{c}|\n";
    }
    void runs() {
        QFETCH(QString, prose);
        QFETCH(QString, runs);
        QCOMPARE(described(ChatMarkup::runs(prose)), runs);
    }

    // Long lines built to make a reader search the same stretch again and
    // again: each still reads to the right runs. The work grows with the
    // length, so these finish in a moment.
    void longLinesKeepTheirStructure_data() {
        QTest::addColumn<QString>("prose");
        QTest::addColumn<QString>("runs");
        const QString tail = QStringLiteral("[a](b");
        // Only the last of the 40000 tails gets its closing parenthesis. Its address "b" has no
        // scheme, so it is no link and just the label "a" remains after 39999 literal tails.
        QTest::newRow("unclosed link tails without a blank")
            << tail.repeated(40000) + u')' << tail.repeated(39999) + u'a';
        QTest::newRow("closing brackets") << QString(200000, u']') << QString(200000, u']');
        // The 5000 adjacent links share address and style, so they are expected as one merged run
        // of 5000 letters and not as 5000 runs.
        QTest::newRow("links inside open brackets")
            << QString(100000, u'[') + QStringLiteral("[a](https://e.org)").repeated(5000)
            << QString(100000, u'[') + QStringLiteral("|link(https://e.org){%1}").arg(QString(5000, u'a'));
        // Each asterisk follows a letter and precedes a full stop, so it could close emphasis but
        // not open it, and all of them stay text.
        QTest::newRow("markers that close nothing") << QStringLiteral("a*.").repeated(66000)
                                                    << QStringLiteral("a*.").repeated(66000);
        // There are 30000 openers and as many closers. Emphasis inside emphasis adds no new style,
        // so the whole collapses into one run of 60000 words.
        QTest::newRow("nested emphasis")
            << QStringLiteral("*a ").repeated(30000) + QStringLiteral("a* ").repeated(30000).chopped(1)
            << QStringLiteral("em{%1}").arg(QStringLiteral("a ").repeated(60000).chopped(1));
    }
    void longLinesKeepTheirStructure() {
        QFETCH(QString, prose);
        QFETCH(QString, runs);
        QCOMPARE(described(ChatMarkup::runs(prose)), runs);
    }

    // Pathological input finishes and keeps every character.
    void manyOpenMarkersStayText() {
        // The closers "a*" come before the openers "*a", and the backtick has no partner, so no
        // marker in this text finds its match.
        const QString prose = QString(20000, u'[') + QString(20000, u']') + QString(20000, u'<') +
                              QStringLiteral("` ") + QStringLiteral("a* ").repeated(5000) +
                              QStringLiteral(" *a").repeated(5000);
        QString joined;
        // Only the joined text is compared, so the reader is free to choose where it cuts the
        // runs.
        for (const ChatMarkup::Run& run : ChatMarkup::runs(prose))
            joined += run.text;
        QCOMPARE(joined, prose);
    }
};

KELTO_TEST(ChatMarkupTest)
#include "ChatMarkupTest.moc"
