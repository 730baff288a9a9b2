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

#include <memory>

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

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<test::PrivateBus> m_bus;

    // A user past the onboarding, with these pages when they are given.
    void writeSettings(const QString& pages = {}) const {
        QJsonObject stored{
            {"keltoLaunchedBefore", true}, {"keltoOnboardingStarted", true}, {"keltoOnboardingDone", true}};
        if (!pages.isEmpty())
            stored.insert("notchPages", test::pagesJson(test::pagesFrom(pages)));
        m_home->writeFile(QDir(m_home->home()).relativeFilePath(m_home->configHome() + "/kelto/defaults.json"),
                          QJsonDocument(stored).toJson());
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_bus = std::make_unique<test::PrivateBus>();
    }
    void cleanup() {
        m_bus.reset();
        m_home.reset();
    }

    void switchesStartTheBenchAndTheClicks() {
        writeSettings();
        const QString report = m_home->path(QStringLiteral("swipe.txt"));
        const QString log = m_home->path(QStringLiteral("drag.log"));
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
        writeSettings(QStringLiteral("a: timer@0,0 | b: notes@0,0 | c: clipboard@0,0 | d: shelf@0,0"));
        const QString report = m_home->path(QStringLiteral("clicks.txt"));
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
        writeSettings(QStringLiteral("start: agents@0,0 | s: shelf@0,0 | c: clipboard@0,0"));
        const QString log = m_home->path(QStringLiteral("work.log"));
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
