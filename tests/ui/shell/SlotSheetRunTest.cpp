/*
 * Checks how the list of kinds is parsed and then carries out one whole run for the clock. The run
 * works through the event loop and reports its end with a signal; only then does the test compare
 * the names of the files written, the text of two of them and the state of the settings and the
 * timer.
 */
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/SlotSheetRun.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/timer/FocusTimer.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The developer's sheet of side readings over the program's windows with
// fake platform services, its pauses shortened.
class SlotSheetRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The variables belong to the process and are removed here because a failed check leaves the
    // test function early.
    void cleanup() {
        for (const char* name : {"KELTO_SLOTSHEET_ONLY", "KELTO_SLOTSHEET_AUTO"})
            qunsetenv(name);
    }

    // Pieces are taken as they are: empty ones are dropped, one with a
    // blank or a capital names nothing.
    void theKindsToPhotograph_data() {
        QTest::addColumn<QString>("only");
        QTest::addColumn<QList<NotchSlot>>("kinds");
        QTest::newRow("empty piece") << "clock,,battery" << QList{NotchSlot::Clock, NotchSlot::Battery};
        // The second piece is " battery" with its leading blank, so only the clock remains.
        QTest::newRow("blank after comma") << "clock, battery" << QList{NotchSlot::Clock};
        QTest::newRow("capital") << "Clock" << QList<NotchSlot>{};
        QTest::newRow("empty") << "" << QList<NotchSlot>{};
    }
    void theKindsToPhotograph() {
        QFETCH(QString, only);
        QTEST(SlotSheetRun::kinds(only), "kinds");
        // No list at all gives 37 kinds, whereas the empty string above gives none. The number has
        // to follow when the default kinds change.
        QCOMPARE(SlotSheetRun::kinds(std::nullopt).size(), 37);
    }

    // One kind: four closed widths with their geometry, two open
    // appearances, the auto pass, the marker; the settings are put back.
    void writesTheSheetAndPutsTheSettingsBack() {
        // Both variables are set before the fixture and the run are built, so they are in place
        // whichever of them reads the environment.
        qputenv("KELTO_SLOTSHEET_ONLY", "clock");
        qputenv("KELTO_SLOTSHEET_AUTO", "");
        test::ServicesFixture fixture;
        AppServices& services = fixture.services();
        services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
        AppWindows windows(services);
        services.startSequence().start();
        RawDefaults(services.defaults()).set(QStringLiteral("notchSlot.closedLeft"), QStringLiteral("battery"));

        QTemporaryDir folder;
        // The folder "out" does not exist yet, so the run has to create it.
        SlotSheetRun run(services, folder.path() + QStringLiteral("/out"), 0.01);
        QSignalSpy finished(&run, &SlotSheetRun::finished);
        run.start();
        // The spy counts only a signal that arrives while it waits, so one emitted within start()
        // would fail here.
        QVERIFY(finished.wait(20000));

        // The whole list is compared, so an extra file fails as well as a missing one: 3 names
        // here, 4 widths with 2 files each and 4 scenarios with 2 each make 19.
        QStringList expected{"done.txt", "clock-open-dark.png", "clock-open-light.png"};
        for (const QString width : {"narrow", "normal", "wide", "wider"})
            expected << "clock-closed-" + width + ".png" << "geometry-" + width + ".txt";
        for (const QString scenario : {"links-auto", "rechts-auto", "rechts-auto-auf-timer", "beide-auto"})
            expected << "auto-" + scenario + "-closed-narrow.png" << "auto-" + scenario + "-closed-normal.png";
        const QDir out(folder.path() + QStringLiteral("/out"));
        QStringList written = out.entryList(QDir::Files);
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);

        QFile done(out.filePath("done.txt"));
        QVERIFY(done.open(QIODevice::ReadOnly));
        QCOMPARE(done.readAll(), QByteArray("fertig\n"));
        QFile geometry(out.filePath("geometry-normal.txt"));
        QVERIFY(geometry.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = geometry.readAll().split('\n');
        // A final newline gives an empty last piece, so four lines ending in one count as five.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.first(), QByteArray("notch none"));
        QVERIFY(lines.at(1).startsWith("shape "));

        const Defaults& defaults = services.defaults();
        QCOMPARE(RawDefaults(defaults).value(QStringLiteral("notchSlot.closedLeft")),
                 QVariant(QStringLiteral("battery")));
        // This key was not stored by the test, so it must be absent again afterwards, not left
        // with an empty text.
        QVERIFY(!RawDefaults(defaults).storedValue(QStringLiteral("widgetCustomText")).isValid());
        QVERIFY(!services.focusTimer().running());
    }
};

KELTO_TEST(SlotSheetRunTest)
#include "SlotSheetRunTest.moc"
