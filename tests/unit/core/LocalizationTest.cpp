/*
 * Checks how texts are looked up by their German key, filled with arguments and shown in the
 * installed language. Before the first test, two small catalogues are compiled with lrelease into
 * a temporary folder, and testPrefix() then directs install() to them instead of the built-in
 * ones. Installed catalogues affect the whole application and outlast a single test, so each test
 * that depends on them first installs or removes what it needs. Substitution is also tested on its
 * own, without any catalogue.
 */
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/ShownLanguage.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

using namespace kelto;

namespace {

// Small id-based catalogues in Qt Linguist's format, compiled by the test.
const QByteArray kEnglishCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name></name>
    <message id="Hallo">
        <source></source>
        <translation>Hello</translation>
    </message>
    <message id="Nur Englisch">
        <source></source>
        <translation>English only</translation>
    </message>
    <message id="Zeige %@ in der Notch">
        <source></source>
        <translation>Show %@ in the notch</translation>
    </message>
    <message id="vor %lld Tagen" numerus="yes">
        <source></source>
        <translation>
            <numerusform>%lld day ago</numerusform>
            <numerusform>%lld days ago</numerusform>
        </translation>
    </message>
</context>
</TS>
)";

// Holds just one message, so that every other key has to fall through to the English catalogue
// beneath it.
const QByteArray kFrenchCatalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name></name>
    <message id="Hallo">
        <source></source>
        <translation>Bonjour</translation>
    </message>
</context>
</TS>
)";

// The fallback path is returned without checking that it exists; if the tool is missing there too,
// compile() fails when starting it.
QString lreleasePath() {
    const QString besideQt = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease");
    return QFile::exists(besideQt) ? besideQt : QStringLiteral("/usr/lib/qt6/bin/lrelease");
}

// Keeps the number types apart, because substitution formats integers and doubles by different
// rules and the first integer chooses the plural form. Every type not listed is passed as text.
QList<LocalizedArgument> toArguments(const QVariantList& values) {
    QList<LocalizedArgument> arguments;
    for (const QVariant& value : values) {
        switch (value.typeId()) {
        case QMetaType::LongLong: arguments.append(value.toLongLong()); break;
        case QMetaType::Int: arguments.append(value.toInt()); break;
        case QMetaType::Double: arguments.append(value.toDouble()); break;
        default: arguments.append(value.toString()); break;
        }
    }
    return arguments;
}

}  // namespace

class LocalizationTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private:
    QTemporaryDir m_catalogues;

    // The files are named by this prefix, the language code and .qm, so compile() and this
    // function have to use the same beginning.
    QString testPrefix() const { return m_catalogues.filePath(QStringLiteral("test_")); }

    // A failed check returns from this helper only, so initTestCase() carries on with the next
    // catalogue. The failure is still recorded, and Qt Test then runs none of the test functions.
    void compile(const QString& code, const QByteArray& source) {
        const QString ts = m_catalogues.filePath("test_" + code + ".ts");
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source);
        // The file has to be closed before lrelease starts, or buffered text might not be on disk
        // yet.
        file.close();
        QProcess lrelease;
        lrelease.start(lreleasePath(), {"-idbased", "-silent", ts, "-qm", m_catalogues.filePath("test_" + code + ".qm")});
        // This fails if the tool could not be started as well as if it takes over 30 seconds; the
        // exit code is meaningful only after it has passed.
        QVERIFY2(lrelease.waitForFinished(30000), qPrintable(lrelease.errorString()));
        QVERIFY2(lrelease.exitCode() == 0, lrelease.readAllStandardError().constData());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_catalogues.isValid());
        compile("en", kEnglishCatalogue);
        compile("fr", kFrenchCatalogue);
    }

    // A placeholder without a matching argument stays in the text as written, and surplus
    // arguments are dropped. Plain placeholders take the arguments in order, while %2$@ picks the
    // second, counted from one.
    void substitution_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariantList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("text") << "Zeige %@ in der Notch" << QVariantList{"Timer"} << "Zeige Timer in der Notch";
        QTest::newRow("long long") << "vor %lld Tagen" << QVariantList{3LL} << "vor 3 Tagen";
        QTest::newRow("two ints in order") << "%d von %d" << QVariantList{2, 5} << "2 von 5";
        QTest::newRow("long, negative") << "%ld °C" << QVariantList{-7} << "-7 °C";
        QTest::newRow("no grouping of large numbers") << "%lld Token" << QVariantList{1234567LL} << "1234567 Token";
        QTest::newRow("largest integer") << "%lld" << QVariantList{9223372036854775807LL} << "9223372036854775807";
        QTest::newRow("number for text placeholder") << "%@ %%" << QVariantList{42} << "42 %";
        QTest::newRow("fraction for text placeholder") << "%@" << QVariantList{0.1} << "0.1";
        QTest::newRow("whole double has no exponent") << "%@" << QVariantList{1e6} << "1000000";
        QTest::newRow("percent sign") << "100 %%" << QVariantList{} << "100 %";
        QTest::newRow("positional swap") << "%2$@ vor %1$@" << QVariantList{"a", "b"} << "b vor a";
        QTest::newRow("positional integers") << "%2$lld/%1$lld" << QVariantList{1LL, 2LL} << "2/1";
        QTest::newRow("too few arguments") << "%@ und %@" << QVariantList{"a"} << "a und %@";
        QTest::newRow("no arguments") << "%@: %lld" << QVariantList{} << "%@: %lld";
        QTest::newRow("too many arguments") << "%@" << QVariantList{"a", "b"} << "a";
        QTest::newRow("position beyond arguments") << "%3$@" << QVariantList{"a"} << "%3$@";
        QTest::newRow("position zero") << "%0$@" << QVariantList{"a"} << "%0$@";
        // The position is too large for any integer type, so it must count as out of range and not
        // wrap round to a valid index.
        QTest::newRow("huge position") << "%99999999999999999999$@" << QVariantList{"a"} << "%99999999999999999999$@";
        // An unsupported conversion is copied and uses up no argument, which is why x goes to the
        // %@ after it.
        QTest::newRow("other conversions stay") << "%.1f km, %@" << QVariantList{"x"} << "%.1f km, x";
        QTest::newRow("percent at the end") << "50%" << QVariantList{"x"} << "50%";
        // The format is read once from left to right. If inserted text were read again, the first
        // argument's %@ would swallow the b.
        QTest::newRow("inserted text is not read again") << "%@ %@" << QVariantList{"%@", "b"} << "%@ b";
        QTest::newRow("percent in argument") << "%@" << QVariantList{"%%"} << "%%";
    }
    void substitution() {
        QFETCH(QString, format);
        QFETCH(QVariantList, arguments);
        QFETCH(QString, expected);
        // People's numbers would be grouped in German; these must not be.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::German));
        const QString result = Localization::substitute(format, toArguments(arguments));
        // The default locale is restored before the comparison, because a failing QCOMPARE returns
        // at once and would leave German set for later tests.
        QLocale::setDefault(previous);
        QCOMPARE(result, expected);
    }

    void untranslatedKeyComesBackSubstituted() {
        // Catalogues are installed on purpose: the keys below are in neither French nor English,
        // so the lookup misses in both before the key itself is used.
        m_language.install({QStringLiteral("fr")}, testPrefix());
        QCOMPARE(L("Kein Eintrag"), QString("Kein Eintrag"));
        QCOMPARE(L("Noch %lld Minuten für %@", 5, QString("Straße")), QString("Noch 5 Minuten für Straße"));
    }

    // Only the first language in the list is considered, reduced to its base code, so fr-CA and
    // fr_FR both load fr. English lies beneath it and steps in alone when that language has no
    // catalogue, as with de in this folder.
    void installChoosesFirstLanguageOverEnglish_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("loaded");
        QTest::addColumn<QString>("greeting");
        QTest::addColumn<QString>("englishOnly");
        QTest::newRow("french over english") << QStringList{"fr"} << "fr" << "Bonjour" << "English only";
        QTest::newRow("region falls back") << QStringList{"fr-CA", "en"} << "fr" << "Bonjour" << "English only";
        QTest::newRow("underscore form") << QStringList{"fr_FR"} << "fr" << "Bonjour" << "English only";
        QTest::newRow("english") << QStringList{"en"} << "en" << "Hello" << "English only";
        QTest::newRow("only the first counts") << QStringList{"en", "fr"} << "en" << "Hello" << "English only";
        QTest::newRow("supported without catalogue") << QStringList{"de"} << "en" << "Hello" << "English only";
        QTest::newRow("unsupported") << QStringList{"xx"} << "en" << "Hello" << "English only";
        QTest::newRow("empty list") << QStringList{} << "en" << "Hello" << "English only";
    }
    void installChoosesFirstLanguageOverEnglish() {
        QFETCH(QStringList, languages);
        QFETCH(QString, loaded);
        QFETCH(QString, greeting);
        QFETCH(QString, englishOnly);
        // Start from another language, so each row shows the earlier
        // catalogues are gone.
        m_language.install({QStringLiteral("fr")}, testPrefix());
        // The result is the code actually loaded, not the one asked for: de gives en here.
        QCOMPARE(m_language.install(languages, testPrefix()), loaded);
        QCOMPARE(L("Hallo"), greeting);
        QCOMPARE(L("Nur Englisch"), englishOnly);
        QCOMPARE(L("Zeige %@ in der Notch", "Timer"), QString("Show Timer in the notch"));
    }

    void withoutCataloguesTheKeysShow() {
        m_language.install({QStringLiteral("fr")}, testPrefix());
        // Not even English exists under this prefix. The French texts from the line before must be
        // gone all the same, so a failed install does not keep the earlier catalogues.
        QCOMPARE(m_language.install({QStringLiteral("fr")}, m_catalogues.filePath("missing_")), QString());
        QCOMPARE(L("Hallo"), QString("Hallo"));
    }

    void firstIntegerChoosesPluralForm_data() {
        QTest::addColumn<qlonglong>("days");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one") << 1LL << "1 day ago";
        QTest::newRow("two") << 2LL << "2 days ago";
        QTest::newRow("zero") << 0LL << "0 days ago";
        // The form follows the magnitude, so minus one takes the singular.
        QTest::newRow("minus one") << -1LL << "-1 day ago";
        // Qt's plural lookup takes an int, which this number exceeds. The plural form must still
        // be chosen and the number printed in full.
        QTest::newRow("beyond int") << 5000000000LL << "5000000000 days ago";
    }
    void firstIntegerChoosesPluralForm() {
        QFETCH(qlonglong, days);
        QFETCH(QString, expected);
        m_language.install({QStringLiteral("en")}, testPrefix());
        QCOMPARE(L("vor %lld Tagen", days), expected);
    }

    // The shown language is that of the catalogues Qt consults first, on
    // every thread, and goes with the object that installed them.
    void shownLanguageGoesWithItsCatalogues() {
        const auto shown = [] { return std::pair(Localization::shownLanguage(), Localization::locale().language()); };
        // Waiting for the result here keeps the captured reference valid until the worker has
        // finished.
        const auto shownOnWorker = [&shown] { return QtConcurrent::run(shown).result(); };
        using Shown = std::pair<QString, QLocale::Language>;
        // Earlier tests leave their catalogues installed in the shared member, and these would
        // otherwise show through once the local ones are gone.
        m_language.remove();
        // Without catalogues there is no language code, and the locale is German to match the
        // keys, which are then shown themselves.
        QCOMPARE(shown(), Shown("", QLocale::German));
        {
            LanguageCatalogues english;
            QCOMPARE(english.install({QStringLiteral("en")}, testPrefix()), QStringLiteral("en"));
            QCOMPARE(shownOnWorker(), Shown("en", QLocale::English));
            {
                // Installed later, so Qt consults it before the English one. Its destruction at
                // the end of the block uncovers English again without a new install.
                LanguageCatalogues french;
                QCOMPARE(french.install({QStringLiteral("fr")}, testPrefix()), QStringLiteral("fr"));
                QCOMPARE(shownOnWorker(), Shown("fr", QLocale::French));
                QCOMPARE(L("Hallo"), QString("Bonjour"));
            }
            QCOMPARE(shown(), Shown("en", QLocale::English));
            QCOMPARE(L("Hallo"), QString("Hello"));
            english.remove();
            QCOMPARE(shown(), Shown("", QLocale::German));
            // A failed install must report no language, even though the object had shown one
            // before.
            QCOMPARE(english.install({QStringLiteral("fr")}, m_catalogues.filePath("missing_")), QString());
            QCOMPARE(shown(), Shown("", QLocale::German));
        }
        QCOMPARE(L("Hallo"), QString("Hallo"));
    }

    void everySupportedLanguageHasABuiltInCatalogue() {
        const QStringList codes = Localization::supportedCodes();
        for (const QString& code : codes) {
            QVERIFY2(QFile::exists(":/i18n/kelto_" + code + ".qm"), qPrintable(code));
            // Comparing the returned code matters, because a catalogue that fails to load would
            // quietly fall back to English and return en.
            QCOMPARE(m_language.install({code}), code);
        }
    }
};

KELTO_TEST(LocalizationTest)
#include "LocalizationTest.moc"
