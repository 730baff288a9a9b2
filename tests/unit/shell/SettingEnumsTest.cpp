/*
 * Checks how setting enumerations turn into raw text and back, how their cases are labelled in
 * German and English, and how the swipe and language settings are read from stored values. A
 * single table of expected cases feeds two data functions, which hand each row an enumeration name
 * and a position. factsOf and readsAsCase turn such a name back into a type, so one test body
 * serves six enumerations. Tests that need stored settings build their own TestHome and Defaults.
 * The installed catalogue is the one state shared between rows, and cleanup removes it after each.
 */
#include "core/Defaults.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "core/settings/RawDefaults.h"
#include "model/shell/AgentWindowPreference.h"
#include "model/shell/AppLanguage.h"
#include "model/shell/MotionPreference.h"
#include "model/shell/RezirBackground.h"
#include "model/shell/StartSection.h"
#include "model/shell/SwipeSensitivity.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/TypedText.h"

#include <QTest>

#include <type_traits>

using namespace kelto;
using kelto::test::typed;

namespace {


// The path depends on the home alone, so two Defaults built over the same home share one file;
// preparingNeverOverwritesAChoice relies on that to play two launches.
QString enumsSettingsPath(const test::TestHome& home) {
    return home.configHome() + "/kelto/defaults.json";
}

// The rows of one enumeration must stand in the order of its allCases, because a row's place among
// them becomes the position that factsOf looks up. Blocks of different enumerations may stand in
// any order.
struct Case {
    // Must be spelled exactly as in the if chains of factsOf and readsAsCase, which compare it as
    // text.
    const char* enumeration;
    const char* raw;
    const char* germanLabel;  // empty for a case without a label
};

// Every case of every setting enumeration, in the order the settings offer them.
const QList<Case> cases = {
    {"AppLanguage", "en", ""},
    {"AppLanguage", "de", ""},
    {"AppLanguage", "fr", ""},
    {"AppLanguage", "es", ""},
    {"AppLanguage", "it", ""},
    {"AppLanguage", "pt-BR", ""},
    {"AppLanguage", "nl", ""},
    {"AppLanguage", "pl", ""},
    {"AppLanguage", "ja", ""},
    {"AppLanguage", "ko", ""},
    {"AppLanguage", "zh-Hans", ""},
    {"AppLanguage", "zh-Hant", ""},
    {"RezirBackground", "white", "Weiß"},
    {"RezirBackground", "black", "Schwarz"},
    {"RezirBackground", "pink", "Rosa"},
    {"RezirBackground", "red", "Rot"},
    {"RezirBackground", "blue", "Blau"},
    {"RezirBackground", "yellow", "Gelb"},
    {"MotionPreference", "system", "Wie das System"},
    {"MotionPreference", "reduced", "Immer reduziert"},
    {"StartSection", "automatic", "Erste Seite"},
    {"StartSection", "last", "Zuletzt geöffnete Seite"},
    {"SwipeSensitivity", "low", "Niedrig"},
    {"SwipeSensitivity", "medium", "Mittel"},
    {"SwipeSensitivity", "high", "Hoch"},
    {"AgentWindowPreference", "urgent", "5 Stunden + Woche (gekoppelt)"},
    {"AgentWindowPreference", "fiveHours", "Immer 5 Stunden"},
    {"AgentWindowPreference", "week", "Immer die Woche"},
};

// What one enumeration says about a case, found by its position.
struct CaseFacts {
    // 0 also results from a name factsOf does not know. No table row can match it, since a row
    // counts at least itself.
    qsizetype caseCount = 0;
    QString raw;
    // Stays false when the position lies past the last case, so a missing case cannot pass as a
    // round trip.
    bool rawReadsBack = false;
    QString label;
};

// Asks the enumeration itself through allCases, toRaw, fromRaw and label. A position past the end
// still reports the count but leaves the texts empty, so a table with one case too many fails on a
// comparison instead of reading out of range. The position must not be negative; addCaseRows
// counts up from 0.
template <typename T>
CaseFacts factsOf(qsizetype position) {
    const QList<T> all = allCases<T>();
    CaseFacts facts;
    facts.caseCount = all.size();
    if (position < all.size()) {
        facts.raw = toRaw(all.at(position));
        // fromRaw gives an optional, and an empty one never equals a case, so text that is not
        // read back needs no check of its own.
        facts.rawReadsBack = fromRaw<T>(facts.raw) == all.at(position);
        // For AppLanguage the call is dropped at compile time, so that type needs no label
        // function. Its label stays empty, which is why its table rows have none.
        if constexpr (!std::is_same_v<T, AppLanguage>)
            facts.label = label(all.at(position));
    }
    return facts;
}

// Chooses the type at run time, since a test row carries the enumeration only as text. A new
// enumeration needs a branch here and in readsAsCase besides its rows in the table.
CaseFacts factsOf(const QString& enumeration, qsizetype position) {
    if (enumeration == "AppLanguage")
        return factsOf<AppLanguage>(position);
    if (enumeration == "RezirBackground")
        return factsOf<RezirBackground>(position);
    if (enumeration == "MotionPreference")
        return factsOf<MotionPreference>(position);
    if (enumeration == "StartSection")
        return factsOf<StartSection>(position);
    if (enumeration == "SwipeSensitivity")
        return factsOf<SwipeSensitivity>(position);
    if (enumeration == "AgentWindowPreference")
        return factsOf<AgentWindowPreference>(position);
    // An unknown name gives a count of 0, so its row fails at the first comparison of
    // eachCaseRoundTripsItsRawText.
    return {};
}

// Tells only whether fromRaw accepts the text, not which case it gives.
bool readsAsCase(const QString& enumeration, const QString& raw) {
    if (enumeration == "AppLanguage")
        return fromRaw<AppLanguage>(raw).has_value();
    if (enumeration == "RezirBackground")
        return fromRaw<RezirBackground>(raw).has_value();
    if (enumeration == "MotionPreference")
        return fromRaw<MotionPreference>(raw).has_value();
    if (enumeration == "StartSection")
        return fromRaw<StartSection>(raw).has_value();
    if (enumeration == "SwipeSensitivity")
        return fromRaw<SwipeSensitivity>(raw).has_value();
    if (enumeration == "AgentWindowPreference")
        return fromRaw<AgentWindowPreference>(raw).has_value();
    // The caller expects false, so answering true for an unknown name makes a misspelt row fail
    // instead of passing unnoticed.
    return true;
}

// labelled leaves out the rows with an empty German label, which are those of AppLanguage.
enum class Rows { all, labelled };

// Works out position and count from the table, so neither is kept by hand. For RezirBackground
// pink, two rows of the same enumeration stand before it and six exist in all, giving position 2
// and count 6; the twelve languages above do not matter. Call it from a data function, as it adds
// columns to the current test.
void addCaseRows(Rows rows) {
    QTest::addColumn<QString>("enumeration");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("germanLabel");
    for (const Case& row : cases) {
        // Only the output is filtered. The inner loop still walks the whole table, so the
        // remaining rows keep their true positions.
        if (rows == Rows::labelled && qstrlen(row.germanLabel) == 0)
            continue;
        qsizetype position = 0;
        qsizetype count = 0;
        for (const Case& other : cases) {
            if (qstrcmp(other.enumeration, row.enumeration) != 0)
                continue;
            // Both references point into the same list, so comparing addresses compares table
            // order. A row does not stand before itself, so the first case gets 0, while the count
            // below includes it.
            if (&other < &row)
                ++position;
            ++count;
        }
        // The row name reads like StartSection.last, so a failure shows both the enumeration and
        // the case.
        QTest::addRow("%s.%s", row.enumeration, row.raw)
            << QString(row.enumeration) << position << count << QString(row.raw)
            << QString::fromUtf8(row.germanLabel);
    }
}

}  // namespace

class SettingEnumsTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Runs after each row, failed ones included, so an English catalogue cannot leak into a row
    // that expects German.
    void cleanup() { m_language.remove(); }

    void eachCaseRoundTripsItsRawText_data() { addCaseRows(Rows::all); }
    // The count is compared first. A case added at the end of an enumeration but not to the table
    // leaves the known positions and raw texts as they were, and only the count gives it away.
    void eachCaseRoundTripsItsRawText() {
        QFETCH(QString, enumeration);
        QFETCH(qsizetype, position);
        QFETCH(qsizetype, count);
        QFETCH(QString, raw);
        const CaseFacts facts = factsOf(enumeration, position);
        QCOMPARE(facts.caseCount, count);
        QCOMPARE(facts.raw, raw);
        QVERIFY(facts.rawReadsBack);
    }

    // The German label is the key of the catalogues, and English has a
    // translation of its own for each.
    void eachLabelIsTranslated_data() { addCaseRows(Rows::labelled); }
    // Reads the label twice, first without a catalogue and then with the English one. The second
    // call to factsOf is needed because the text fetched before does not change when a catalogue
    // is installed.
    void eachLabelIsTranslated() {
        QFETCH(QString, enumeration);
        QFETCH(qsizetype, position);
        QFETCH(QString, germanLabel);
        m_language.remove();
        QCOMPARE(factsOf(enumeration, position).label, germanLabel);
        // Without this check a catalogue that did not install would look like a missing
        // translation below.
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        const QString english = factsOf(enumeration, position).label;
        QVERIFY2(!english.isEmpty() && english != germanLabel, qPrintable(english));
    }

    // Near misses for fromRaw, which takes raw texts exactly, without trimming or ignoring case.
    // It does not shorten language codes either: de-DE is no case here, while selectedAppLanguage
    // reads de-AT as German. That tolerance therefore lies outside fromRaw.
    void otherTextsAreNoCase_data() {
        QTest::addColumn<QString>("enumeration");
        QTest::addColumn<QString>("raw");
        QTest::newRow("empty") << "MotionPreference" << "";
        QTest::newRow("capitals") << "SwipeSensitivity" << "HIGH";
        QTest::newRow("first capital") << "StartSection" << "Last";
        QTest::newRow("trailing space") << "RezirBackground" << "white ";
        QTest::newRow("another enumeration's case") << "AgentWindowPreference" << "medium";
        QTest::newRow("label instead of raw text") << "RezirBackground" << "Weiß";
        QTest::newRow("language with region") << "AppLanguage" << "de-DE";
        QTest::newRow("language without region") << "AppLanguage" << "pt";
        QTest::newRow("language in lower case") << "AppLanguage" << "zh-hans";
    }
    void otherTextsAreNoCase() {
        QFETCH(QString, enumeration);
        QFETCH(QString, raw);
        QVERIFY(!readsAsCase(enumeration, raw));
    }

    // Only the three exact raw texts count. Values of another type fall back too: the number 2 is
    // not taken as a position, and a list holding high is not unwrapped.
    void swipeSensitivityFallsBackToMedium_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QVariant() << "medium";
        QTest::newRow("low") << QVariant("low") << "low";
        QTest::newRow("high") << QVariant("high") << "high";
        QTest::newRow("medium") << QVariant("medium") << "medium";
        QTest::newRow("capitals") << QVariant("HIGH") << "medium";
        QTest::newRow("empty") << QVariant("") << "medium";
        QTest::newRow("unknown") << QVariant("fast") << "medium";
        QTest::newRow("a number") << QVariant(qint64(2)) << "medium";
        QTest::newRow("a list") << QVariant(QVariantList{"high"}) << "medium";
    }
    void swipeSensitivityFallsBackToMedium() {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        test::TestHome home;
        Defaults defaults(enumsSettingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).set("notchSwipeSensitivity", stored);
        QCOMPARE(toRaw(currentSwipeSensitivity(defaults)), expected);
    }

    // A stored value blocks the English default even when selectedAppLanguage cannot use it, such
    // as the empty list or the single text fr. typed shows each value with its type, so
    // [string:en] also demands a list rather than bare text.
    void preparingStoresEnglishOnlyWhenNothingIsStored_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QVariant() << "[string:en]";
        QTest::newRow("German") << QVariant(QStringList{"de"}) << "[string:de]";
        QTest::newRow("empty list") << QVariant(QVariantList{}) << "[]";
        QTest::newRow("a single text") << QVariant("fr") << "string:fr";
        QTest::newRow("a list with a number") << QVariant(QVariantList{"de", 1}) << "[string:de, int:1]";
    }
    void preparingStoresEnglishOnlyWhenNothingIsStored() {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        test::TestHome home;
        Defaults defaults(enumsSettingsPath(home), test::plainCommandLine);
        // In the row without a stored value this passes an invalid QVariant, which has to count as
        // nothing stored for English to be written.
        RawDefaults(defaults).set("AppleLanguages", stored);
        prepareAppLanguage(defaults);
        // Looks at the stored value itself, because selectedAppLanguage answers English for an
        // empty list too and would hide an overwrite.
        QCOMPARE(typed(RawDefaults(defaults).storedValue("AppleLanguages")), expected);
    }

    // The first launch stores English for good; a later choice is kept at
    // every later launch.
    void preparingNeverOverwritesAChoice() {
        test::TestHome home;
        {
            Defaults firstLaunch(enumsSettingsPath(home), test::plainCommandLine);
            prepareAppLanguage(firstLaunch);
            QCOMPARE(selectedAppLanguage(firstLaunch), AppLanguage::English);
            RawDefaults(firstLaunch).set("AppleLanguages", QStringList{"ja"});
            // The second launch sees only what reached the file, so the write is forced and
            // checked before the block destroys firstLaunch.
            QVERIFY(firstLaunch.flush());
        }
        Defaults secondLaunch(enumsSettingsPath(home), test::plainCommandLine);
        prepareAppLanguage(secondLaunch);
        QCOMPARE(typed(RawDefaults(secondLaunch).storedValue("AppleLanguages")), "[string:ja]");
        QCOMPARE(selectedAppLanguage(secondLaunch), AppLanguage::Japanese);
    }

    // Only the first entry decides: xx before de gives English, not German. Case is ignored, an
    // underscore counts as a hyphen, and a region without a case of its own is dropped, so
    // zh-Hant-TW gives zh-Hant while pt-BR stays whole. Anything but a list made up of texts reads
    // as English, even if de stands first in it.
    void selectedLanguage_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QVariant() << "en";
        QTest::newRow("German") << QVariant(QStringList{"de"}) << "de";
        QTest::newRow("Brazilian Portuguese") << QVariant(QStringList{"pt-BR"}) << "pt-BR";
        QTest::newRow("Traditional Chinese") << QVariant(QStringList{"zh-Hant"}) << "zh-Hant";
        QTest::newRow("region of a language") << QVariant(QStringList{"de-AT"}) << "de";
        QTest::newRow("region of a script") << QVariant(QStringList{"zh-Hant-TW"}) << "zh-Hant";
        QTest::newRow("underscore and case") << QVariant(QStringList{"ZH_hans"}) << "zh-Hans";
        QTest::newRow("first of several") << QVariant(QStringList{"fr", "de"}) << "fr";
        QTest::newRow("unknown code") << QVariant(QStringList{"xx"}) << "en";
        QTest::newRow("unknown code first") << QVariant(QStringList{"xx", "de"}) << "en";
        QTest::newRow("empty code") << QVariant(QStringList{""}) << "en";
        QTest::newRow("empty list") << QVariant(QVariantList{}) << "en";
        QTest::newRow("a single text") << QVariant("de") << "en";
        QTest::newRow("a list with a number") << QVariant(QVariantList{"de", 1}) << "en";
        QTest::newRow("a number") << QVariant(qint64(1)) << "en";
    }
    // prepareAppLanguage is left out on purpose of the sequence, so English here comes from
    // reading alone and not from a stored default.
    void selectedLanguage() {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        test::TestHome home;
        Defaults defaults(enumsSettingsPath(home), test::plainCommandLine);
        RawDefaults(defaults).set("AppleLanguages", stored);
        QCOMPARE(toRaw(selectedAppLanguage(defaults)), expected);
    }
};

KELTO_TEST(SettingEnumsTest)
#include "SettingEnumsTest.moc"
