/*
 * Compares resources/kelto.desktop in the source tree with the program's table of desktop actions
 * and its language catalogues. A small reader turns the file into groups of keys, and both tests
 * work on that result. The naming test installs one catalogue after another and asks L for the
 * expected text, so each install must come before the lookup it serves.
 */
#include "app/DesktopActions.h"
#include "core/LanguageCatalogues.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTest>

using namespace kelto;

namespace {

// The groups of a desktop file, each a map of its keys to their values.
using DesktopGroups = QHash<QString, QMap<QString, QString>>;

// A file that cannot be opened gives no groups, which the tests report as a missing group. If a
// key occurs twice in a group, the later value wins.
DesktopGroups readDesktopFile(const QString& path) {
    DesktopGroups groups;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            // Cuts off both brackets: "[Desktop Entry]" has 15 characters, and the 13 after the
            // first are the name.
            group = line.mid(1, line.size() - 2);
            // Looking the group up creates it, so a group without keys is still found by contains.
            groups[group];
            continue;
        }
        // The line is split at its first equals sign, so "Name=A=B" gives the value "A=B". A line
        // without one, or with nothing before it, is passed over.
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return groups;
}

// The locale a desktop file writes for a catalogue's language.
QString desktopLocale(const QString& code) {
    // Chinese is told apart by script in the catalogues but by country in desktop files. Other
    // codes just change the hyphen, as in pt-BR to pt_BR.
    if (code == "zh-Hans")
        return "zh_CN";
    if (code == "zh-Hant")
        return "zh_TW";
    return QString(code).replace(u'-', u'_');
}

QString desktopFile() { return qEnvironmentVariable("KELTO_SOURCE_DIR") + "/resources/kelto.desktop"; }

}  // namespace

// The desktop file offers the program's actions named in English and in
// the language of every catalogue, in the catalogues' own words.
class DesktopEntryTest : public QObject {
    Q_OBJECT

    // Texts are shown from these while the test runs.
    LanguageCatalogues m_language;

private Q_SLOTS:
    // Runs once after the last test, so no installed catalogue outlasts this class.
    void cleanupTestCase() { m_language.remove(); }

    void listsEveryActionOnce() {
        const DesktopGroups groups = readDesktopFile(desktopFile());
        QVERIFY2(groups.contains("Desktop Entry"), qPrintable(desktopFile()));
        QStringList ids;
        for (const DesktopActions::Action& action : DesktopActions::actions)
            ids.append(action.id);
        // The list ends with a semicolon too: ids a and b are written "a;b;". The order must match
        // the program's table as well.
        QCOMPARE(groups["Desktop Entry"].value("Actions"), ids.join(u';') + u';');
        for (const QString& id : std::as_const(ids))
            QVERIFY2(groups.contains("Desktop Action " + id), qPrintable(id));
    }

    // The rows come from the program's own table, so a new action is tested without a change here.
    void actionsAreNamedInEveryLanguage_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        for (const DesktopActions::Action& action : DesktopActions::actions)
            QTest::newRow(action.id) << QString::fromLatin1(action.id) << QString::fromUtf8(action.name);
    }
    void actionsAreNamedInEveryLanguage() {
        QFETCH(QString, id);
        QFETCH(QString, key);
        const QMap<QString, QString> action = readDesktopFile(desktopFile()).value("Desktop Action " + id);
        QSet<QString> expectedKeys{"Name"};
        // The plain Name key carries the English text, so English is installed before it is
        // compared.
        QCOMPARE(m_language.install({QStringLiteral("en")}), QStringLiteral("en"));
        QCOMPARE(action.value("Name"), L(key.toUtf8().constData()));
        for (const QString& code : Localization::supportedCodes()) {
            QCOMPARE(m_language.install({code}), code);
            const QString localized = "Name[" + desktopLocale(code) + "]";
            expectedKeys.insert(localized);
            QVERIFY2(action.contains(localized), qPrintable(localized));
            QCOMPARE(action.value(localized), L(key.toUtf8().constData()));
        }
        QSet<QString> names;
        for (const QString& name : action.keys())
            if (name.startsWith("Name"))
                names.insert(name);
        // Comparing whole sets also catches a name left over for a language that has no catalogue.
        QCOMPARE(names, expectedKeys);
    }
};

KELTO_TEST(DesktopEntryTest)
#include "DesktopEntryTest.moc"
