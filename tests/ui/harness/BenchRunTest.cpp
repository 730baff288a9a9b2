/*
 * Runs each bench to its end against a fixture's services and then checks two things: the text
 * report the bench wrote, and the state it left in the model. Both tests go through the same
 * order: fixture, windows, model start, bench run, report, state. The report goes to a temporary
 * folder that lives as long as the test, so it has to be read before the test returns. The fixture
 * is declared before the windows that refer to its services, and so outlives them.
 */
#include "app/AnimationBenchRun.h"
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/SwipeBenchRun.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchDragState.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchSectionState.h"
#include "model/shelf/NotchShelf.h"
#include "model/timer/FocusTimer.h"
#include "support/DeveloperRuns.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The animation and swipe benches over the program's windows with fake
// platform services and the machine's clock, their pauses shortened.
class BenchRunTest : public QObject {
    Q_OBJECT

    static void startModel(AppServices& services) {
        // Replaced before the start sequence runs, so that the start already finds the quiet
        // round.
        services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
        services.startSequence().start();
    }

private Q_SLOTS:
    // The statistics line, then one line per spike; the programme sends its
    // jumps and wheel steps in order, lands on the shelf twice and leaves
    // the card closed without a file drag.
    void swipeBenchReportsTicksAndLeavesTheCardClosed() {
        test::ServicesFixture fixture(test::ServicesFixture::Time::Machine);
        AppServices& services = fixture.services();
        AppWindows windows(services);
        startModel(services);
        NotchChrome& chrome = services.notchPanel().chrome();
        // Both spies are attached before the run, since a spy records only what is emitted after
        // it was made.
        QSignalSpy requests(&chrome.section(), &NotchSectionState::requested);
        QSignalSpy landings(&services.shelf(), &NotchShelf::landed);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("swipe.txt"));
        SwipeBenchRun run(services, path, 0.05);
        test::runToEnd(run);

        const QStringList report = test::reportLines(path);
        // The later mid() relies on this minimum: with two lines its length would be -1, which Qt
        // reads as "everything to the end".
        QVERIFY(report.size() >= 3);
        const QRegularExpressionMatch statistics =
            QRegularExpression(QStringLiteral("^ticks (\\d+)  mean \\d+\\.\\d ms  p95 \\d+\\.\\d ms  max \\d+\\.\\d ms  "
                                              ">25ms \\d+$"))
                .match(report.first());
        QVERIFY2(statistics.hasMatch(), qPrintable(report.first()));
        QVERIFY(statistics.captured(1).toInt() >= 20);
        // The text ends with a line break, so splitting it leaves an empty last entry.
        QCOMPARE(report.last(), QString());
        const QRegularExpression spike(QStringLiteral("^\\d+ ms @ .+$"));
        // Leaves out the statistics line and the last two entries. With six entries this is mid(1,
        // 3), indices 1 to 3; with three it is empty and the loop does nothing.
        for (const QString& line : report.mid(1, report.size() - 3))
            QVERIFY2(spike.match(line).hasMatch(), qPrintable(line));

        QList<NotchSectionRequest> sent;
        for (const QList<QVariant>& request : requests)
            sent.append(request.at(0).value<NotchSectionRequest>());
        using R = NotchSectionRequest;
        // Compares the whole list, so a request that is missing, extra or out of order fails the
        // test.
        QCOMPARE(sent, (QList{R::jump(2), R::jump(3), R::jump(4), R::jump(1), R::jump(3), R::step(1), R::step(1),
                              R::step(1), R::jump(1)}));
        QCOMPARE(landings.size(), 2);
        QVERIFY(!chrome.card().pinned() && !chrome.card().hovering() && !chrome.drag().fileDrag());
    }

    // The three lines and the phases with spikes; the frames of four films;
    // every setting back as it was (an absent key absent again) and the
    // focus timer stopped again.
    void animationBenchReportsFilmsAndPutsTheSettingsBack() {
        test::ServicesFixture fixture(test::ServicesFixture::Time::Machine);
        AppServices& services = fixture.services();
        AppWindows windows(services);
        startModel(services);
        // One setting gets a stored value and the slot key below stays absent, so the end of the
        // test can check both ways of putting a setting back.
        NotchSettings::sideWidth.set(services.defaults(), QStringLiteral("wide"));
        const QString slotKey = QStringLiteral("notchSlot.closedLeft");
        QVERIFY(!RawDefaults(services.defaults()).storedValue(slotKey).isValid());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("anim.txt"));
        AnimationBenchRun run(services, path, folder.filePath(QStringLiteral("frames/a")), 0.01);
        test::runToEnd(run);

        const QStringList report = test::reportLines(path);
        QVERIFY(report.size() >= 4);
        const QRegularExpressionMatch ticks =
            QRegularExpression(QStringLiteral("^ticks (\\d+), Phasen mit Rucklern > 25 ms: (\\d+)$")).match(report.at(0));
        QVERIFY2(ticks.hasMatch(), qPrintable(report.at(0)));
        QVERIFY(ticks.captured(1).toInt() > 0);
        // Three fixed lines, one for each phase counted in the first line, and the empty entry
        // after the last line break: 2 phases make 6 entries, none make 4.
        QCOMPARE(report.size(), 3 + ticks.captured(2).toInt() + 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^Zeigerbewegung: \\d+\\.\\d µs pro Ereignis$")).match(report.at(1)).hasMatch(),
                 qPrintable(report.at(1)));
        // The near zone is built from the trigger zone and the card.
        QVERIFY2(report.at(2).startsWith(QStringLiteral("Nah-Bereich enthält Auslösezone, Karte, Hardware-Notch: ja, ja, ")),
                 qPrintable(report.at(2)));

        const QStringList frames = QDir(folder.filePath(QStringLiteral("frames/a"))).entryList(QDir::Files);
        QCOMPARE(frames.size(), 4 * AnimationBenchRun::framesPerFilm);
        const QRegularExpression frame(QStringLiteral("^(oeffnen|schliessen|tausch|breite)-\\d\\d-\\d{3,}ms\\.png$"));
        for (const QString& name : frames)
            QVERIFY2(frame.match(name).hasMatch(), qPrintable(name));
        // filter() matches substrings, so the film's name and the closing dash tie the 17 to the
        // frame number; a time such as 170ms cannot match.
        QCOMPARE(frames.filter(QStringLiteral("oeffnen-17-")).size(), 1);

        QCOMPARE(NotchSettings::sideWidth.value(services.defaults()), QStringLiteral("wide"));
        // Asks for the stored value, because an absent key and a key written back with some value
        // must be told apart here.
        QVERIFY(!RawDefaults(services.defaults()).storedValue(slotKey).isValid());
        QVERIFY(!services.focusTimer().running());
        QVERIFY(!services.notchPanel().chrome().card().pinned());
    }
};

KELTO_TEST(BenchRunTest)
#include "BenchRunTest.moc"
