#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/WidgetSheetRun.h"
#include "model/batteries/BatteryStore.h"
#include "platform/fake/FakePowerSources.h"
#include "model/widgetdata/SystemMonitor.h"
#include "model/devtools/WidgetSheetDrawing.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The developer's widget sheet over the program's windows with fake
// platform services, its waits shortened.
class WidgetSheetRunTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The report, the picture of the grid and the marker, into a folder
    // whose parents are made on the way.
    void writesReportPictureAndMarker() {
        test::ServicesFixture fixture;
        AppServices& services = fixture.services();
        services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
        AppWindows windows(services);
        services.startSequence().start();
        const DeveloperTools& tools = services.developerTools();
        QVERIFY(tools.widgetSheetDrawingMaker());

        QTemporaryDir folder;
        const QDir out(folder.path() + QStringLiteral("/a/b"));
        FakePowerSources& power = fixture.fakes().powerSources();
        const int readsBefore = power.readCount();
        {
            const WidgetSheetRun::Stores stores{&services.weather(), &services.calendar(), &services.reminders(),
                                                &services.systemMonitor(), &services.batteries()};
            WidgetSheetRun run(stores, tools.widgetSheetDrawingMaker()(), out.path(), 0.01);
            QSignalSpy finished(&run, &WidgetSheetRun::finished);
            run.start();
            // The sheet's views are never shown, so the sheet itself keeps
            // the monitor sampling while it draws, and no longer than that.
            QVERIFY(services.systemMonitor().isRunning());
            QVERIFY(finished.wait(20000));
        }
        QVERIFY(!services.systemMonitor().isRunning());
        // Nor would the battery widget ask for a reading.
        QTRY_VERIFY(power.readCount() > readsBefore);
        power.answerReads();
        QTRY_VERIFY(services.batteries().ready());

        QStringList written = out.entryList(QDir::Files);
        written.sort();
        QCOMPARE(written, (QStringList{"done.txt", "widgets.png", "widgets.txt"}));

        QFile done(out.filePath("done.txt"));
        QVERIFY(done.open(QIODevice::ReadOnly));
        QCOMPARE(done.readAll(), QByteArray("done"));

        QFile report(out.filePath("widgets.txt"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(report.readAll()).split(u'\n');
        QCOMPARE(lines.size(), 2 + 112 + 1);
        QCOMPARE(lines.first(), QStringLiteral("Widget × Größe — Rahmen / Bedarf (Breite × Höhe) — Ergebnis"));
        QVERIFY(lines.contains(QStringLiteral("shelf\twideLarge\t472×203\t472×203\tangeboten, passt")));
        QCOMPARE(lines.last(), QString());

        const QImage picture(out.filePath("widgets.png"));
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 2 * (472 + 310 + 229));
    }
};

KELTO_TEST(WidgetSheetRunTest)
#include "WidgetSheetRunTest.moc"
