#include "app/Relaunch.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

// What a relaunch hands the new start of the program.
class RelaunchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void argumentsKeepTheSettingsButTheLanguage_data() {
        QTest::addColumn<QStringList>("commandLine");
        QTest::addColumn<QStringList>("relaunched");
        QTest::newRow("none") << QStringList{"kelto"} << QStringList{};
        QTest::newRow("settings stay") << QStringList{"kelto", "-notchShadow", "NO", "-x", "1"}
                                       << QStringList{"-notchShadow", "NO", "-x", "1"};
        // The language of an earlier relaunch would outvote the new choice.
        QTest::newRow("language goes") << QStringList{"kelto", "-AppleLanguages", "(de)", "-x", "1"}
                                       << QStringList{"-x", "1"};
        // The first start carried these requests out already.
        QTest::newRow("urls go") << QStringList{"kelto", "kelto://notify?title=Hi", "KELTO:open", "-x", "1"}
                                 << QStringList{"-x", "1"};
        // A value is the key's, whatever it looks like.
        QTest::newRow("values stay") << QStringList{"kelto", "-a", "kelto://x", "-b", "-AppleLanguages"}
                                     << QStringList{"-a", "kelto://x", "-b", "-AppleLanguages"};
        QTest::newRow("key without value") << QStringList{"kelto", "-x", "1", "-y"} << QStringList{"-x", "1", "-y"};
    }

    void argumentsKeepTheSettingsButTheLanguage() {
        QFETCH(QStringList, commandLine);
        QFETCH(QStringList, relaunched);
        QCOMPARE(Relaunch::arguments(commandLine), relaunched);
    }

    // The caller keeps running and says so when the new start fails.
    void startThatCannotRunReportsIt() {
        QVERIFY(!Relaunch::start(QStringLiteral("/nonexistent/kelto"), {}));
    }
};

KELTO_TEST(RelaunchTest)
#include "RelaunchTest.moc"
