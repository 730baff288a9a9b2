/*
 * Follows a script from text to verb: pieces() cuts it at the semicolons, parse() makes text,
 * words and numbers of a piece, and scriptVerb() chooses the verb from the first word and the
 * shape of the rest. Each stage has its own table, and numberLimits covers the two conversions
 * number() and whole() at their edges. A step that gets no verb here is what a script run reports
 * as an unknown step.
 */
#include "model/harness/ScriptStep.h"
#include "model/harness/ScriptVerb.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cmath>

using namespace kelto;

Q_DECLARE_METATYPE(std::optional<ScriptVerb>)

// Cutting a script into steps, words and numbers, and finding a step's verb.
class ScriptStepTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pieces_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("texts");  // the steps that have words
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("one separator") << ";" << QStringList{};
        QTest::newRow("separators and blanks") << " ;; \t ;  " << QStringList{};
        QTest::newRow("empty pieces dropped") << "open;;  ;wait 0.5;close" << QStringList{"open", "wait 0.5", "close"};
        // Blanks outside ASCII are trimmed at the ends as well, here a no-break space and an em
        // space.
        QTest::newRow("no-break space trimmed") << "\u00a0open\u2003" << QStringList{"open"};
        // Only the semicolon separates steps, so a script spread over lines without semicolons is
        // a single step.
        QTest::newRow("line break kept") << "open\nclose" << QStringList{"open\nclose"};
        QTest::newRow("inner spacing kept") << " note  hello, world " << QStringList{"note  hello, world"};
    }

    void pieces() {
        QFETCH(QString, script);
        QFETCH(QStringList, texts);
        QStringList found;
        for (const QString& piece : ScriptStep::pieces(script)) {
            const ScriptStep step = ScriptStep::parse(piece);
            // A piece of nothing but blanks parses to no words and is skipped here, so the test
            // leaves open whether pieces() itself drops it.
            if (!step.words.isEmpty())
                found.append(step.text);
        }
        QCOMPARE(found, texts);
    }

    void wordsAndNumbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QList<double>>("numbers");
        // A comma separates words just as a blank does, and a comma followed by a blank leaves no
        // empty word between them.
        QTest::newRow("comma") << "click 100,200" << QStringList{"click", "100", "200"} << QList<double>{100, 200};
        QTest::newRow("comma and space")
            << "click 100, 200" << QStringList{"click", "100", "200"} << QList<double>{100, 200};
        // Words that are no numbers are passed over, so a place in numbers is not the same place
        // in words: 20 is the second number but the fourth word.
        QTest::newRow("names between") << "drag 10 x 20" << QStringList{"drag", "10", "x", "20"} << QList<double>{10, 20};
        QTest::newRow("name and number") << "move music 2" << QStringList{"move", "music", "2"} << QList<double>{2};
        QTest::newRow("signs") << "by -12 +3" << QStringList{"by", "-12", "+3"} << QList<double>{-12, 3};
        QTest::newRow("exponent and hex") << "x 1.5e2 0x10" << QStringList{"x", "1.5e2", "0x10"} << QList<double>{150, 16};
        // A word counts only if all of it is a number; 12px is not read as 12.
        QTest::newRow("not whole numbers") << "x 12px 1.5.2" << QStringList{"x", "12px", "1.5.2"} << QList<double>{};
        // The first word is the verb's place and is left out of the numbers even when it could be
        // read as one.
        QTest::newRow("verb is no number") << "5 6" << QStringList{"5", "6"} << QList<double>{6};
        // Within a step a tab does not separate words, though it is trimmed at the ends. The verb
        // would be the whole word "wait\t2", which is none.
        QTest::newRow("tab stays in its word") << "wait\t2" << QStringList{"wait\t2"} << QList<double>{};
    }

    void wordsAndNumbers() {
        QFETCH(QString, text);
        QFETCH(QStringList, words);
        QFETCH(QList<double>, numbers);
        const ScriptStep step = ScriptStep::parse(text);
        QCOMPARE(step.words, words);
        QCOMPARE(step.numbers, numbers);
    }

    // The C locale's conversion whatever the user's locale, its odd forms
    // included; the whole-number conversion refuses what does not fit.
    void numberLimits() {
        // German writes 0,5 with a comma, so a conversion that followed the default locale would
        // take the wrong one of the next two texts. The default applies to the whole process and
        // is set back at the end.
        QLocale::setDefault(QLocale(QLocale::German));
        QCOMPARE(ScriptStep::number(QStringLiteral("0,5")), std::nullopt);
        QCOMPARE(ScriptStep::number(QStringLiteral("0.5")), 0.5);
        QVERIFY(std::isinf(*ScriptStep::number(QStringLiteral("inf"))));
        QVERIFY(std::isnan(*ScriptStep::number(QStringLiteral("nan"))));
        QCOMPARE(ScriptStep::number(QStringLiteral(" 1")), std::nullopt);
        QCOMPARE(ScriptStep::whole(2.9), 2);
        // Cut towards zero, so -1.5 becomes -1 and not -2.
        QCOMPARE(ScriptStep::whole(-1.5), -1);
        // The largest qint64 is about 9.22e18; converting a larger double would be undefined in
        // C++, so it has to be refused first.
        QCOMPARE(ScriptStep::whole(9.3e18), std::nullopt);
        // Exactly -2^63, which a double can hold and which is the smallest qint64, so the lower
        // limit itself still fits.
        QCOMPARE(ScriptStep::whole(-9223372036854775808.0), std::numeric_limits<qint64>::min());
        QCOMPARE(ScriptStep::whole(std::nan("")), std::nullopt);
        QLocale::setDefault(QLocale::c());
    }

    void verbs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<ScriptVerb>>("verb");
        const std::optional<ScriptVerb> unknown;
        QTest::newRow("open with words") << "open now" << std::optional(ScriptVerb::Open);
        QTest::newRow("case matters") << "OPEN" << unknown;
        QTest::newRow("page one number") << "page 2" << std::optional(ScriptVerb::Page);
        // The count has to be exact: page takes one number, and with none, with two or with a word
        // in its place there is no verb at all.
        QTest::newRow("page alone") << "page" << unknown;
        QTest::newRow("page two numbers") << "page 1 2" << unknown;
        QTest::newRow("page a word") << "page two" << unknown;
        // Unlike page, wait is accepted without its number.
        QTest::newRow("wait alone") << "wait" << std::optional(ScriptVerb::Wait);
        QTest::newRow("click two numbers") << "click 100,5" << std::optional(ScriptVerb::Click);
        QTest::newRow("click three numbers") << "click 10 20 30" << unknown;
        QTest::newRow("drag four numbers") << "drag 10,10 250,10" << std::optional(ScriptVerb::Drag);
        QTest::newRow("drag three numbers") << "drag 1 2 3" << unknown;
        QTest::newRow("toggle two words") << "toggle timer" << std::optional(ScriptVerb::Toggle);
        QTest::newRow("toggle alone") << "toggle" << unknown;
        QTest::newRow("toggle three words") << "toggle timer music" << unknown;
        QTest::newRow("move") << "move timer -1.5" << std::optional(ScriptVerb::Move);
        // Both words are numbers, which makes two where move takes one.
        QTest::newRow("move number for name") << "move 2 3" << unknown;
        // Only the count of numbers is looked at, not their place: the 2 is the one number needed
        // and also stands where the name goes. The step passes as a move, and the script run then
        // finds no such widget.
        QTest::newRow("move number as name") << "move 2 x" << std::optional(ScriptVerb::Move);
        QTest::newRow("move without number") << "move timer" << unknown;
        QTest::newRow("key cmd first") << "key cmd 12" << std::optional(ScriptVerb::Key);
        QTest::newRow("key named") << "key escape" << unknown;
        QTest::newRow("tocell one number") << "tocell 1" << unknown;
        QTest::newRow("by") << "by 0 40" << std::optional(ScriptVerb::By);
        // Accepted as a verb with nothing after it; it is scriptCheck that answers Unknown.
        QTest::newRow("expect alone") << "expect" << std::optional(ScriptVerb::Expect);
        QTest::newRow("line break in verb") << "open\nclose" << unknown;
    }

    void verbs() {
        QFETCH(QString, text);
        QFETCH(std::optional<ScriptVerb>, verb);
        QCOMPARE(scriptVerb(ScriptStep::parse(text)), verb);
    }
};

KELTO_TEST(ScriptStepTest)
#include "ScriptStepTest.moc"
