/*
 * Checks the text helpers: counting and cutting by what a reader sees as one character, trimming,
 * comparing after composition or folding, strict number parsing and printf-style formatting.
 * Nearly all slots are table-driven: a slot ending in _data fills rows, and Qt Test runs the slot
 * of the same name once per row, which reads the columns back with QFETCH by name and type. A
 * renamed or retyped column therefore has to change in both. The last slots run under German
 * number formatting, where a decimal comma would show any dependence on the process locale.
 */
#include "core/Text.h"
#include "support/GermanNumbers.h"
#include "support/TestRegistry.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <cstdio>
#include <limits>
#include <memory>

using namespace kelto;
using kelto::test::GermanNumbers;

class TextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void graphemesCountAsOneCharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("ascii") << QString("abc") << 3;
        QTest::newRow("combining accent") << QString("e\u0301") << 1;
        // Both marks attach to the a, so four code units give two characters: a with its marks,
        // then b.
        QTest::newRow("two combining marks") << QString("a\u0308\u0301b") << 2;
        QTest::newRow("flag") << QString("🇩🇪") << 1;
        // Regional indicators pair up from the left: four of them make two flags, not one long
        // cluster and not four.
        QTest::newRow("two flags side by side") << QString("🇩🇪🇫🇷") << 2;
        // Three emoji of two UTF-16 units each plus two zero-width joiners: eight units that must
        // count as one.
        QTest::newRow("zwj family") << QString("👨‍👩‍👧") << 1;
        QTest::newRow("skin tone") << QString("👍🏽") << 1;
        QTest::newRow("keycap") << QString("1\uFE0F\u20E3") << 1;
        // Carriage return and line feed together form one cluster, so the count is a, the pair, b.
        QTest::newRow("crlf") << QString("a\r\nb") << 3;
        // A leading consonant, a vowel and a trailing consonant join into one Hangul syllable even
        // without being composed first.
        QTest::newRow("hangul jamo") << QString("\u1100\u1161\u11A8") << 1;
    }
    void graphemesCountAsOneCharacter() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(int(Text::graphemeCount(text)), count);
    }

    void prefixNeverSplitsACharacter_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("prefix");
        // One character here is four UTF-16 units, two surrogate pairs. Cutting by units or by
        // code points would leave half a flag.
        QTest::newRow("flag") << QString("🇩🇪🇫🇷x") << 1 << QString("🇩🇪");
        QTest::newRow("zwj family then text") << QString("👨‍👩‍👧ok") << 2 << QString("👨‍👩‍👧o");
        QTest::newRow("accent stays") << QString("e\u0301x") << 1 << QString("e\u0301");
        // A count beyond the end yields the whole text instead of failing.
        QTest::newRow("more than there is") << QString("abc") << 5 << QString("abc");
        QTest::newRow("exactly all") << QString("abc") << 3 << QString("abc");
        QTest::newRow("zero") << QString("abc") << 0 << QString();
        // A negative count behaves like zero. QString treats null and empty as equal, so these
        // rows don't fix which of the two comes back.
        QTest::newRow("negative") << QString("abc") << -1 << QString();
        QTest::newRow("empty text") << QString() << 2 << QString();
    }
    void prefixNeverSplitsACharacter() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, prefix);
        QCOMPARE(Text::graphemePrefix(text, count), prefix);
    }

    void trimming_data() {
        QTest::addColumn<QString>("text");
        // Each row holds two expectations for the same text: the first for trimBlanks, which stops
        // at line breaks, the second for trimBlanksAndNewlines, which goes through them.
        QTest::addColumn<QString>("blanksTrimmed");
        QTest::addColumn<QString>("allTrimmed");
        QTest::newRow("spaces") << QString("  a b  ") << QString("a b") << QString("a b");
        QTest::newRow("tabs") << QString("\ta\t") << QString("a") << QString("a");
        QTest::newRow("line feeds stay") << QString("\na\n") << QString("\na\n") << QString("a");
        // The blank outside each line feed goes, but the line feed then stops the trimming, so the
        // blanks next to the a survive in the first result.
        QTest::newRow("blanks around line feeds") << QString(" \n a \n ") << QString("\n a \n") << QString("a");
        // Carriage return, vertical tab and form feed count as line breaks, as do U+0085, U+2028
        // and U+2029 below: just the second function removes them.
        QTest::newRow("cr, vt, ff") << QString("\ra\x0B\x0C") << QString("\ra\x0B\x0C") << QString("a");
        QTest::newRow("next line") << QString("\u0085a") << QString("\u0085a") << QString("a");
        QTest::newRow("line and paragraph separators")
            << QString("\u2028a\u2029") << QString("\u2028a\u2029") << QString("a");
        QTest::newRow("no-break and ideographic space") << QString("\u00A0a\u3000") << QString("a") << QString("a");
        QTest::newRow("em, narrow no-break, ogham") << QString("\u2003\u1680a\u202F") << QString("a") << QString("a");
        // U+200B is a format character in Unicode, not a space separator, so neither function may
        // remove it.
        QTest::newRow("zero-width space is not a blank")
            << QString("\u200Ba\u200B") << QString("\u200Ba\u200B") << QString("\u200Ba\u200B");
        QTest::newRow("byte order mark is not a blank") << QString("\uFEFFa") << QString("\uFEFFa") << QString("\uFEFFa");
        QTest::newRow("inner blanks stay") << QString("a \t\n b") << QString("a \t\n b") << QString("a \t\n b");
        QTest::newRow("only blanks") << QString(" \t\u00A0") << QString() << QString();
        QTest::newRow("empty") << QString() << QString() << QString();
    }
    void trimming() {
        QFETCH(QString, text);
        QFETCH(QString, blanksTrimmed);
        QFETCH(QString, allTrimmed);
        QCOMPARE(Text::trimBlanks(text), blanksTrimmed);
        QCOMPARE(Text::trimBlanksAndNewlines(text), allTrimmed);
    }

    void equalityAfterComposition_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        QTest::newRow("composed and decomposed e acute") << QString("caf\u00E9") << QString("cafe\u0301") << true;
        // U+212B is canonically the same as U+00C5, so composing replaces it although both are
        // single code points.
        QTest::newRow("angstrom sign") << QString("\u212B") << QString("\u00C5") << true;
        // Dot below and circumflex have different combining classes. Normalising sorts them into
        // one order, so the order in which they were typed doesn't matter.
        QTest::newRow("mark order of distinct classes")
            << QString("a\u0323\u0302") << QString("a\u0302\u0323") << true;
        QTest::newRow("accent matters") << QString("cafe") << QString("caf\u00E9") << false;
        // The ligature has just a compatibility decomposition, which NFC leaves alone. A switch to
        // NFKC would make this row fail.
        QTest::newRow("ligature is only compatible") << QString("\uFB01") << QString("fi") << false;
        QTest::newRow("case matters") << QString("A") << QString("a") << false;
    }
    void equalityAfterComposition() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        QCOMPARE(Text::equalNfc(a, b), equal);
        // Compared the other way round as well, since equality must not depend on which side is
        // already composed.
        QCOMPARE(Text::equalNfc(b, a), equal);
    }

    void foldingIgnoresCaseAndDiacritics_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("equal");
        // Sharp s folds to two letters, so the six letters of Straße match the seven of STRASSE.
        // Folding can change the length, and positions in folded text don't carry over to the
        // source.
        QTest::newRow("sharp s and capitals") << QString("Straße") << QString("STRASSE") << true;
        QTest::newRow("sharp s and lower case") << QString("Straße") << QString("strasse") << true;
        QTest::newRow("capital sharp s") << QString("\u1E9E") << QString("ss") << true;
        // An umlaut loses its dots and becomes the plain vowel; it isn't spelled out as ae.
        QTest::newRow("umlaut") << QString("Ärger") << QString("arger") << true;
        QTest::newRow("accent and capitals") << QString("café") << QString("CAFE") << true;
        QTest::newRow("decomposed accent") << QString("cafe\u0301") << QString("Café") << true;
        QTest::newRow("diaeresis") << QString("naïve") << QString("NAIVE") << true;
        QTest::newRow("greek") << QString("ΩΜΕΓΑ") << QString("ωμεγα") << true;
        QTest::newRow("one s is not sharp s") << QString("Straße") << QString("strase") << false;
        QTest::newRow("different letters") << QString("Bär") << QString("bor") << false;
    }
    void foldingIgnoresCaseAndDiacritics() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, equal);
        // Two folded texts are compared with each other, which leaves the exact folded form open;
        // only their equality is fixed.
        QCOMPARE(Text::fold(a) == Text::fold(b), equal);
    }

    void foldedSearch_data() {
        QTest::addColumn<QString>("haystack");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");
        QTest::newRow("sharp s in text, ss typed") << QString("Die Straße ist lang") << QString("STRASSE") << true;
        QTest::newRow("accents in text") << QString("Crème brûlée") << QString("creme brulee") << true;
        QTest::newRow("accents typed") << QString("Creme Brulee") << QString("brûlée") << true;
        // The needle matches inside the folded masse, where both letters come from a single
        // character of the text.
        QTest::newRow("ss inside sharp s") << QString("Maße") << QString("ss") << true;
        QTest::newRow("longer than text") << QString("Crème") << QString("cremes") << false;
        QTest::newRow("absent") << QString("Kalender") << QString("timer") << false;
        // An empty needle is found in a text, while a needle that isn't empty is never found in an
        // empty one.
        QTest::newRow("empty needle") << QString("abc") << QString() << true;
        QTest::newRow("empty haystack") << QString() << QString("a") << false;
    }
    void foldedSearch() {
        QFETCH(QString, haystack);
        QFETCH(QString, needle);
        QFETCH(bool, found);
        QCOMPARE(Text::containsFolded(haystack, needle), found);
    }

    void parsingDoubles_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("zero") << "0" << true << 0.0;
        QTest::newRow("decimal point") << "3.5" << true << 3.5;
        QTest::newRow("negative") << "-2.25" << true << -2.25;
        QTest::newRow("plus sign") << "+1" << true << 1.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        // Too small and too large are treated differently: 1e-400 lies below the smallest double
        // and reads as zero, whereas 1e400 further down is refused instead of becoming infinity.
        QTest::newRow("underflow reads as zero") << "1e-400" << true << 0.0;
        QTest::newRow("largest double") << "1.7976931348623157e308" << true << std::numeric_limits<double>::max();
        QTest::newRow("empty") << "" << false << 0.0;
        // C's strtod skips leading white space, so a parser built on it has to refuse these rows
        // itself.
        QTest::newRow("leading space") << " 1" << false << 0.0;
        QTest::newRow("leading tab") << "\t1" << false << 0.0;
        QTest::newRow("leading line feed") << "\n1" << false << 0.0;
        QTest::newRow("trailing space") << "1 " << false << 0.0;
        QTest::newRow("decimal comma") << "3,5" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("sign alone") << "-" << false << 0.0;
        QTest::newRow("point alone") << "." << false << 0.0;
        // A prefix that reads as a number is not enough: 5e must not come back as 5, nor 12abc as
        // 12.
        QTest::newRow("exponent without digits") << "5e" << false << 0.0;
        // Common C and C++ parsers accept these words as numbers; here a result has to be finite.
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("negative infinity") << "-infinity" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("overflow") << "1e400" << false << 0.0;
        QTest::newRow("negative overflow") << "-1e400" << false << 0.0;
        // An octal escape takes at most three digits, so this is 1, a zero byte and 2. The
        // explicit length keeps the text from ending at the zero byte, where it would read as a
        // valid 1.
        QTest::newRow("zero byte inside") << QString::fromUtf8("1\0002", 3) << false << 0.0;
        // Unicode classes this as a decimal digit, yet just the ASCII digits are accepted.
        QTest::newRow("arabic-indic digit") << QString("\u0663") << false << 0.0;
        QTest::newRow("fullwidth digit") << QString("\uFF13") << false << 0.0;
    }
    void parsingDoubles() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const std::optional<double> parsed = Text::parseDouble(text);
        QCOMPARE(parsed.has_value(), valid);
        // Rows that must fail carry 0 as a filler. QCOMPARE above leaves the slot on a mismatch,
        // so the optional is dereferenced only when it holds a value.
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void parsingIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<qint64>("value");
        // The cast matters: Qt Test checks each streamed value against its column's type at run
        // time, and a plain int doesn't match qint64.
        QTest::newRow("zero") << "0" << true << qint64(0);
        QTest::newRow("positive") << "42" << true << qint64(42);
        QTest::newRow("negative") << "-42" << true << qint64(-42);
        QTest::newRow("plus sign") << "+7" << true << qint64(7);
        QTest::newRow("leading zeros") << "007" << true << qint64(7);
        QTest::newRow("largest") << "9223372036854775807" << true << std::numeric_limits<qint64>::max();
        QTest::newRow("smallest") << "-9223372036854775808" << true << std::numeric_limits<qint64>::min();
        // These two lie one past either end of the 64-bit range and must be refused, neither
        // wrapped around nor clamped to the limit.
        QTest::newRow("one too large") << "9223372036854775808" << false << qint64(0);
        QTest::newRow("one too small") << "-9223372036854775809" << false << qint64(0);
        QTest::newRow("fraction") << "1.0" << false << qint64(0);
        QTest::newRow("hexadecimal") << "0x10" << false << qint64(0);
        QTest::newRow("leading space") << " 1" << false << qint64(0);
        QTest::newRow("trailing space") << "1 " << false << qint64(0);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("sign alone") << "-" << false << qint64(0);
        QTest::newRow("trailing letters") << "12abc" << false << qint64(0);
    }
    void parsingIntegers() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(qint64, value);
        const std::optional<qint64> parsed = Text::parseInt64(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void parsingIgnoresAGermanProcessLocale() {
        const GermanNumbers german;
        REQUIRE_GERMAN_NUMBERS(german);
        // A parser that follows the locale would stop at the point and lose the .5. The fallback
        // of -1 makes a refused text fail the comparison.
        QCOMPARE(Text::parseDouble(u"3.5").value_or(-1), 3.5);
        QVERIFY(!Text::parseDouble(u"3,5"));
    }

    void formattingWritesAPointInAGermanLocale_data() {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 3.25 is exact in binary, so this is a true tie and rounds to the even digit, 3.2. The
        // row below lies just above its tie and goes up to 13.
        QTest::newRow("one decimal") << QByteArray("%.1f") << 3.25 << "3.2";
        QTest::newRow("rounding up") << QByteArray("%.0f ms") << 12.5001 << "13 ms";
        QTest::newRow("width") << QByteArray("%8.3f") << -1.5 << "  -1.500";
        QTest::newRow("general") << QByteArray("%g") << 0.00001 << "1e-05";
        // The apostrophe flag asks printf for the locale's thousands separators. The expected text
        // has none, so neither German grouping nor the decimal comma may come through.
        QTest::newRow("large with grouping flag") << QByteArray("%'.1f") << 1234567.25 << "1234567.2";
    }
    void formattingWritesAPointInAGermanLocale() {
        QFETCH(QByteArray, format);
        QFETCH(double, value);
        QFETCH(QString, expected);
        const GermanNumbers german;
        REQUIRE_GERMAN_NUMBERS(german);
        QCOMPARE(Text::formatC(format.constData(), value), expected);
    }

    void formattingMixedArgumentsAndLongOutput() {
        const GermanNumbers german;
        REQUIRE_GERMAN_NUMBERS(german);
        // The string argument must be read as UTF-8 for ß and ✓ to survive, and 9000000000 doesn't
        // fit 32 bits, which is why it needs %lld and the LL suffix.
        QCOMPARE(Text::formatC("%d:%02d|%s|%lld%%", 25, 7, "Straße ✓", 9000000000LL), QString("25:07|Straße ✓|9000000000%"));
        const QByteArray word(300, 'x');
        // 305 characters in all, to show that long output is not cut off at a small fixed buffer.
        QCOMPARE(Text::formatC("%s %.2f", word.constData(), 0.5), QString::fromLatin1(word + " 0.50"));
        // The process locale is left as it was.
        char plain[16];
        // Plain snprintf follows the locale, so the comma shows that German numbers are still in
        // force after formatC. A point here would mean it had left another locale behind.
        std::snprintf(plain, sizeof plain, "%.1f", 2.5);
        QCOMPARE(QByteArray(plain), QByteArray("2,5"));
    }
};

// The moc include has to stay below the class, since a Q_OBJECT class declared in a .cpp gets its
// meta-object code from there.
KELTO_TEST(TextTest)
#include "TextTest.moc"
