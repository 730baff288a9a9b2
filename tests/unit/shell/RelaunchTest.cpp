#include "app/Relaunch.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>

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

    // The new start learns that it is a successor and which settings page
    // to open; a page this start itself was handed does not pass on.
    void theSuccessorIsToldWhichSettingsToOpen_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("seen");
        QTest::newRow("language") << "language" << "1 language";
        QTest::newRow("none") << "" << "1 ";
    }

    void theSuccessorIsToldWhichSettingsToOpen() {
        QFETCH(QString, page);
        QFETCH(QString, seen);
        test::TestHome home;
        const QString record = home.path("environment");
        qputenv(Relaunch::settingsPageVariable, "about");
        const QString script = QStringLiteral("printf '%s %s' \"$KELTO_RELAUNCHED\" \"$KELTO_RELAUNCH_SETTINGS\" > ") + record;
        QVERIFY(Relaunch::start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script}, page));
        qunsetenv(Relaunch::settingsPageVariable);
        QFile file(record);
        QTRY_VERIFY(file.exists() && file.size() > 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), seen);
    }

    void takingTheMarks_data() {
        QTest::addColumn<QByteArray>("relaunched");  // empty: not set
        QTest::addColumn<QByteArray>("page");        // empty: not set
        QTest::addColumn<bool>("successor");
        QTest::addColumn<QString>("settingsPage");
        QTest::newRow("a relaunch at a page") << QByteArray("1") << QByteArray("language") << true << "language";
        QTest::newRow("a relaunch") << QByteArray("1") << QByteArray() << true << "";
        // Only a relaunch opens the settings this way.
        QTest::newRow("a page alone") << QByteArray() << QByteArray("language") << false << "";
        QTest::newRow("a plain start") << QByteArray() << QByteArray() << false << "";
    }

    void takingTheMarks() {
        QFETCH(QByteArray, relaunched);
        QFETCH(QByteArray, page);
        QFETCH(bool, successor);
        QFETCH(QString, settingsPage);
        if (!relaunched.isEmpty())
            qputenv(Relaunch::successorVariable, relaunched);
        if (!page.isEmpty())
            qputenv(Relaunch::settingsPageVariable, page);
        const Relaunch::SuccessorMark mark = Relaunch::takeSuccessorMark();
        QCOMPARE(mark.relaunched, successor);
        QCOMPARE(mark.settingsPage, settingsPage);
        // Programs this one starts inherit neither.
        QVERIFY(!qEnvironmentVariableIsSet(Relaunch::successorVariable));
        QVERIFY(!qEnvironmentVariableIsSet(Relaunch::settingsPageVariable));
    }
};

KELTO_TEST(RelaunchTest)
#include "RelaunchTest.moc"
