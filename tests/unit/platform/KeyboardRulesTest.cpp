/*
 * Checks two lookups that lead from the keyboard setup to a short language label. One reads the
 * XML list of layouts from a device and maps each layout name to a language; the other takes a
 * block of NUL-separated rules names and picks the layout of a numbered group. Both are run on
 * small inputs held in memory, so the keyboard settings of the machine play no part.
 */
#include "platform/KeyboardRules.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QTest>

using namespace kelto;

namespace {

// A slice of the keyboard rules' layout list: a layout with one language,
// one with two, one with none, and a variant whose language differs from its
// layout's.
const QByteArray rules =
    "<xkbConfigRegistry><layoutList>"
    "<layout><configItem><name>us</name><languageList><iso639Id>eng</iso639Id></languageList></configItem>"
    "<variantList><variant><configItem><name>chr</name><languageList><iso639Id>chr</iso639Id></languageList>"
    "</configItem></variant></variantList></layout>"
    "<layout><configItem><name>ch</name><languageList><iso639Id>ger</iso639Id><iso639Id>fra</iso639Id>"
    "</languageList></configItem></layout>"
    "<layout><configItem><name>custom</name></configItem></layout>"
    "<layout><configItem><name>odd</name><languageList><iso639Id>zzz</iso639Id></languageList></configItem></layout>"
    "</layoutList></xkbConfigRegistry>";

}  // namespace

class KeyboardRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageOfLayout_data() {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("language");
        const QString dash = QStringLiteral("\u2013");
        QTest::newRow("one language") << "us" << "EN";
        // "ger" is the bibliographic ISO 639-2 code for German and has to give the same "DE" as
        // "deu" would. The second language, "fra", is ignored.
        QTest::newRow("first of two, bibliographic code") << "ch" << "DE";
        QTest::newRow("a variant is no layout") << "chr" << dash;
        QTest::newRow("no language") << "custom" << dash;
        QTest::newRow("code without a language") << "odd" << dash;
        QTest::newRow("unknown layout") << "xx" << dash;
    }

    void languageOfLayout() {
        QFETCH(QString, layout);
        QFETCH(QString, language);
        // QBuffer needs an array it may write to, so the constant is copied; the copy is declared
        // first and therefore outlives the buffer.
        QByteArray content = rules;
        QBuffer buffer(&content);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const QString dash = QStringLiteral("\u2013");
        // The fallback dash makes a layout missing from the map and one without a usable language
        // look the same.
        QCOMPARE(KeyboardRules::languagesOfLayouts(buffer).value(layout, dash), language);
    }

    void layoutOfGroup_data() {
        QTest::addColumn<QByteArray>("names");
        QTest::addColumn<int>("group");
        QTest::addColumn<QString>("layout");  // empty: none
        // The length is given because the text contains NUL bytes, at which a plain C string would
        // end. The fields take 6 + 6 + 6 + 12 + 21 = 51 bytes, and the third one, "us,de", is
        // split at the comma by group number.
        const QByteArray two("evdev\0pc105\0us,de\0,nodeadkeys\0grp:alt_shift_toggle\0", 51);
        QTest::newRow("first group") << two << 0 << "us";
        QTest::newRow("second group") << two << 1 << "de";
        QTest::newRow("no such group") << two << 2 << "";
        QTest::newRow("no rules names") << QByteArray() << 0 << "";
        // The third field is present but empty, which counts as no layout, just like an empty
        // block.
        QTest::newRow("empty layout") << QByteArray("evdev\0pc105\0\0\0", 14) << 0 << "";
    }

    void layoutOfGroup() {
        QFETCH(QByteArray, names);
        QFETCH(int, group);
        QFETCH(QString, layout);
        QCOMPARE(KeyboardRules::layoutOfGroup(names, group).value_or(QString()), layout);
    }
};

KELTO_TEST(KeyboardRulesTest)

#include "KeyboardRulesTest.moc"
