/*
 * Plays short scripts through ScriptRun and looks at what comes out: the lines handed to the log
 * callback, the events that reach the fake input, the exit status and the state of the panel.
 * Before each slot init() builds a new panel with the pages a and b and fixed rectangles, so that
 * the expected points can be worked out by hand. run() then starts a script and waits for its end,
 * after which the slot compares the collected members.
 */
#include "model/harness/ScriptRun.h"
#include "model/pages/ArrangeTargets.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelPins.h"
#include "platform/fake/FakeSyntheticInput.h"
#include "support/DescribedPages.h"
#include "support/PanelFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;

namespace {

// The glide's fourteen dragged events from `from` to `to`, in global points.
QStringList glide(QPointF from, QPointF to) {
    QStringList events;
    // Counts from 1 up to and including glideSteps: the start point itself gives no event, and the
    // last event lies exactly on the target. From y 20 to y 60 the first event is at 20 + 40/14,
    // about 22.9.
    for (int i = 1; i <= ScriptRun::glideSteps; ++i) {
        const QPointF p = from + (to - from) * i / ScriptRun::glideSteps;
        events.append(QStringLiteral("dragged %1,%2").arg(p.x()).arg(p.y()));
    }
    return events;
}

// The panel window's top-left corner on the screen during the tests.
constexpr QPointF panelCorner(100, 0);

}  // namespace

// Scripts played against the panel controller over fake services: each
// verb's effect, its lines in the log and its failures.
class ScriptRunTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::PanelFixture> m_panel;
    FakeSyntheticInput m_input;
    QStringList m_lines;
    // Empty until the exit callback has run, which tells "not ended yet" from status 0.
    std::optional<int> m_exitStatus;

    // Plays one script to its end and returns the run, so that a test can still ask it for
    // failures or the pointer. Callers that need neither drop it, which destroys the run at once.
    std::unique_ptr<ScriptRun> run(const QString& script, bool exitOnEnd = false) {
        ScriptRun::Options options{.exitOnEnd = exitOnEnd,
                                   .exit = [this](int status) { m_exitStatus = status; },
                                   .log = [this](const QString& line) { m_lines.append(line); }};
        auto scriptRun = std::make_unique<ScriptRun>(m_panel->controller(), m_input, options);
        // Connected before start(), so that the signal counts no matter how early it comes.
        QSignalSpy finished(scriptRun.get(), &ScriptRun::finished);
        scriptRun->start(script);
        // The QTRY macros contain a plain return, which would not compile in a function that
        // returns a value, hence the lambdas. When the wait fails, only the lambda is left: the
        // failure is recorded and run() still returns. With exitOnEnd the exit callback is awaited
        // instead of the signal.
        if (!exitOnEnd)
            [&] { QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000); }();
        else
            [&] { QTRY_VERIFY_WITH_TIMEOUT(m_exitStatus.has_value(), 20000); }();
        return scriptRun;
    }

    AppServices& services() { return m_panel->services().services(); }

