/*
 * Checks which page a StartPageChoice record opens on. Rows in the table fill in the record's
 * inputs and name the expected page id, and the test calls page() on each record. A record is
 * copied into the table when it is streamed, then changed for the next row, so later rows inherit
 * earlier settings and the order of the statements matters.
 */
#include "model/notchview/StartPageChoice.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

namespace {

const QList<NotchPage> withShelf = {
    NotchPage("start", {NotchWidget::Timer}),
    NotchPage("files", {NotchWidget::Shelf}),
    NotchPage("notes", {NotchWidget::Notes}),
};
const QList<NotchPage> withoutShelf = {
    NotchPage("start", {NotchWidget::Timer}),
    NotchPage("notes", {NotchWidget::Notes}),
};

// Fields other than the pages keep their defaults, so a row states just the inputs it is about.
StartPageChoice choice(const QList<NotchPage>& pages) {
    StartPageChoice made;
    made.pages = pages;
    return made;
}

}  // namespace

// Lets QVariant carry the record through addColumn and QFETCH; the macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(StartPageChoice)

class StartPageChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOn_data() {
        QTest::addColumn<StartPageChoice>("inputs");
        QTest::addColumn<QString>("page");
        QTest::newRow("nothing asked: the first page") << choice(withShelf) << "start";

        StartPageChoice dropping = choice(withShelf);
        dropping.dropping = true;
        dropping.preference = StartSection::Last;
        dropping.lastSection = "notes";
        QTest::newRow("files dropped: the shelf, over the last page") << dropping << "files";
        // The drop flag, the Last preference and "notes" are still set, so the fallback is the
        // last page, not the first one.
        dropping.pages = withoutShelf;
        QTest::newRow("files dropped without a shelf page: the usual page") << dropping << "notes";

        StartPageChoice shelfFirst = choice(withShelf);
        shelfFirst.shelfFirst = true;
        shelfFirst.shelfHasItems = true;
        QTest::newRow("shelf first with files on it") << shelfFirst << "files";
        shelfFirst.shelfHasItems = false;
        QTest::newRow("shelf first with an empty shelf") << shelfFirst << "start";

        StartPageChoice last = choice(withShelf);
        last.preference = StartSection::Last;
        last.lastSection = "notes";
        QTest::newRow("last page") << last << "notes";
        last.lastSection = "deleted";
        QTest::newRow("last page deleted: the first page") << last << "start";
        last.preference = StartSection::Automatic;
        // Put back to an existing page: with "deleted" the result would be "start" under either
        // preference, and the row would prove nothing.
        last.lastSection = "notes";
        QTest::newRow("automatic ignores the last page") << last << "start";

        QTest::newRow("no pages") << choice({}) << "";
    }
    void opensOn() {
        QFETCH(StartPageChoice, inputs);
        QTEST(inputs.page(), "page");
    }
};

KELTO_TEST(StartPageChoiceTest)
#include "StartPageChoiceTest.moc"
