#include "support/DescribedPages.h"
#include "support/DeveloperRuns.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTest>

using namespace kelto;

// The real program on a private X display and session bus, started with
// developer switches: the swipe bench's report comes after its programme,
// the sent clicks reach the drag log, and the work log counts the work of
// each phase.
class DeveloperBenchLaunchTest : public QObject {
    Q_OBJECT

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A user past the onboarding, with these pages when they are given.
    static void writeSettings(const test::TestHome& home, const QString& pages = {}) {
        QJsonObject stored{
            {"keltoLaunchedBefore", true}, {"keltoOnboardingStarted", true}, {"keltoOnboardingDone", true}};
        if (!pages.isEmpty())
            stored.insert("notchPages", test::pagesJson(test::pagesFrom(pages)));
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       QJsonDocument(stored).toJson());
    }

private Q_SLOTS:
    void switchesStartTheBenchAndTheClicks() {
        test::TestHome home;
        test::PrivateBus bus;
        writeSettings(home);
        const QString report = home.path(QStringLiteral("swipe.txt"));
        const QString log = home.path(QStringLiteral("drag.log"));
        QProcessEnvironment settings;
        settings.insert("KELTO_SWIPEBENCH", report);
        settings.insert("KELTO_SENDCLICKS", "10,10;;20,abc,30");
        settings.insert("KELTO_DRAGLOG", log);
        test::runProgramUntil(settings, [&report] { return QFile::exists(report); }, 180000);
        const QByteArray bench = read(report);
        QVERIFY2(bench.startsWith("ticks "), bench.constData());
        QVERIFY(bench.contains(">25ms "));
        const QByteArray lines = read(log);
        QCOMPARE(lines.count("click at "), 2);
        QVERIFY2(lines.contains("click at 10,10 section=") && lines.contains("click at 20,30 section="),
                 lines.constData());
        QCOMPARE(lines.count("after click section="), 2);
    }

    // The click test's real clicks open the settings with the gear and
    // reach every page through the tab row.
    void theClickTestReachesEveryTab() {
        test::TestHome home;
        test::PrivateBus bus;
        writeSettings(home, QStringLiteral("a: timer@0,0 | b: notes@0,0 | c: clipboard@0,0 | d: shelf@0,0"));
        const QString report = home.path(QStringLiteral("clicks.txt"));
        QProcessEnvironment settings;
        settings.insert("KELTO_CLICKTEST", report);
        QVERIFY(test::runProgramUntil(settings, [&report] { return QFile::exists(report); }, 120000) >= 0);
        QCOMPARE(test::reportLines(report), (QStringList{"Bedienungshilfen: frei", "Zahnrad: öffnet Einstellungen ✓",
                                                         "Reiter erreicht: b c d ✓", ""}));
    }

    // The work log counts the notch's root view wherever the card changes:
    // opening it, changing its page and closing it each lay the view out
    // anew, in the phase the change opens.
    void theWorkLogCountsTheRootView() {
        test::TestHome home;
        test::PrivateBus bus;
        writeSettings(home, QStringLiteral("start: agents@0,0 | s: shelf@0,0 | c: clipboard@0,0"));
        const QString log = home.path(QStringLiteral("work.log"));
        QProcessEnvironment settings;
        settings.insert("KELTO_WORKLOG", log);
        settings.insert("KELTO_WORKLOG_SECONDS", "0.3");
        QVERIFY(test::runProgramUntil(settings, [&log] { return read(log).contains("  fertig\n"); }, 120000) >= 0);
        QMap<QString, QString> phases;
        // Each line is the time of day, two blanks and the message.
        for (const QString& line : test::reportLines(log)) {
            const QString message = line.mid(line.indexOf(QStringLiteral("  ")) + 2);
            const qsizetype colon = message.indexOf(QStringLiteral(": "));
            if (colon > 0)
                phases.insert(message.left(colon), message.mid(colon + 2));
        }
        for (const char* phase : {"öffnen auf Agenten", "wechseln zur Ablage", "wechseln zu Kopiert", "schließen"})
            QVERIFY2(phases.value(QString::fromUtf8(phase)).contains(QStringLiteral("NotchView: Wurzel neu berechnet")),
                     qPrintable(QString::fromUtf8(phase) + QStringLiteral(" — ") + QString::fromUtf8(read(log))));
    }
};

KELTO_TEST_X11(DeveloperBenchLaunchTest)
#include "DeveloperBenchLaunchTest.moc"
