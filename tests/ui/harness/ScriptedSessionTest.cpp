#include "support/DescribedPages.h"
#include "support/DeveloperRuns.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

using namespace kelto;

namespace {

// Hovers the card open, pages through, edits the first page, moves a widget
// and closes. Every step waits for nothing but its own state change.
const char* const session =
    "expect closed; hoveron; expect open;"
    "page 2; expect page 2; page 3; expect page 3; page 1; expect page 1;"
    "edit; expect editing; move music 1; expect spot music 3 0; commit; expect notediting;"
    "expect spot music 3 0; expect pageat 1 timer;"
    "hoveroff; close; expect closed";

}  // namespace

// The real program on a private X display and session bus, driven by a
// script given at start-up, ends with a status that says whether every
// expectation held.
class ScriptedSessionTest : public QObject {
    Q_OBJECT

    static int runScript(const test::TestHome& home, const QString& script, const QString& log) {
        home.writeFile(QDir(home.home()).relativeFilePath(home.configHome() + QStringLiteral("/kelto/defaults.json")),
                       R"({"keltoLaunchedBefore": true, "keltoOnboardingStarted": true, "keltoOnboardingDone": true})");
        QProcessEnvironment settings;
        settings.insert("KELTO_PAGES", test::pagesJson(test::pagesFrom(
                                           QStringLiteral("a: timer@0,0 music@2,0 | b: calendar@0,0 | c: notes@0,0"))));
        settings.insert("KELTO_SCRIPT", script);
        settings.insert("KELTO_DRAGLOG", log);
        return test::runScriptedProgram(settings);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void sessionPassesAndExitsWithZero() {
        test::TestHome home;
        test::PrivateBus bus;
        const QString log = home.path(QStringLiteral("drag.log"));
        QCOMPARE(runScript(home, QString::fromLatin1(session), log), 0);
        const QByteArray lines = read(log);
        QVERIFY2(lines.contains("script: done, 0 failed"), lines.constData());
        QCOMPARE(lines.count("script: PASS "), 11);
    }

    // A failed expectation and an unknown step: both counted, status 1.
    void failuresEndWithOne() {
        test::TestHome home;
        test::PrivateBus bus;
        const QString log = home.path(QStringLiteral("drag.log"));
        QCOMPARE(runScript(home, QStringLiteral("open;expect closed;OPEN"), log), 1);
        const QByteArray lines = read(log);
        QVERIFY2(lines.contains("script: FAIL expect closed (open=true editing=false page=a pages=3)"),
                 lines.constData());
        QVERIFY(lines.contains("script: FAIL unknown step: OPEN"));
        QVERIFY(lines.contains("script: done, 2 failed"));
    }
};

KELTO_TEST_X11(ScriptedSessionTest)
#include "ScriptedSessionTest.moc"
