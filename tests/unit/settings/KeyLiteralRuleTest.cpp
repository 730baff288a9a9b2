/*
 * Runs the real check-layers script on a small source tree made for each row. One file declares a
 * key and a key family the way the settings tables do, and another, outside the tables, holds the
 * row's single line. The script's exit status and its report must both agree on whether that line
 * is refused.
 */
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The layer script refuses a settings key spelled as a literal outside the
// settings tables: the key's name, its family's prefix, a family member.
class KeyLiteralRuleTest : public QObject {
    Q_OBJECT

    static bool write(const QString& path, const QByteArray& text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // A short write counts as failure. The file closes on return, which puts buffered bytes on
        // disk before the script starts.
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }

private Q_SLOTS:
    void keyLiteralsOutsideTheTables_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a declared key") << QByteArray("auto k = QStringLiteral(\"testKey\");") << true;
        QTest::newRow("a family member") << QByteArray("auto k = u\"testFamily.member\";") << true;
        QTest::newRow("a family prefix") << QByteArray("auto k = QString(\"testFamily.\") + x;") << true;
        // The family is recognised without its final dot as well.
        QTest::newRow("a prefix without its dot") << QByteArray("bool b = key.startsWith(u\"testFamily\");") << true;
        QTest::newRow("a comment") << QByteArray("// \"testKey\" is read through its setting") << false;
        // The whole literal has to match: "testKeyboard" merely begins with "testKey".
        QTest::newRow("a longer word") << QByteArray("auto k = \"testKeyboard\";") << false;
    }

    void keyLiteralsOutsideTheTables() {
        QFETCH(QByteArray, line);
        QFETCH(bool, refused);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QVERIFY(write(tree.filePath("src/core/settings/TestSettings.h"),
                      "inline constexpr Setting<bool> key{\"testKey\", true, OnReset::Keep, Registered::No};\n"
                      "inline constexpr SettingFamily<QString> family{\"testFamily.\", OnReset::Keep};\n"));
        QVERIFY(write(tree.filePath("src/model/area/Reader.cpp"), line + '\n'));

        QProcess check;
        // KELTO_SOURCE_DIR has to name the source tree, or the script is not found and
        // waitForFinished returns false.
        check.start(qEnvironmentVariable("KELTO_SOURCE_DIR") + "/scripts/check-layers", {tree.filePath("src")});
        QVERIFY(check.waitForFinished());
        const QByteArray report = check.readAllStandardOutput();
        QCOMPARE(check.exitCode(), refused ? 1 : 0);
        // The reader file has one line, hence ":1:". In accepted rows the message must be absent.
        QCOMPARE(report.contains("model/area/Reader.cpp:1: the settings key"), refused);
    }
};

KELTO_TEST(KeyLiteralRuleTest)
#include "KeyLiteralRuleTest.moc"