private Q_SLOTS:
    void init() {
        m_panel = std::make_unique<test::PanelFixture>();
        // Qt Test uses one object for all slots, so whatever a slot leaves behind has to go: the
        // recorded events as well as the refusing flag that eventsThatCannotBeMade sets.
        m_input = {};
        m_lines.clear();
        m_exitStatus.reset();
        services().pages().replace(test::pagesFrom(QStringLiteral("a: timer@0,0 music@2,0 | b: calendar@0,0")));
        m_panel->chrome().section().setName(QStringLiteral("a"));
        // The rectangles below are relative to the window, while events are in screen points, so
        // each expected x is 100 larger than the one in the window.
        m_panel->window().setFrame(QRectF(panelCorner, QSizeF(800, 300)), false);
        ArrangeTargets& targets = services().arrangeTargets();
        // Centre 50,20 in the window, thus 150,20 on the screen. Music gets no rectangle, which
        // the row "hold without target" depends on.
        targets.set(NotchWidget::Timer, QStringLiteral("a"), QRectF(0, 0, 100, 40));
        // Centre 305,5 in the window, thus 405,5 on the screen.
        targets.setPage(QStringLiteral("b"), QRectF(300, 0, 10, 10));
        targets.setGrid(QStringLiteral("a"), QRectF(10, 10, 480, 140));
    }

    // Runs after the slot has returned, so the script runs held in its local variables are gone
    // before the panel they were given.
    void cleanup() { m_panel.reset(); }

    void lines_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("lines");  // before the end line
        QTest::addColumn<QStringList>("events");
        QTest::newRow("empty") << "" << QStringList{} << QStringList{};
        QTest::newRow("only separators") << " ; ;;  " << QStringList{} << QStringList{};
        QTest::newRow("unknown step as written")
            << "OPEN;page two" << QStringList{"script: FAIL unknown step: OPEN", "script: FAIL unknown step: page two"}
            << QStringList{};
        QTest::newRow("note keeps its text") << "note  hello, world" << QStringList{"script: note  hello, world"}
                                             << QStringList{};
        QTest::newRow("open and close")
            << "open;expect open;close;expect closed"
            << QStringList{"script: PASS expect open", "script: PASS expect closed"} << QStringList{};
        // A failed check adds the state in brackets, a passed one does not. Here open=false shows
        // that hoveroff has closed the card.
        QTest::newRow("hover")
            << "hoveron;expect open;hoveroff;expect open"
            << QStringList{"script: PASS expect open",
                           "script: FAIL expect open (open=false editing=false page=a pages=2)"}
            << QStringList{};
        QTest::newRow("unknown check") << "expect" << QStringList{"script: FAIL unknown check: expect"}
                                       << QStringList{};
        QTest::newRow("toggle unknown widget") << "toggle foo" << QStringList{"script: FAIL unknown widget: toggle foo"}
                                               << QStringList{};
        // The 2 is the one number that move asks for, so the step is accepted as a move; only then
        // does it turn out that no widget is called 2.
        QTest::newRow("move unknown widget") << "move 2 x" << QStringList{"script: FAIL unknown widget: move 2 x"}
                                             << QStringList{};
        QTest::newRow("resize unknown widget") << "resize foo" << QStringList{"script: FAIL resize: resize foo"}
                                               << QStringList{};
        // Toggling takes music out of the draft and leaves the timer alone, hence draft 1; after
        // the commit the stored page has one widget too.
        QTest::newRow("edit, toggle, commit")
            << "edit;expect editing;toggle music;expect draft 1;commit;expect widgets 1;expect hasnot music"
            << QStringList{"script: PASS expect editing", "script: PASS expect draft 1",
                           "script: PASS expect widgets 1", "script: PASS expect hasnot music"}
            << QStringList{};
        QTest::newRow("move in the draft")
            << "edit;move music 1.9;expect spot music 3 0;cancel;expect notediting;expect spot music 3 0"
            << QStringList{"script: PASS expect spot music 3 0", "script: PASS expect notediting",
                           "script: PASS expect spot music 3 0"}
            << QStringList{};
        // Outside an edit the step does nothing, and it does so without a FAIL line.
        QTest::newRow("delpage without edit") << "delpage;expect pages 2" << QStringList{"script: PASS expect pages 2"}
                                              << QStringList{};
        // The new page goes straight into editing, and cancelling takes it away again: 2, 3, 2
        // pages.
        QTest::newRow("addpage")
            << "addpage;expect pages 3;expect editing;cancel;expect pages 2"
            << QStringList{"script: PASS expect pages 3", "script: PASS expect editing", "script: PASS expect pages 2"}
            << QStringList{};
        QTest::newRow("tap")
            << "tap w timer" << QStringList{} << QStringList{"down 150,20", "up 150,20"};
        QTest::newRow("tap a page beyond")
            << "tap page 9" << QStringList{"script: FAIL no target: tap page 9"} << QStringList{};
        QTest::newRow("hold without target")
            << "hold w music" << QStringList{"script: FAIL no target: hold w music"} << QStringList{};
        // Until a step moves it, the pointer is at the window's origin, which is 100,0 on the
        // screen.
        QTest::newRow("release first") << "release" << QStringList{} << QStringList{"up 100,0"};
        // press leaves the button down, by moves relative to the pointer (20 + 40 = 60), and
        // release happens where the glide ended.
        QTest::newRow("press, by, release")
            << "press w timer;by 0 40;release" << QStringList{}
            << QStringList{"down 150,20"} + glide({150, 20}, {150, 60}) + QStringList{"up 150,60"};
        // The glide sends dragged events even though no press came before it.
        QTest::newRow("to a pill") << "to page 2" << QStringList{} << glide(panelCorner, {405, 5});
        // 1.7 and 0.2 are cut to column 1 and row 0. The x is made up of the window's 100, the
        // grid's left edge 10 and 81 for one column; the y is the grid's top edge 10, so the glide
        // ends at the cell's corner and not at its centre.
        QTest::newRow("tocell truncates")
            << "tocell 1.7 0.2" << QStringList{} << glide(panelCorner, QPointF(100 + 10 + 81, 10));
        // The numbers are screen points already, so the window's corner is not added as it is for
        // tap.
        QTest::newRow("click at screen points")
            << "click 100,5" << QStringList{} << QStringList{"down 100,5", "up 100,5"};
        QTest::newRow("key with command")
            << "key 53;key cmd 12" << QStringList{} << QStringList{"keydown 53", "keyup 53", "keydown 12 cmd", "keyup 12 cmd"};
        // 65536 is one more than 16 bits can hold. Each bad step is reported and the script goes
        // on with the next.
        QTest::newRow("key out of range")
            << "key 65536;key -1;key nan" << QStringList{"script: FAIL out of range: key 65536", "script: FAIL out of range: key -1", "script: FAIL out of range: key nan"}
            << QStringList{};
        // These steps have a known verb and the right count of numbers, so they are not unknown
        // steps; they fail when the number cannot be made a whole one. In particular, the huge
        // wait is refused and not waited for.
        QTest::newRow("numbers beyond whole numbers")
            << "page inf;wait 1e300;move timer 1e30" << QStringList{"script: FAIL out of range: page inf", "script: FAIL out of range: wait 1e300", "script: FAIL out of range: move timer 1e30"}
            << QStringList{};
    }

    void lines() {
        QFETCH(QString, script);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, events);
        const auto scriptRun = run(script);
        // Taken from the expected lines, so a row needs no column of its own for it; the end line
        // and failures() both have to agree with it.
        const qint64 failures = lines.filter(QStringLiteral("script: FAIL")).size();
        QCOMPARE(m_lines, lines + QStringList{QStringLiteral("script: done, %1 failed").arg(failures)});
        QCOMPARE(scriptRun->failures(), failures);
        QCOMPARE(m_input.events, events);
    }

    // The page step asks the card for a page; the card decides (it shows
    // pages only while open).
    void pageAsksForAPage() {
        QList<NotchSectionRequest> requests;
        connect(&m_panel->chrome().section(), &NotchSectionState::requested, this,
                [&](NotchSectionRequest request) { requests.append(request); });
        // 2.9 is cut to 2, and 0 is passed on although pages are counted from 1: the script does
        // not check the number against the pages.
        run(QStringLiteral("page 2.9;page 0"));
        QCOMPARE(requests, (QList{NotchSectionRequest::jump(2), NotchSectionRequest::jump(0)}));
    }

    // The card on a section that is no stored page: nothing to edit, no grid.
    void withoutAStoredPage() {
        m_panel->chrome().section().setName(QStringLiteral("gone"));
        run(QStringLiteral("edit;expect notediting;tocell 1 0"));
        QCOMPARE(m_lines, (QStringList{"script: FAIL edit: no page gone", "script: PASS expect notediting",
                                       "script: FAIL no grid: tocell 1 0", "script: done, 2 failed"}));
        QVERIFY(m_input.events.isEmpty());
    }

    void fullRowAddsNoPage() {
        // Nine pages fill the row; empty ones count like the others.
        services().pages().replace(test::pagesFrom(QStringLiteral("a: timer@0,0 | b: | c: | d: | e: | f: | g: | h: | i:")));
        run(QStringLiteral("addpage;expect pages 9"));
        QCOMPARE(m_lines.first(), QStringLiteral("script: FAIL addpage: the row is full"));
        QCOMPARE(m_lines.at(1), QStringLiteral("script: PASS expect pages 9"));
    }

    // Events the session cannot make: click and key report each one, the
    // pointer verbs go on without a word.
    void eventsThatCannotBeMade() {
        m_input.refusing = true;
        const auto scriptRun = run(QStringLiteral("click 1 2;key 53;tap w timer"));
        // A click is two events and a key is two events, so the steps fail four times in all; both
        // key lines read the same, as they name the key and not the direction.
        QCOMPARE(m_lines, (QStringList{"script: FAIL no mouse event for left mouse down",
                                       "script: FAIL no mouse event for left mouse up",
                                       "script: FAIL no key event for key 53", "script: FAIL no key event for key 53",
                                       "script: done, 4 failed"}));
        // The pointer has moved to the timer although no event could be made. It is kept in window
        // coordinates, hence 50 and not 150.
        QCOMPARE(scriptRun->pointer(), QPointF(50, 20));
    }

    // The panel leaves pointer and focus to the script while it runs; a card
    // it left pinned closes on an outside click again afterwards.
    void scriptedWhileRunning() {
        bool scriptedDuring = false;
        ScriptRun::Options options{
            .exitOnEnd = false, .exit = {}, .log = [&](const QString&) {
                // Called for the note and again for the end line, and the last call wins: the
                // panel must still be in the script's hands when the end is logged.
                scriptedDuring = m_panel->controller().pins().scripted();
            }};
        ScriptRun scriptRun(m_panel->controller(), m_input, options);
        QSignalSpy finished(&scriptRun, &ScriptRun::finished);
        scriptRun.start(QStringLiteral("open;note x"));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(scriptedDuring);
        QVERIFY(!m_panel->controller().pins().scripted());
        QVERIFY(m_panel->controller().hover().outsideClickArmed());

        // A second script on the same panel closes the card, after which there is nothing left for
        // an outside click to close.
        run(QStringLiteral("close"));
        QVERIFY(!m_panel->controller().hover().outsideClickArmed());
    }

    void exitStatus_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("status");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("holds") << "open;expect open" << 0;
        QTest::newRow("fails") << "open;expect closed" << 1;
    }

    // The exit callback only stores the status here, so the test can go on and look at the panel
    // after the point where a program would have ended.
    void exitStatus() {
        QFETCH(QString, script);
        QFETCH(int, status);
        run(script, true);
        QCOMPARE(m_exitStatus, status);
        // With exitOnEnd the panel is not handed back, unlike at the normal end in
        // scriptedWhileRunning.
        QVERIFY(m_panel->controller().pins().scripted());  // nothing after the exit
    }
};

KELTO_TEST(ScriptRunTest)
#include "ScriptRunTest.moc"
