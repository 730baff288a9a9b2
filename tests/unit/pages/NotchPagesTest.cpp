/*
 * Checks how the page list is read from stored JSON, cleaned up, changed and written back. Tests
 * that need a store build one over the settings and edit session made in init(), often through
 * storeWith(), which plants the JSON first because the store reads it while it is constructed.
 * Results are mostly compared as short text from describe(), such as "a: timer@0,0 | b:
 * music@0,0", while stored() looks at the raw settings to tell what was written. The clean-up
 * rules are also tested without a store, through the static NotchPages::sanitized().
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/pages/NotchPage.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "support/DescribedPages.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;
using kelto::test::describe;

namespace {

// Table cells are plain strings, so this mark stands for a missing key. It keeps "nothing stored"
// apart from an empty text.
const QString absent = QStringLiteral("-");
// The fallback list in describe() form. Default sizes are left out of that form: timer and music
// are both three columns wide here and fill the six columns.
const QString standardPages = QStringLiteral("start: timer@0,0 music@3,0");

// Aborts the run when a fixture is unreadable or loses an entry, so that a typo in the JSON cannot
// pass for a shorter list.
QList<NotchPage> parsed(const QString& json) {
    const auto pages = NotchPages::parse(WidgetOffers(), json);
    if (!pages || pages->dropped)
        qFatal("fixture is not a readable page list: %s", qPrintable(json));
    return pages->pages;
}

// `count` empty pages with the ids p0, p1, …
QString emptyPages(int count) {
    QStringList pages;
    for (int i = 0; i < count; ++i)
        pages.append(QStringLiteral(R"({"id":"p%1","widgets":[]})").arg(i));
    return QStringLiteral("[") + pages.join(',') + QStringLiteral("]");
}

// The describe() form of the same pages: a count of 2 gives "p0: | p1:".
QString emptyPagesDescribed(int count) {
    QStringList pages;
    for (int i = 0; i < count; ++i)
        pages.append(QStringLiteral("p%1:").arg(i));
    return pages.join(QStringLiteral(" | "));
}

// Joins the ids with blanks, for tests that care about the order of the pages and not their
// content.
QString ids(const QList<NotchPage>& pages) {
    QStringList result;
    for (const NotchPage& page : pages)
        result.append(page.id);
    return result.join(' ');
}

// New ids cannot be known in advance, so tests check their form: a UUID in upper-case hex, without
// braces.
bool isNewPageID(const QString& id) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    return uuid.match(id).hasMatch();
}

// Three different widgets, so the rule against repeated widgets leaves the list alone, and the ids
// a, b, c make every change of order visible.
const QString threePages = QStringLiteral(
    R"([{"id":"a","widgets":["timer"]},{"id":"b","widgets":["music"]},{"id":"c","widgets":["calendar"]}])");

}  // namespace

// The page store: loading and its fallbacks, the clean-up rules, the stored
// form, list operations, and what it asks of the edit session.
class NotchPagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    // Not rebuilt by init(), so a test that changed it would pass the change on to the next one.
    // The session and the store get the same object and so work from the same offered sizes.
    WidgetOffers m_offers;
    std::unique_ptr<PageEditing> m_editing;

    // Each call builds a new store over the same settings, so a second call within a test acts as
    // a restart. Without an override the stored text is used.
    std::unique_ptr<NotchPages> store(std::optional<QString> override = std::nullopt) {
        return std::make_unique<NotchPages>(*m_defaults, *m_editing, m_offers, std::move(override));
    }

    // Writes the raw text past the store's own clean-up, which allows broken JSON. The write has
    // to come first, as the store loads in its constructor.
    std::unique_ptr<NotchPages> storeWith(const QString& json) {
        RawDefaults(*m_defaults).set("notchPages", json);
        return store();
    }

    // An invalid QVariant means the key is missing, which gives nullopt. A key that holds an empty
    // text still gives a value.
    std::optional<QString> stored(const QString& key) const {
        const QVariant value = RawDefaults(*m_defaults).storedValue(key);
        return value.isValid() ? std::optional(value.toString()) : std::nullopt;
    }

private Q_SLOTS:
    // QTest runs this before every test function and every data row, so nothing stored by one row
    // reaches the next. The home folder comes first because the settings file lies in it.
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_editing = std::make_unique<PageEditing>(m_offers);
    }

    // Takes things down in the reverse order of init(). The stores are locals of the tests and are
    // already gone by now.
    void cleanup() {
        m_editing.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void loading_data() {
        QTest::addColumn<QString>("storedPages");  // "-": nothing stored
        QTest::addColumn<QString>("legacy");
        QTest::addColumn<QString>("override");
        // Planted under notchPages.backup before loading; backupAfter is what that key must hold
        // afterwards.
        QTest::addColumn<QString>("backupBefore");
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("backupAfter");

        QTest::newRow("nothing stored") << absent << absent << absent << absent << standardPages << absent;
        // The older form is a comma-separated list. The empty piece and "clock" yield no widget,
        // and the rest lands on one page with the id "start".
        QTest::newRow("older single-page list")
            << absent << "timer,,music,clock" << absent << absent << "start: timer@0,0 music@3,0" << absent;
        QTest::newRow("older list ignored once pages are stored")
            << R"([{"id":"a","widgets":["notes"]}])" << "timer" << absent << absent << "a: notes@0,0" << absent;
        QTest::newRow("not JSON") << "{oops" << absent << absent << absent << standardPages << "{oops";
        QTest::newRow("not an array") << R"({"id":"a","widgets":[]})" << absent << absent << absent << standardPages
                                      << R"({"id":"a","widgets":[]})";
        // The second entry has no id and is dropped. The backup takes the whole original text, not
        // just the dropped part.
        QTest::newRow("an unreadable page among readable ones")
            << R"([{"id":"a","widgets":["timer"]},{"widgets":["music"]}])" << absent << absent << absent
            << "a: timer@0,0" << R"([{"id":"a","widgets":["timer"]},{"widgets":["music"]}])";
        // Valid JSON, but its one entry lacks an id. With nothing left to show, the standard pages
        // step in and the text is backed up.
        QTest::newRow("no readable page") << R"([{"widgets":[]}])" << absent << absent << absent << standardPages
                                          << R"([{"widgets":[]}])";
        // This text was read in full and nothing was lost, so the standard pages appear without a
        // backup.
        QTest::newRow("empty array") << "[]" << absent << absent << absent << standardPages << absent;
        // A backup already present is never overwritten: "{first" outlives the unreadable "{oops".
        QTest::newRow("the first backup stays") << "{oops" << absent << absent << "{first" << standardPages
                                                << "{first";
        QTest::newRow("override replaces the stored text")
            << R"([{"id":"a","widgets":["notes"]}])" << absent << R"([{"id":"x","widgets":["weather"]}])" << absent
            << "x: weather@0,0" << absent;
        // The backup is for stored text only; a broken override just leads to the standard pages.
        QTest::newRow("unreadable override leaves no backup") << absent << absent << "{oops" << absent
                                                              << standardPages << absent;
    }

    void loading() {
        QFETCH(QString, storedPages);
        QFETCH(QString, legacy);
        QFETCH(QString, override);
        QFETCH(QString, backupBefore);
        QFETCH(QString, pages);
        QFETCH(QString, backupAfter);
        // Everything must be planted before store() runs. Skipping the mark leaves the key missing
        // instead of storing "-".
        if (storedPages != absent)
            RawDefaults(*m_defaults).set("notchPages", storedPages);
        if (legacy != absent)
            RawDefaults(*m_defaults).set("notchHomeWidgets", legacy);
        if (backupBefore != absent)
            RawDefaults(*m_defaults).set("notchPages.backup", backupBefore);
        const auto loaded = store(override != absent ? std::optional(override) : std::nullopt);
        QCOMPARE(describe(loaded->pages()), pages);
        QCOMPARE(stored("notchPages.backup").value_or(absent), backupAfter);
        // Loading writes nothing else.
        QCOMPARE(stored("notchPages").value_or(absent), storedPages);
        QCOMPARE(stored("notchHomeWidgets").value_or(absent), legacy);
    }

    // Each text that cannot be read in full is logged and kept in a file of
    // its own in the data folder; the same text again adds no copy.
    void unreadableTextsAreKeptInFiles() {
        const QString folder = m_home->dataHome() + "/kelto/";
        const QString message = "The stored pages could not all be read; their text is kept in " + folder;
        // ignoreMessage() has to come before the call that logs. It is also a check, since QTest
        // fails the test if the announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message + "notchPages.kaputt.json"));
        storeWith("{oops");
        // "{oops" is still stored, so a second load warns again, but names the same file instead
        // of a new one.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message + "notchPages.kaputt.json"));
        store();
        const QString partly = R"([{"id":"a","widgets":["timer"]},{"widgets":["music"]}])";
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message + "notchPages.kaputt-2.json"));
        // A different text gets the next free name, so the first copy is not overwritten.
        storeWith(partly);

        // The full listing also proves that the repeated load left no third file. "-2" comes first
        // because "-" sorts before ".".
        QCOMPARE(QDir(folder).entryList({"notchPages*"}, QDir::Files),
                 QStringList({"notchPages.kaputt-2.json", "notchPages.kaputt.json"}));
        // A file that cannot be opened gives empty bytes, which makes the comparisons below fail.
        auto content = [&folder](const QString& name) {
            QFile file(folder + name);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QCOMPARE(content("notchPages.kaputt.json"), QByteArray("{oops"));
        QCOMPARE(content("notchPages.kaputt-2.json"), partly.toUtf8());
    }

    void sanitizing_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("pages");
        QTest::newRow("no pages") << "[]" << standardPages;
        QTest::newRow("an empty page is kept") << R"([{"id":"a","widgets":[]}])" << "a:";
        // The limit is nine pages: p0 to p8 stay and p9, the last, goes.
        QTest::newRow("ten pages") << emptyPages(10) << emptyPagesDescribed(9);
        // A widget may appear once in the whole list and the earlier page wins. Music, now alone
        // on b, starts at column 0.
        QTest::newRow("a widget on two pages stays on the first")
            << R"([{"id":"a","widgets":["timer"]},{"id":"b","widgets":["timer","music"]}])"
            << "a: timer@0,0 | b: music@0,0";
        QTest::newRow("a widget twice on one page") << R"([{"id":"a","widgets":["timer","timer"]}])"
                                                    << "a: timer@0,0";
        // The shelf fills the page, so timer finds no room on a. It counts as used only once it is
        // placed, which is why the timer on b is not treated as a repeat.
        QTest::newRow("shelf first: the widget after it moves on to a later page")
            << R"([{"id":"a","widgets":["shelf","timer"]},{"id":"b","widgets":["timer"]}])"
            << "a: shelf@0,0 | b: timer@0,0";
        // The same rule the other way round: timer came first, so the shelf has no room on a and
        // the one on b stays.
        QTest::newRow("shelf last: the shelf goes")
            << R"([{"id":"a","widgets":["timer","shelf"]},{"id":"b","widgets":["shelf"]}])"
            << "a: timer@0,0 | b: shelf@0,0";
        // The grid has six columns and two rows, 12 cells. Three large widgets of 3 by 2 need 18,
        // three small ones of 2 by 2 need exactly 12.
        QTest::newRow("three large widgets shrink, the largest and earliest first")
            << R"([{"id":"a","widgets":["timer","music","calendar"]}])"
            << "a: timer:small@0,0 music:small@2,0 calendar:small@4,0";
        // The widget listed first keeps the spot; music moves to the first free one, right of the
        // two columns timer covers.
        QTest::newRow("two widgets stored on one spot")
            << R"([{"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":"small"},)"
               R"("spots":{"timer":[0,0],"music":[0,0]}}])"
            << "a: timer:small@0,0 music:small@2,0";
        // Timer is listed first but sits on the right: valid spots are not repacked into list
        // order.
        QTest::newRow("stored spots kept when they fit")
            << R"([{"id":"a","widgets":["timer","music"],"spots":{"timer":[3,0],"music":[0,0]}}])"
            << "a: timer@3,0 music@0,0";
        // Six widgets shrink to icons and controls still finds no place, so it leaves a and the
        // one on b may stay. The icons do not grow back after it has gone.
        QTest::newRow("a widget without room even at its smallest leaves for a later page")
            << R"([{"id":"a","widgets":["timer","music","calendar","weather","battery","notifications","controls"]},)"
               R"({"id":"b","widgets":["controls"]}])"
            << "a: timer:icon@0,0 music:icon@1,0 calendar:icon@2,0 weather:icon@3,0 battery:icon@4,0 "
               "notifications:icon@5,0 | b: controls@0,0";
    }

    void sanitizing() {
        QFETCH(QString, given);
        QFETCH(QString, pages);
        // No store is involved here, so neither loading nor settings can affect the result.
        const QList<NotchPage> list = parsed(given);
        const QList<NotchPage> cleaned = NotchPages::sanitized(m_offers, list);
        QCOMPARE(describe(cleaned), pages);
        // A clean list stays as it is (the standard set for an empty list
        // comes without spots, as it is defined).
        if (!list.isEmpty())
            QCOMPARE(NotchPages::sanitized(m_offers, cleaned), cleaned);
    }

    // The first page with an id keeps it. The later one gets a new id and keeps its widgets, and
    // the pages around it are untouched.
    void repeatedIDGetsANewOne() {
        const QList<NotchPage> cleaned = NotchPages::sanitized(
            m_offers,
            parsed(R"([{"id":"a","widgets":["timer"]},{"id":"a","widgets":["music"]},{"id":"b","widgets":[]}])"));
        QCOMPARE(cleaned.size(), 3);
        QCOMPARE(cleaned.at(0).id, QStringLiteral("a"));
        QVERIFY2(isNewPageID(cleaned.at(1).id), qPrintable(cleaned.at(1).id));
        QCOMPARE(cleaned.at(1).widgets, QList<NotchWidget>{NotchWidget::Music});
        QCOMPARE(cleaned.at(2).id, QStringLiteral("b"));
    }

    // Fixes the exact stored text, then reads it back through a second store.
    void storedFormRoundTrip() {
        auto pages = store();
        pages->replace(
            {NotchPage("start", {NotchWidget::Timer, NotchWidget::Music}, {{NotchWidget::Timer, WidgetSize::Small}}, {},
                       m_offers),
             NotchPage("b", {})});
        // QJsonObject keeps its keys sorted, so the text can be compared literally. Only timer has
        // a size entry, as music is at its default; its spot is [2,0] because a small timer covers
        // two columns. An empty page stores neither sizes nor spots.
        QCOMPARE(stored("notchPages").value_or(absent),
                 QStringLiteral(R"([{"id":"start","sizes":{"timer":"small"},"spots":{"music":[2,0],"timer":[0,0]},)"
                                R"("widgets":["timer","music"]},{"id":"b","widgets":[]}])"));
        QCOMPARE(store()->pages(), pages->pages());
    }

    void replaceWritesOnlyChanges() {
        auto pages = store();
        // The spies are set up after the store exists, so only the calls below are counted.
        QSignalSpy published(pages.get(), &NotchPages::pagesChanged);
        QSignalSpy written(m_defaults.get(), &Defaults::changed);
        const QList<NotchPage> list = parsed(threePages);

        pages->replace(list);
        QCOMPARE(published.count(), 1);
        QCOMPARE(written.count(), 1);
        QCOMPARE(ids(pages->pages()), QStringLiteral("a b c"));

        // Four calls that change nothing: the same list, a shift by 0, a shift of the first page
        // to the left, and an unknown id. None of them may signal or write.
        pages->replace(list);
        pages->move("b", 0);
        pages->move("a", -1);
        pages->move("unknown", 1);
        QCOMPARE(published.count(), 1);
        QCOMPARE(written.count(), 1);
    }

    // A fresh start's list is already in its cleaned-up form: handing it
    // back, or reading back what was stored, writes nothing.
    void theStandardListIsStoredResolved() {
        QCOMPARE(NotchPages::sanitized(m_offers, NotchPages::standard(m_offers)), NotchPages::standard(m_offers));
        // Nothing is stored at this point, so the store runs on the fallback list, and handing
        // that back must not create the key.
        auto pages = store();
        QSignalSpy written(m_defaults.get(), &Defaults::changed);
        pages->replace(pages->pages());
        QCOMPARE(written.count(), 0);
    }

    void overrideIsNeverWritten() {
        // The entry without an id would cause a backup if this were stored text. Later changes
        // apply in memory while the settings stay untouched.
        auto pages = store(QStringLiteral(R"([{"id":"x","widgets":["weather"]},{"widgets":[]}])"));
        pages->replace(parsed(threePages));
        QCOMPARE(ids(pages->pages()), QStringLiteral("a b c"));
        QVERIFY(!stored("notchPages"));
        QVERIFY(!stored("notchPages.backup"));
    }

    // Every row starts from a b c. The target is clamped to the list: b at index 1 moved by 5 ends
    // at index 2.
    void move_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("by");
        QTest::addColumn<QString>("order");
        QTest::newRow("past the end") << "b" << 5 << "a c b";
        QTest::newRow("past the start") << "b" << -5 << "b a c";
        QTest::newRow("one on") << "a" << 1 << "b a c";
        // The extremes of int are clamped like smaller offsets: a goes from the first place to the
        // last, and in the next row c from the last to the first.
        QTest::newRow("largest offset") << "a" << std::numeric_limits<int>::max() << "b c a";
        QTest::newRow("smallest offset") << "c" << std::numeric_limits<int>::min() << "c a b";
        QTest::newRow("unknown page") << "x" << 1 << "a b c";
    }

    void move() {
        QFETCH(QString, id);
        QFETCH(int, by);
        QFETCH(QString, order);
        auto pages = storeWith(threePages);
        pages->move(id, by);
        QCOMPARE(ids(pages->pages()), order);
    }

    void order_data() {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("order");
        // b is not listed, so it follows the listed pages instead of being dropped.
        QTest::newRow("listed first, the rest after") << QStringList{"c", "a"} << "c a b";
        // Unlisted pages keep their order among themselves: a stays before c.
        QTest::newRow("unknown ids skipped") << QStringList{"x", "b"} << "b a c";
        QTest::newRow("nothing listed") << QStringList{} << "a b c";
    }

    void order() {
        QFETCH(QStringList, listed);
        QFETCH(QString, order);
        auto pages = storeWith(threePages);
        pages->order(listed);
        QCOMPARE(ids(pages->pages()), order);
    }

    // The second mention becomes a page of its own, in line with the clean-up rules: the repeated
    // id is replaced and music stays on the first page. The list grows from three pages to four.
    void orderListingAPageTwiceAddsAnEmptyCopy() {
        auto pages = storeWith(threePages);
        pages->order({"b", "b"});
        QCOMPARE(pages->pages().size(), 4);
        QCOMPARE(describe(pages->pages().at(0)), QStringLiteral("b: music@0,0"));
        QVERIFY(isNewPageID(pages->pages().at(1).id));
        QVERIFY(pages->pages().at(1).widgets.isEmpty());
    }

    void addAndRemove() {
        auto pages = storeWith(R"([{"id":"a","widgets":["timer"]}])");
        pages->remove("a");  // the last page stays
        QCOMPARE(ids(pages->pages()), QStringLiteral("a"));

        // An unknown id is no error; the new page goes to the end.
        const std::optional<QString> added = pages->addAfter("unknown");
        QVERIFY(added && isNewPageID(*added));
        QCOMPARE(ids(pages->pages()), QStringLiteral("a ") + *added);
        // Goes directly behind a, which pushes the page added before it to index 2.
        const std::optional<QString> inserted = pages->addAfter("a");
        QVERIFY(inserted);
        QCOMPARE(pages->index(*inserted), 1);

        // QVERIFY leaves the test on failure, so an add() that stops working cannot make this loop
        // endless.
        while (pages->pages().size() < NotchPages::maxPages)
            QVERIFY(pages->add());
        const QList<NotchPage> full = pages->pages();
        // At the limit both calls return nullopt and leave the list exactly as it was.
        QVERIFY(!pages->add());
        QVERIFY(!pages->addAfter("a"));
        QCOMPARE(pages->pages(), full);

        pages->remove("a");
        QCOMPARE(pages->pages().size(), NotchPages::maxPages - 1);
        QVERIFY(!pages->page("a"));
    }

    // The stored page a has timer and music, both small, and is under edit. Each row replaces the
    // list and says whether the edit survives.
    void changesEndAnEditWhosePageChanged_data() {
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("stillEditing");
        QTest::newRow("only the spots changed")
            << R"([{"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":"small"},)"
               R"("spots":{"timer":[2,0],"music":[0,0]}},{"id":"b","widgets":["calendar"]}])"
            << true;
        QTest::newRow("another page changed")
            << R"([{"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":"small"}},)"
               R"({"id":"b","widgets":["calendar","notes"]}])"
            << true;
        QTest::newRow("a size changed")
            << R"([{"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":"icon"}},)"
               R"({"id":"b","widgets":["calendar"]}])"
            << false;
        // The same two widgets in another order already count as a change.
        QTest::newRow("the widgets changed")
            << R"([{"id":"a","widgets":["music","timer"],"sizes":{"timer":"small","music":"small"}},)"
               R"({"id":"b","widgets":["calendar"]}])"
            << false;
        QTest::newRow("the page went") << R"([{"id":"b","widgets":["calendar"]}])" << false;
    }

    void changesEndAnEditWhosePageChanged() {
        QFETCH(QString, after);
        QFETCH(bool, stillEditing);
        auto pages = storeWith(R"([{"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":"small"}},)"
                               R"({"id":"b","widgets":["calendar"]}])");
        m_editing->begin(*pages->page("a"), false);
        // Watched only after begin(), so that the start of the edit is not counted; an edit that
        // ends must signal exactly once.
        QSignalSpy ended(m_editing.get(), &PageEditing::pageIDChanged);
        pages->replace(parsed(after));
        QCOMPARE(m_editing->pageId().has_value(), stillEditing);
        QCOMPARE(ended.count(), stillEditing ? 0 : 1);
    }

    // For the page under edit the draft counts instead of its stored widgets; the other pages
    // count as stored.
    void hasShelf_data() {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<QString>("edited");  // "-": no edit
        QTest::addColumn<QStringList>("draft");
        QTest::addColumn<bool>("shelf");
        const QString shelfOnB = R"([{"id":"a","widgets":["timer"]},{"id":"b","widgets":["shelf"]}])";
        QTest::newRow("no shelf") << R"([{"id":"a","widgets":["timer"]}])" << absent << QStringList{} << false;
        QTest::newRow("shelf, no edit") << shelfOnB << absent << QStringList{} << true;
        QTest::newRow("another page under edit") << shelfOnB << "a" << QStringList{} << true;
        QTest::newRow("its page under edit, still in the draft") << shelfOnB << "b" << QStringList{"shelf"} << true;
        QTest::newRow("its page under edit, taken off the draft") << shelfOnB << "b" << QStringList{} << false;
        // The draft can take the shelf away but not add it: page a has none stored, so the answer
        // stays false.
        QTest::newRow("only in the draft") << R"([{"id":"a","widgets":["timer"]}])" << "a"
                                           << QStringList{"timer", "shelf"} << false;
    }

    void hasShelf() {
        QFETCH(QString, pages);
        QFETCH(QString, edited);
        QFETCH(QStringList, draft);
        QFETCH(bool, shelf);
        QList<NotchWidget> widgets;
        // The names must be exact raw texts, as the result is dereferenced unchecked.
        for (const QString& name : draft)
            widgets.append(*fromRaw<NotchWidget>(name));
        const auto editedId = edited == absent ? std::nullopt : std::optional(edited);
        QCOMPARE(NotchPages::hasShelf(parsed(pages), editedId, widgets), shelf);
    }

    // Here the store itself supplies the page under edit and the draft from its session. The draft
    // of b holds music instead of the shelf, so the shelf is gone until cancel() drops the draft.
    void hasShelfCountsTheDraft() {
        auto pages = storeWith(R"([{"id":"a","widgets":["timer"]},{"id":"b","widgets":["shelf"]}])");
        QVERIFY(pages->hasShelf());
        m_editing->begin(NotchPage("b", {NotchWidget::Music}), false);
        QVERIFY(!pages->hasShelf());
        m_editing->cancel();
        QVERIFY(pages->hasShelf());
    }

    // The plain value is 44, and editing a page adds 76: the clipboard page goes from 140 to 216.
    // The keep-awake page drops to -26 only outside an edit; under edit it counts from 44 and
    // gives 120.
    void extra_data() {
        QTest::addColumn<QString>("edited");  // "-": no edit
        QTest::addColumn<QString>("id");
        QTest::addColumn<qreal>("extra");
        QTest::newRow("unknown page") << absent << "x" << qreal(44);
        QTest::newRow("clipboard page") << absent << "clip" << qreal(140);
        QTest::newRow("keep-awake page") << absent << "awake" << qreal(-26);
        QTest::newRow("two large widgets") << absent << "start" << qreal(44);
        QTest::newRow("keep-awake page under edit") << "awake" << "awake" << qreal(120);
        QTest::newRow("clipboard page under edit") << "clip" << "clip" << qreal(216);
        // The 76 goes to the page under edit alone, so the clipboard page stays at 140.
        QTest::newRow("another page under edit") << "awake" << "clip" << qreal(140);
    }

    void extra() {
        QFETCH(QString, edited);
        QFETCH(QString, id);
        QFETCH(qreal, extra);
        auto pages = storeWith(R"([{"id":"start","widgets":["timer","music"]},{"id":"clip","widgets":["clipboard"]},)"
                               R"({"id":"awake","widgets":["highAlert"]}])");
        if (edited != absent)
            m_editing->begin(*pages->page(edited), false);
        QCOMPARE(pages->extra(id), extra);
    }

    // The stored page holds a clipboard but the draft does not, so the result must follow the
    // draft.
    void editedPageFollowsItsDraft() {
        auto pages = storeWith(R"([{"id":"a","widgets":["clipboard"]}])");
        m_editing->begin(NotchPage("a", {NotchWidget::HighAlert, NotchWidget::Timer}, {},
                                   {{NotchWidget::HighAlert, GridSpot{5, 0}}}, m_offers),
                         false);
        // The given spot is kept, and timer, which came without one, gets the first free spot.
        QCOMPARE(m_editing->layout(),
                 (PageGrid::Layout{{NotchWidget::HighAlert, {5, 0}}, {NotchWidget::Timer, {0, 0}}}));
        // With the clipboard still counted this would be 216.
        QCOMPARE(pages->extra("a"), qreal(44 + 76));
    }
};

// The .moc file has to be included because the Q_OBJECT class is declared in a .cpp file.
KELTO_TEST(NotchPagesTest)
#include "NotchPagesTest.moc"
