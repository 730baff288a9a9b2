/*
 * Checks, from tables of rows, which entries a typed query finds and where an arrow key moves the
 * selection. Search rows filter the same four entries through ClipboardSearch and compare the
 * returned texts in order. Arrow rows pass plain numbers to ClipboardGridMove::arrow(), so no view
 * is needed. Each slot ending in _data fills the table that the slot of the same name reads one
 * row at a time.
 */
#include "model/clipboard/ClipboardGridMove.h"
#include "model/clipboard/ClipboardSearch.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

// Each call makes a new id, so entries stay distinct even with equal texts. The bundle is left at
// its default for a test to fill in.
ClipboardEntry searchEntry(const QString& text, const std::optional<QString>& app = std::nullopt) {
    return {QUuid::createUuid(), text, QDateTime::currentDateTimeUtc(), false, app};
}

QStringList searchedTexts(const QList<ClipboardEntry>& entries) {
    QStringList list;
    for (const ClipboardEntry& item : entries)
        list << item.text;
    return list;
}

using ClipboardGridMove::Direction;
using GridPosition = std::optional<qsizetype>;

}  // namespace

// QTest keeps column values by metatype, and this macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(ClipboardGridMove::Direction)

// Finding entries by typed words, and moving the keyboard selection over
// the grid of cards.
class ClipboardSearchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void search_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        // These are the texts of the entries built in search(), in the same order; a change there
        // has to be repeated here.
        const QStringList all{"Café au lait", "meeting notes", "notes on the meeting", "x"};
        QTest::newRow("empty") << QString() << all;
        QTest::newRow("blanks and line breaks") << QStringLiteral("  \n\t ") << all;
        QTest::newRow("without accents or case") << QStringLiteral("CAFE") << QStringList{"Café au lait"};
        // "x" is found through its application alone, since its text holds no part of the query.
        QTest::newRow("application name in lower case") << QStringLiteral("editor")
                                                        << QStringList{"meeting notes", "x"};
        QTest::newRow("two words, any order, many spaces")
            << QStringLiteral("  notes    meeting ") << QStringList{"meeting notes", "notes on the meeting"};
        // Every word has to match, but not in the same field: "x" has the app without "meeting",
        // and "notes on the meeting" has no app.
        QTest::newRow("a word in the text and one in the app")
            << QStringLiteral("EDITOR meeting") << QStringList{"meeting notes"};
        QTest::newRow("nothing") << QStringLiteral("tea") << QStringList{};
    }
    void search() {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        const QList<ClipboardEntry> entries{searchEntry("Café au lait", "Browser"), searchEntry("meeting notes", "Editor"),
                                            searchEntry("notes on the meeting"), searchEntry("x", "Editor")};
        ClipboardSearch search;
        QCOMPARE(searchedTexts(search.matching(entries, query)), found);
        // The kept keys give the same answer the second time.
        QCOMPARE(searchedTexts(search.matching(entries, query)), found);
    }

    // The application id is not searched.
    void bundleIsNotSearched() {
        // With no application name set, the bundle is the only field that could match "secret".
        ClipboardEntry copied = searchEntry("plain");
        copied.bundle = QStringLiteral("org.example.Secret");
        ClipboardSearch search;
        QVERIFY(search.matching({copied}, QStringLiteral("secret")).isEmpty());
    }

    // Positions count from 0, row by row. With 7 cards in 3 columns the rows are 0 to 2, 3 to 5,
    // and 6 alone.
    void arrows_data() {
        QTest::addColumn<qsizetype>("count");
        QTest::addColumn<qsizetype>("columns");
        QTest::addColumn<GridPosition>("from");
        QTest::addColumn<Direction>("direction");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<GridPosition>("to");
        // Straight down from 4 would be 4 + 3 = 7, past the end, so the move lands on the last
        // card, 6.
        QTest::newRow("7/3: down to the shorter last row") << qsizetype(7) << qsizetype(3) << GridPosition(4)
                                                         << Direction::Down << true << GridPosition(6);
        QTest::newRow("7/3: down in the last row stays") << qsizetype(7) << qsizetype(3) << GridPosition(6)
                                                         << Direction::Down << true << GridPosition(6);
        // Leaving the grid upwards is a handled key with an empty selection, unlike the rows below
        // that are not handled at all.
        QTest::newRow("7/3: up from the first row leaves") << qsizetype(7) << qsizetype(3) << GridPosition(1)
                                                           << Direction::Up << true << GridPosition();
        QTest::newRow("7/3: up a row") << qsizetype(7) << qsizetype(3) << GridPosition(5) << Direction::Up << true
                                       << GridPosition(2);
        // Cards 6 and 7 share the last row, so 7 must not be taken as the card below 6.
        QTest::newRow("8/2: beside, not below, stays") << qsizetype(8) << qsizetype(2) << GridPosition(6)
                                                       << Direction::Down << true << GridPosition(6);
        QTest::newRow("8/2: straight down") << qsizetype(8) << qsizetype(2) << GridPosition(5) << Direction::Down
                                            << true << GridPosition(7);
        QTest::newRow("left on the first") << qsizetype(5) << qsizetype(3) << GridPosition(0) << Direction::Left
                                           << true << GridPosition(0);
        QTest::newRow("right on the last") << qsizetype(5) << qsizetype(3) << GridPosition(4) << Direction::Right
                                           << true << GridPosition(4);
        QTest::newRow("nothing selected: down selects the first")
            << qsizetype(5) << qsizetype(3) << GridPosition() << Direction::Down << true << GridPosition(0);
        QTest::newRow("nothing selected: up goes to the field")
            << qsizetype(5) << qsizetype(3) << GridPosition() << Direction::Up << false << GridPosition();
        QTest::newRow("nothing selected: left goes to the field")
            << qsizetype(5) << qsizetype(3) << GridPosition() << Direction::Left << false << GridPosition();
        // Position 5 does not exist among 2 cards, so Right is left unhandled, as it would be with
        // nothing selected.
        QTest::newRow("a selection that is no match counts as none")
            << qsizetype(2) << qsizetype(3) << GridPosition(5) << Direction::Right << false << GridPosition();
        QTest::newRow("no cards") << qsizetype(0) << qsizetype(3) << GridPosition() << Direction::Down << false
                                  << GridPosition();
    }
    void arrows() {
        QFETCH(qsizetype, count);
        QFETCH(qsizetype, columns);
        QFETCH(GridPosition, from);
        QFETCH(Direction, direction);
        QFETCH(bool, handled);
        QFETCH(GridPosition, to);
        const ClipboardGridMove::Outcome outcome = ClipboardGridMove::arrow(direction, from, count, columns);
        QCOMPARE(outcome.handled, handled);
        // The target of an unhandled key is not compared, so the empty `to` in those rows only
        // fills the column.
        if (handled)
            QCOMPARE(outcome.selected, to);
    }
};

KELTO_TEST(ClipboardSearchTest)
#include "ClipboardSearchTest.moc"
