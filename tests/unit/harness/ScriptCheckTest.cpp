/*
 * Parses the text of an expect step and hands its arguments and numbers to scriptCheck, together
 * with a subject that bundles the pages, the edit session and the settings. The table covers a
 * card that is open and not being edited; the two slots after it cover a running edit and a page
 * id that is not stored. Throughout, a check that cannot be understood (Unknown) is kept apart
 * from one that does not hold (Fail).
 */
#include "model/harness/ScriptCheck.h"
#include "model/harness/ScriptStep.h"
#include "support/EditedPages.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

Q_DECLARE_METATYPE(ScriptCheckResult)

// The expectations of a script against the stored pages, the page on show
// (page "a" of two), the edit session and the settings.
class ScriptCheckTest : public QObject {
    Q_OBJECT

    static ScriptCheckResult check(test::EditedPages& pages, const QString& text, const QString& shown = "a",
                                   bool open = true) {
        const ScriptStep step = ScriptStep::parse(text);
        // Built anew for each call, so a check sees what was changed in the edit session since the
        // one before.
        const ScriptCheckSubject subject{.open = open,
                                         .currentPage = shown,
                                         .pages = pages.store->pages(),
                                         .editing = pages.editing,
                                         .defaults = pages.defaults};
        return scriptCheck(step.arguments(), step.numbers, subject);
    }

private Q_SLOTS:
    void checks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<ScriptCheckResult>("result");
        using enum ScriptCheckResult;
        // Unknown stands for words that name no check or come in the wrong number; a check that is
        // understood but does not hold gives Fail.
        QTest::newRow("alone") << "expect" << Unknown;
        QTest::newRow("unknown word") << "expect shiny" << Unknown;
        QTest::newRow("open, words after ignored") << "expect open now" << Pass;
        QTest::newRow("closed") << "expect closed" << Fail;
        QTest::newRow("notediting") << "expect notediting" << Pass;
        QTest::newRow("pages") << "expect pages 2" << Pass;
        // The number is cut to a whole one, 2.9 to 2, before it is compared.
        QTest::newRow("pages truncated") << "expect pages 2.9" << Pass;
        QTest::newRow("pages wrong") << "expect pages 3" << Fail;
        QTest::newRow("pages no number") << "expect pages" << Unknown;
        QTest::newRow("pages two numbers") << "expect pages 2 3" << Unknown;
        // "inf" is read as a number, so the check has its one number and is understood; it just
        // equals no page count.
        QTest::newRow("pages not finite") << "expect pages inf" << Fail;
        QTest::newRow("page") << "expect page 1" << Pass;
        QTest::newRow("widgets") << "expect widgets 2" << Pass;
        QTest::newRow("has") << "expect has music" << Pass;
        QTest::newRow("has case matters") << "expect has Music" << Fail;
        // A name that belongs to no widget counts as not on the page, so hasnot passes where has
        // would fail.
        QTest::newRow("hasnot unknown name") << "expect hasnot foo" << Pass;
        QTest::newRow("hasnot") << "expect hasnot music" << Fail;
        QTest::newRow("picker unknown name") << "expect picker foo" << Fail;
        QTest::newRow("nopicker unknown name") << "expect nopicker foo" << Pass;
        QTest::newRow("size stored") << "expect size timer icon" << Pass;
        // Music is stored without a size, unlike timer:icon, and is then taken to have its default
        // size.
        QTest::newRow("size default") << "expect size music large" << Pass;
        QTest::newRow("size unknown widget") << "expect size foo large" << Fail;
        QTest::newRow("size two words") << "expect size timer" << Unknown;
        QTest::newRow("spot") << "expect spot music 1 0" << Pass;
        QTest::newRow("spot wrong") << "expect spot music 0 0" << Fail;
        QTest::newRow("spot one number") << "expect spot timer 0" << Unknown;
        // Music is written first although timer sits further left, in column 0: the order of
        // storing counts, not the place in the grid.
        QTest::newRow("pageat first in stored order") << "expect pageat 1 music" << Pass;
        QTest::newRow("pageat beyond") << "expect pageat 3 calendar" << Fail;
        QTest::newRow("pageat 2") << "expect pageat 2 calendar" << Pass;
        QTest::newRow("slot unknown place") << "expect slot nowhere music" << Fail;
        // Nothing is stored under this key; the value comes from the registered defaults.
        QTest::newRow("pref registered default") << "expect pref scriptCheckNumber 10" << Pass;
        QTest::newRow("pref stored text") << "expect pref scriptCheckText hello" << Pass;
        // A stored true is compared as 1.
        QTest::newRow("pref switch") << "expect pref scriptCheckSwitch 1" << Pass;
        QTest::newRow("pref missing") << "expect pref scriptCheckNothing 1" << Fail;
        // The comma cuts "a,b" into two words, one more than the check takes, so text with a comma
        // cannot be checked this way.
        QTest::newRow("pref with comma") << "expect pref scriptCheckText a,b" << Unknown;
        QTest::newRow("selected without selection") << "expect selected timer" << Fail;
    }

    void checks() {
        QFETCH(QString, text);
        QFETCH(ScriptCheckResult, result);
        // Each page is an id followed by its widgets as name, optional size, column and row;
        // music@1,0 is what "spot music 1 0" finds.
        test::EditedPages pages(QStringLiteral("a: music@1,0 timer:icon@0,0 | b: calendar@0,0"));
        RawDefaults(pages.defaults).registerDefaults({{QStringLiteral("scriptCheckNumber"), 10}});
        RawDefaults(pages.defaults).set(QStringLiteral("scriptCheckText"), QStringLiteral("hello"));
        RawDefaults(pages.defaults).set(QStringLiteral("scriptCheckSwitch"), true);
        QCOMPARE(check(pages, text), result);
    }

    // While a page is edited the checks read the draft, not the stored page.
    void editingReadsTheDraft() {
        test::EditedPages pages(QStringLiteral("a: music@1,0 timer:icon@0,0 | b: calendar@0,0"));
        pages.begin(QStringLiteral("a"));
        // Takes music from column 1 to column 0 in the draft, while the stored page keeps it in
        // column 1. That difference is what the spot check below relies on.
        pages.editing.moveBy(NotchWidget::Music, -1);
        pages.editing.select(NotchWidget::Timer);
        using enum ScriptCheckResult;
        QCOMPARE(check(pages, "expect editing"), Pass);
        QCOMPARE(check(pages, "expect draft 2"), Pass);
        // Part of a name is enough: "time" passes with the timer selected.
        QCOMPARE(check(pages, "expect selected time"), Pass);
        // "widget" passes as well, so the text is not compared with the widget's name alone.
        QCOMPARE(check(pages, "expect selected widget"), Pass);
        QCOMPARE(check(pages, "expect spot music 1 0"), Fail);
        QCOMPARE(check(pages, "expect has music"), Pass);  // the stored page
    }

    // A page id the store does not hold: no current page, and the summary
    // still names the id.
    void pageNotStored() {
        test::EditedPages pages(QStringLiteral("a: timer@0,0"));
        using enum ScriptCheckResult;
        QCOMPARE(check(pages, "expect widgets 1", "gone"), Fail);
        QCOMPARE(check(pages, "expect has timer", "gone"), Fail);
        // Fails just as "has" does: without a current page neither of the two holds, so hasnot is
        // not simply the opposite of has.
        QCOMPARE(check(pages, "expect hasnot timer", "gone"), Fail);
        QCOMPARE(check(pages, "expect page 1", "gone"), Fail);
        // The default size needs no page, so this passes even though the page is not found.
        QCOMPARE(check(pages, "expect size timer large", "gone"), Pass);
        // The id contains %1, a place marker of QString::arg. If the summary were filled by
        // chained arg calls, a later value could land inside the id; it must come out as 50%1.
        const ScriptCheckSubject subject{.open = false,
                                         .currentPage = QStringLiteral("50%1"),
                                         .pages = pages.store->pages(),
                                         .editing = pages.editing,
                                         .defaults = pages.defaults};
        QCOMPARE(scriptCheckSummary(subject), QStringLiteral(" (open=false editing=false page=50%1 pages=1)"));
    }
};

KELTO_TEST(ScriptCheckTest)
#include "ScriptCheckTest.moc"
