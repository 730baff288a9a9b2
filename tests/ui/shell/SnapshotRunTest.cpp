/*
 * Drives a whole SnapshotRun against fixture services and checks the folder it leaves behind. Each
 * data row sets environment variables, builds the program's windows, starts them, then starts the
 * run and waits for its finished signal. The expected file names are worked out from the row and
 * the number of pages, and compared with the folder's full listing. After that the image sizes and
 * the stored settings are checked, so the services have to outlive the run.
 */
#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "app/SnapshotRun.h"
#include "core/Defaults.h"
#include "core/settings/NotchSettings.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/NotchPages.h"
#include "model/panel/PanelWindow.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kelto;

// The developer's snapshot run over the program's windows with fake
// platform services, its pauses shortened.
class SnapshotRunTest : public QObject {
    Q_OBJECT

    static constexpr double pace = 0.02;

private Q_SLOTS:
    void cleanup() {
        // The environment belongs to the process and not to the test object, so without this the
        // variables of one data row would still be set in the next.
        for (const char* name : {"KELTO_SNAPSHOT_ALL", "KELTO_ALERTPREVIEW", "KELTO_SETTINGS_PAGE"})
            qunsetenv(name);
    }

    // Every image the run promises, in both appearances, of the panel's size
    // and the settings' size; the settings it changed are put back.
    void writesEveryImageAndRestoresTheSettings_data() {
        QTest::addColumn<bool>("darkOnly");
        QTest::addColumn<bool>("extras");  // an alert and a settings page
        QTest::newRow("two passes with alert and settings") << false << true;
        QTest::newRow("dark pass alone, nothing else") << true << false;
    }
    void writesEveryImageAndRestoresTheSettings() {
        QFETCH(bool, darkOnly);
        QFETCH(bool, extras);
        if (darkOnly)
            qputenv("KELTO_SNAPSHOT_ALL", "");
        if (extras) {
            qputenv("KELTO_ALERTPREVIEW", "hud");
            qputenv("KELTO_SETTINGS_PAGE", "shelf");
        }
        test::ServicesFixture fixture;
        AppServices& services = fixture.services();
        services.providerBoard().setUsageRound(test::ServicesFixture::quietUsageRound());
        AppWindows windows(services);
        services.startSequence().start();
        // One setting is stored beforehand and the appearance is left alone, so the end of the
        // test can check both cases: a stored value comes back, and an absent one is absent again.
        RawDefaults(services.defaults()).set(NotchSettings::startSection.name(), QStringLiteral("automatic"));

        QTemporaryDir folder;
        SnapshotRun run({services.notchPanel(), services.shelf(), services.defaults(), services.alerts(), services.pages(),
                         services.developerTools().settingsImageMaker()},
                        folder.path() + QStringLiteral("/out"), pace);
        QSignalSpy finished(&run, &SnapshotRun::finished);
        run.start();
        QVERIFY(finished.wait(20000));

        QStringList expected;
        // With one page, the row with extras expects four images for each appearance and two of
        // the settings, ten in all; the dark row expects three.
        const qsizetype pages = services.pages().pages().size();
        QVERIFY(pages >= 1);
        for (const QString& word : darkOnly ? QStringList{"dark"} : QStringList{"dark", "light"}) {
            expected << word + "-closed.png";
            if (extras)
                expected << word + "-alert.png";
            expected << word + "-filedrag.png";
            for (qsizetype page = 1; page <= pages; ++page)
                expected << word + QStringLiteral("-page%1.png").arg(page);
        }
        if (extras)
            expected << "settings-dark.png" << "settings-light.png";
        const QDir out(folder.path() + QStringLiteral("/out"));
        QStringList written = out.entryList(QDir::Files);
        written.sort();
        expected.sort();
        // Comparing the full sorted lists also fails on a file too many, such as a light image in
        // the dark row.
        QCOMPARE(written, expected);
        const QSize panel = services.notchPanel().panel()->frame().size().toSize();
        // After sorting, the first name is dark-alert.png with extras and dark-closed.png without,
        // so each row measures a different kind of panel image.
        QCOMPARE(QImage(out.filePath(expected.first())).size(), panel);
        if (extras) {
            // The whole settings window, at least its usual size.
            const QSize settings = QImage(out.filePath("settings-dark.png")).size();
            QCOMPARE(settings.width(), 780);
            QVERIFY(settings.height() >= 640);
        }

        QCOMPARE(RawDefaults(services.defaults()).storedValue(NotchSettings::startSection.name()),
                 QVariant("automatic"));
        // An invalid value means that nothing is stored under the key; writing a default back
        // would fail here.
        QVERIFY(!RawDefaults(services.defaults()).storedValue(NotchSettings::appearance.name()).isValid());
    }
};

KELTO_TEST(SnapshotRunTest)
#include "SnapshotRunTest.moc"
