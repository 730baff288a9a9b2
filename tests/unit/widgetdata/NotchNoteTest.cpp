#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "core/settings/SettingsTable.h"
#include "model/widgetdata/NotchNote.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;

namespace {

const QString noteKey = QStringLiteral("notchNoteText");

// The settings file as it is on disk now, not as the store holds it.
QJsonObject fileOnDisk(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A settings store and the note over it, as one launch of the program has
// them; a second launch over the same home reads what the first one wrote.
struct Launch {
    explicit Launch(const test::TestHome& home)
        : defaults(home.path(QStringLiteral("defaults.json")), test::plainCommandLine), note(defaults) {}

    Defaults defaults;
    NotchNote note;
};

}  // namespace

// The quick note: each change reaches the disk at once, a text too long for
// the note is refused whole and the note stays, and the next launch reads
// back exactly what was typed.
class NotchNoteTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;

    QString settingsFile() const { return m_home->path(QStringLiteral("defaults.json")); }

private Q_SLOTS:
    void init() { m_home = std::make_unique<test::TestHome>(); }
    void cleanup() { m_home.reset(); }

    void aChangeIsOnDiskAtOnce_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("typed");
        QTest::newRow("first character on a first launch") << QString() << QStringLiteral("a");
        QTest::newRow("line breaks and outer blanks kept")
            << QStringLiteral("x") << QStringLiteral("  Einkaufen:\n\n- Milch \t\n  ");
        QTest::newRow("no-break space, line separator, emoji")
            << QString() << QStringLiteral("a\u00A0b\u2028c 👩‍💻");
        QTest::newRow("cleared note") << QStringLiteral("weg damit") << QString();
    }
    // No event loop runs between the change and the look at the file: the
    // settings store's own delayed write cannot have written it.
    void aChangeIsOnDiskAtOnce() {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        {
            Launch first(*m_home);
            QCOMPARE(first.note.text(), QString());
            if (!before.isEmpty()) {
                QVERIFY(first.note.setText(before));
                first.note.waitForWrites();
            }
            QSignalSpy published(&first.note, &NotchNote::textChanged);
            QVERIFY(first.note.setText(typed));
            QCOMPARE(published.size(), 1);
            QCOMPARE(published.front().front().toString(), typed);
            first.note.waitForWrites();
            const QJsonObject onDisk = fileOnDisk(settingsFile());
            QVERIFY2(onDisk.contains(noteKey), "the change is on disk, an empty note as an empty text");
            QCOMPARE(onDisk.value(noteKey).toString(), typed);
            // The same text again is no change.
            QVERIFY(first.note.setText(typed));
            QCOMPARE(published.size(), 1);
        }
        Launch second(*m_home);
        QCOMPARE(second.note.text(), typed);
    }

    // A paste of 10 MB into a note that holds text: refused, nothing is
    // published, and the text on disk is the one before.
    void aTextTooLongIsRefusedAndTheNoteStays() {
        Launch launch(*m_home);
        const QString kept = QStringLiteral("Anfang\nEnde");
        QVERIFY(launch.note.setText(kept));
        QSignalSpy published(&launch.note, &NotchNote::textChanged);

        const QString pasted = kept + QString(10 * 1024 * 1024, u'x');
        QVERIFY(!launch.note.setText(pasted));
        QVERIFY(!launch.note.setText(kept + QString(NotchNote::textLimit - kept.size() + 1, u'x')));
        QCOMPARE(launch.note.text(), kept);
        QCOMPARE(published.size(), 0);
        launch.note.waitForWrites();
        QCOMPARE(fileOnDisk(settingsFile()).value(noteKey).toString(), kept);

        // Up to the limit goes in; then there is no room left.
        const QString full = kept + QString(NotchNote::textLimit - kept.size(), u'x');
        QVERIFY(launch.note.setText(full));
        QCOMPARE(launch.note.room(), 0);
        QCOMPARE(launch.note.room(3), 3);
        launch.note.waitForWrites();
        QCOMPARE(fileOnDisk(settingsFile()).value(noteKey).toString().size(), NotchNote::textLimit);
    }

    // A stored note longer than the limit (written by hand) is read whole
    // and may be shortened, but not lengthened.
    void anOverlongStoredNoteIsKept() {
        const QString overlong(NotchNote::textLimit + 10, u'y');
        {
            Defaults defaults(settingsFile(), test::plainCommandLine);
            RawDefaults(defaults).set(noteKey, overlong);
        }
        Launch launch(*m_home);
        QCOMPARE(launch.note.text(), overlong);
        QCOMPARE(launch.note.room(), 0);
        QVERIFY(!launch.note.setText(overlong + u'z'));
        QVERIFY(launch.note.setText(overlong.chopped(1)));
        QCOMPARE(launch.note.text().size(), overlong.size() - 1);
    }

    // Resetting the settings leaves the note: it is the user's writing.
    void aSettingsResetKeepsTheNote() {
        Launch launch(*m_home);
        QVERIFY(launch.note.setText(QStringLiteral("bleibt")));
        SettingsTable::reset(launch.defaults);
        QCOMPARE(RawDefaults(launch.defaults).string(noteKey), std::optional<QString>(QStringLiteral("bleibt")));
    }

    void theFittingPartEndsOnAWholeCharacter_data() {
        QTest::addColumn<QString>("insertion");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("fitting");
        QTest::newRow("fits whole") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
        QTest::newRow("cut") << QStringLiteral("abcdef") << 4 << QStringLiteral("abcd");
        QTest::newRow("no room") << QStringLiteral("abc") << 0 << QString();
        QTest::newRow("less than no room") << QStringLiteral("abc") << -5 << QString();
        QTest::newRow("surrogate pair not split") << QStringLiteral("ab😀") << 3 << QStringLiteral("ab");
        QTest::newRow("combining mark stays with its letter")
            << QStringLiteral("xe\u0301") << 2 << QStringLiteral("x");
        QTest::newRow("flag not split") << QStringLiteral("a🇩🇪") << 4 << QStringLiteral("a");
        QTest::newRow("joined emoji not split") << QStringLiteral("a👩‍💻b") << 5 << QStringLiteral("a");
        QTest::newRow("joined emoji whole") << QStringLiteral("a👩‍💻b") << 6 << QStringLiteral("a👩‍💻");
    }
    void theFittingPartEndsOnAWholeCharacter() {
        QFETCH(QString, insertion);
        QFETCH(int, room);
        QFETCH(QString, fitting);
        QCOMPARE(NotchNote::fittingPart(insertion, room), fitting);
    }
};

KELTO_TEST(NotchNoteTest)
#include "NotchNoteTest.moc"
