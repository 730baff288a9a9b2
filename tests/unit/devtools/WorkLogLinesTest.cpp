/*
 * Compares the texts built by WorkLogLines with whole expected strings, and lets SpikeLog write to
 * a real file in a temporary directory that is then read back with QFile. The slots share no
 * state: each makes its own input, so they can run in any order. A change to the wording, the
 * separators or the sort order of a line therefore has to be made here too.
 */
#include "core/SpikeLog.h"
#include "model/devtools/WorkLogLines.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The lines of the work log and the log file they go to.
class WorkLogLinesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void phaseSeconds_data() {
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<double>("seconds");
        QTest::newRow("absent") << std::optional<QString>() << 60.0;
        QTest::newRow("whole") << std::optional<QString>("30") << 30.0;
        QTest::newRow("fraction") << std::optional<QString>("7.9") << 7.9;
        // From here down, text that is there but gives no usable length ends at the same 60.0 as
        // no text at all.
        QTest::newRow("empty") << std::optional<QString>("") << 60.0;
        // The blank is not trimmed away; the whole text is refused.
        QTest::newRow("leading blank") << std::optional<QString>(" 30") << 60.0;
        // "inf" can be read as a double, so being a number is not enough; the value must be finite
        // as well.
        QTest::newRow("infinite") << std::optional<QString>("inf") << 60.0;
        QTest::newRow("negative") << std::optional<QString>("-5") << 60.0;
    }

    void phaseSeconds() {
        QFETCH(std::optional<QString>, value);
        QFETCH(double, seconds);
        QCOMPARE(WorkLogLines::phaseSeconds(value), seconds);
    }

    void lines() {
        QCOMPARE(WorkLogLines::header(3, true, 12, 60), QStringLiteral("Ablage 3 Dateien · Kopiert an, 12 Einträge · Phase 60 s"));
        // The seconds are cut, not rounded: 7.9 is shown as 7.
        QCOMPARE(WorkLogLines::header(0, false, 0, 7.9), QStringLiteral("Ablage 0 Dateien · Kopiert aus, 0 Einträge · Phase 7 s"));
        // Without any counts the line says "nichts" instead of ending after the colon.
        QCOMPARE(WorkLogLines::phase(QStringLiteral("wieder geschlossen"), {}),
                 QStringLiteral("wieder geschlossen: nichts"));
        // Sorted by name, upper case before lower case.
        QCOMPARE(WorkLogLines::phase(QStringLiteral("offen"), {{QStringLiteral("Kopiert: Abfrage"), 12},
                                                             {QStringLiteral("Ablage: speichern"), 5},
                                                             {QStringLiteral("Ablage: Vorschaubild"), 1}}),
                 QStringLiteral("offen: Ablage: Vorschaubild 1 · Ablage: speichern 5 · Kopiert: Abfrage 12"));
    }

    // The log is emptied once and then only appended to; a file that is gone
    // is not made again.
    void logFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("work.log"));
        QFile old(path);
        // Content from before, so that clear() has something to remove.
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("alt\n");
        old.close();
        const SpikeLog log(path);
        log.clear();
        log.write(QStringLiteral("eins"));
        log.write(QStringLiteral("zwei"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        // Two lines, each ended by a line break, split into three parts with the last one empty; a
        // surviving "alt" would make it four.
        QCOMPARE(lines.size(), 3);
        // Only the end is compared, as the time in front depends on when the test runs.
        QVERIFY(lines.at(0).endsWith("  eins"));
        QVERIFY(lines.at(1).endsWith("  zwei"));
        file.close();

        QVERIFY(QFile::remove(path));
        log.write(QStringLiteral("drei"));
        QVERIFY(!QFile::exists(path));
    }

    void timeOfDay() {
        const QTime time(14, 3, 7);
        QCOMPARE(SpikeLog::line(time, QStringLiteral("x"), QLocale(QLocale::German)), QStringLiteral("14:03:07  x\n"));
        // The blank before PM can be a plain or a narrow no-break space depending on the locale
        // data, so only the start and the end are checked.
        const QString american = SpikeLog::line(time, QStringLiteral("x"), QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY2(american.startsWith(QStringLiteral("2:03:07")) && american.endsWith(QStringLiteral("PM  x\n")),
                 qPrintable(american));
    }
};

KELTO_TEST(WorkLogLinesTest)
#include "WorkLogLinesTest.moc"
