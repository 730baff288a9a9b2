/*
 * Exercises the page record through tables written in a short text notation. pageFromText turns
 * that text into a page without cleaning it, so odd sizes and spots reach the code under test, and
 * describe turns a page read from JSON back into the same notation for comparison. WidgetOffers
 * supplies the offered and default sizes, which for the agents widget depend on the provider count
 * given to it.
 */
#include "model/pages/NotchPage.h"
#include "model/pages/NotchWidget.h"
#include "model/pages/PageGrid.h"
#include "support/DescribedPages.h"
#include "support/TestRegistry.h"

#include <QJsonDocument>
#include <QTest>

using namespace kelto;

namespace {

// A misspelt name in a table ends the whole test run at once instead of failing one row, so the
// optional is known to be filled at the return.
NotchWidget namedWidget(const QString& name) {
    const auto widget = fromRaw<NotchWidget>(name);
    if (!widget)
        qFatal("no widget named %s", qPrintable(name));
    return *widget;
}

// A page written as "timer:large@0,0 music@3,0 calendar:small": the widgets
// in order, each with an optional size and an optional spot, as given (the
// record's own clean-up is bypassed, as a caller's maps would be).
NotchPage pageFromText(const QString& text) { return test::pagesFrom(QStringLiteral("p: ") + text).first(); }

}  // namespace

// One page: which sizes it keeps, its reading order, the card height it
// needs and its stored form.
class NotchPageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A size is kept only if its widget is on the page, the size is offered and it differs from
    // the default. The effective column is what the widget gets in the end, whether or not its
    // size was kept.
    void keepsOnlySizesThatMatter_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("agentCount");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("effective");  // empty: not on the page
        QTest::newRow("offered, not the default") << "timer" << "small" << 0 << true << "small";
        QTest::newRow("the default") << "timer" << "large" << 0 << false << "large";
        QTest::newRow("not offered") << "weather" << "large" << 0 << false << "small";
        QTest::newRow("not on the page") << "music" << "small" << 0 << false << "";
        QTest::newRow("agents halfSmall is the default with one provider")
            << "agents" << "halfSmall" << 1 << false << "halfSmall";
        // The same size as in the row before, but with two providers it is no longer the default,
        // so it has to be stored.
        QTest::newRow("agents halfSmall with several providers") << "agents" << "halfSmall" << 2 << true
                                                                  << "halfSmall";
        QTest::newRow("agents large is not offered with one provider") << "agents" << "large" << 1 << false
                                                                        << "halfSmall";
    }

    void keepsOnlySizesThatMatter() {
        QFETCH(QString, widget);
        QFETCH(QString, size);
        QFETCH(int, agentCount);
        QFETCH(bool, kept);
        QFETCH(QString, effective);
        const WidgetOffers offers(agentCount);
        // Music is left out on purpose: it serves the row for a widget not on the page and the
        // spot passed to the constructor below.
        const QList<NotchWidget> widgets{NotchWidget::Timer, NotchWidget::Weather, NotchWidget::Agents};
        const PageGrid::Sizes sizes{{namedWidget(widget), *fromRaw<WidgetSize>(size)}};

        const NotchPage page(QStringLiteral("p"), widgets, sizes, {{NotchWidget::Music, GridSpot{1, 1}}}, offers);
        QCOMPARE(page.sizes.contains(namedWidget(widget)), kept);
        // The constructor and trimmed() must agree, so the same rule holds for callers that trim
        // sizes without building a page.
        QCOMPARE(page.sizes, NotchPage::trimmed(offers, sizes, widgets));
        QVERIFY(page.spots.isEmpty());  // music is not on the page

        // The opposite of trimming: every widget of the page gets an entry, with the default
        // standing in where no usable size was given. A widget outside the page gets none, even if
        // a size was passed for it.
        const PageGrid::Sizes all = NotchPage::allSizes(offers, widgets, sizes);
        QCOMPARE(all.size(), widgets.size());
        const auto found = all.constFind(namedWidget(widget));
        QCOMPARE(found != all.cend() ? toRaw(*found) : QString(), effective);
    }

    void readingOrder_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("order");
        // Music is in row 0 and timer in row 1, so music comes first although its column, 4, is
        // the higher one.
        QTest::newRow("rows before columns") << "timer:icon@0,1 music:icon@4,0" << "music timer";
        QTest::newRow("columns within a row") << "timer:small@4,0 music:small@0,0" << "music timer";
        QTest::newRow("already in order") << "timer:small@0,0 music:small@2,0" << "timer music";
        // The two large widgets fill the grid, so calendar has no spot. It stays at index 0, and
        // the other two are sorted among the remaining places.
        QTest::newRow("a widget without room keeps its place")
            << "calendar:large timer:large@3,0 music:large@0,0" << "calendar music timer";
        // By spot, timer (row 0) precedes music (row 1), yet list order puts music before shelf
        // and shelf before timer. A pairwise comparison would run in a circle, so the placed
        // widgets are sorted apart and shelf stays at index 1.
        QTest::newRow("no consistent pairwise order: the homeless widget keeps its place")
            << "music:icon@0,1 shelf timer:icon@1,0" << "timer shelf music";
    }

    void readingOrder() {
        QFETCH(QString, page);
        QFETCH(QString, order);
        QStringList names;
        for (const NotchWidget widget : pageFromText(page).readingOrder(WidgetOffers()))
            names.append(toRaw(widget));
        QCOMPARE(names.join(' '), order);
    }

    void extra_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("spotsAsLayout");  // else the widgets are placed afresh
        QTest::addColumn<int>("agentCount");
        QTest::addColumn<qreal>("extra");
        QTest::newRow("no widgets") << "" << false << 0 << qreal(44);
        QTest::newRow("keep-awake alone") << "highAlert" << false << 0 << qreal(-26);
        QTest::newRow("flat widgets in the top row") << "timer:halfSmall music:icon" << false << 0 << qreal(-26);
        // The widgets need more columns than the top row has, so a flat one lands in the second
        // row and the page needs 44 instead of −26.
        QTest::newRow("a flat widget spills into the bottom row")
            << "timer:halfSmall music:halfSmall calendar:halfSmall battery:icon" << false << 0 << qreal(44);
        // Placed afresh, a lone icon would go to the top row and give −26; the given layout holds
        // it in row 1, so the second row counts.
        QTest::newRow("flat widget in the bottom row of the given layout") << "timer:icon@0,1" << true << 0
                                                                           << qreal(44);
        QTest::newRow("a two-row widget") << "timer" << false << 0 << qreal(44);
        // Shelf, clipboard and chat ask for more than the 44 of an ordinary two-row page, each
        // with its own value.
        QTest::newRow("shelf") << "shelf" << false << 0 << qreal(118);
        QTest::newRow("clipboard") << "clipboard" << false << 0 << qreal(140);
        QTest::newRow("chat") << "chat" << false << 0 << qreal(130);
        QTest::newRow("wide timer") << "timer:wideLarge" << false << 0 << qreal(44);
        // Timer takes the room clipboard needs, so clipboard's 140 is ignored and timer's 44
        // decides.
        QTest::newRow("a widget without room does not count") << "timer clipboard" << false << 0 << qreal(44);
        // The height follows the default size: with one provider agents is halfSmall, which is
        // flat; with two its default needs both rows.
        QTest::newRow("agents with one provider") << "agents" << false << 1 << qreal(-26);
        QTest::newRow("agents with two providers") << "agents" << false << 2 << qreal(44);
    }

    void extra() {
        QFETCH(QString, page);
        QFETCH(bool, spotsAsLayout);
        QFETCH(int, agentCount);
        QFETCH(qreal, extra);
        const NotchPage given = pageFromText(page);
        // Without a layout, extra() places the widgets itself, and any spots written in the row
        // are not used.
        const auto layout = spotsAsLayout ? std::optional(given.spots) : std::nullopt;
        QCOMPARE(NotchPage::extra(WidgetOffers(agentCount), given.widgets, given.sizes, layout), extra);
    }

    // Reading is strict in three degrees. A missing or mistyped id or widget list drops the page;
    // a value of the wrong type inside sizes or spots empties that whole map but keeps the page;
    // an unknown name or unusable entry is skipped alone.
    void readsItsStoredForm_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("page");  // "dropped" when unreadable
        QTest::newRow("valid") << R"({"id":"start","widgets":["timer","music"],"spots":{"timer":[0,0],"music":[3,0]}})"
                               << "start: timer@0,0 music@3,0";
        QTest::newRow("other keys ignored") << R"({"id":"a","widgets":[],"colour":"red"})" << "a:";
        QTest::newRow("no id") << R"({"widgets":["timer"]})" << "dropped";
        QTest::newRow("id not a text") << R"({"id":5,"widgets":["timer"]})" << "dropped";
        QTest::newRow("no widgets") << R"({"id":"a"})" << "dropped";
        QTest::newRow("widgets not an array") << R"({"id":"a","widgets":"timer"})" << "dropped";
        QTest::newRow("a widget not a text") << R"({"id":"a","widgets":["timer",3]})" << "dropped";
        QTest::newRow("not an object") << R"(["timer"])" << "dropped";
        QTest::newRow("unknown names skipped, repeats kept") << R"({"id":"a","widgets":["timer","clock","timer"]})"
                                                             << "a: timer timer";
        // Only timer's size survives: large is music's default, weather does not offer large,
        // calendar is not on the page, "clock" is no widget and "huge" is no size.
        QTest::newRow("sizes cleaned")
            << R"({"id":"a","widgets":["timer","music","weather","battery"],)"
               R"("sizes":{"timer":"small","music":"large","weather":"large","calendar":"icon","clock":"icon","battery":"huge"}})"
            << "a: timer:small music weather battery";
        // The number given for music also costs timer its valid size, since the map is taken as a
        // whole or not at all.
        QTest::newRow("sizes with a value not a text count as empty")
            << R"({"id":"a","widgets":["timer","music"],"sizes":{"timer":"small","music":5}})" << "a: timer music";
        QTest::newRow("sizes not an object") << R"({"id":"a","widgets":["timer"],"sizes":["small"]})" << "a: timer";
        // Reading does no range check against the grid, so code using stored spots cannot assume
        // that they lie inside it.
        QTest::newRow("spots outside the grid kept as they are")
            << R"({"id":"a","widgets":["timer"],"spots":{"timer":[9,-3]}})" << "a: timer@9,-3";
        // Music's array has one number instead of two, calendar is not on the page and "x" is no
        // widget, so these entries go and timer's stays.
        QTest::newRow("spot entries cleaned")
            << R"({"id":"a","widgets":["timer","music"],"spots":{"timer":[0,1],"music":[1],"calendar":[1,1],"x":[2,0]}})"
            << "a: timer@0,1 music";
        QTest::newRow("spots with a value not an array count as empty")
            << R"({"id":"a","widgets":["timer","music"],"spots":{"timer":[0,1],"music":"x"}})" << "a: timer music";
        QTest::newRow("spots with a fraction count as empty")
            << R"({"id":"a","widgets":["timer","music"],"spots":{"timer":[0,1],"music":[1,0.5]}})"
            << "a: timer music";
        // A whole number too large for a 32-bit int costs only its own entry, unlike the fraction
        // above, which empties the map.
        QTest::newRow("coordinate beyond any grid dropped")
            << R"({"id":"a","widgets":["timer","music"],"spots":{"timer":[99999999999,0],"music":[2,0]}})"
            << "a: timer music@2,0";
    }

    void readsItsStoredForm() {
        QFETCH(QString, json);
        QFETCH(QString, page);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
        // Makes sure the row's text is well-formed JSON, so that "dropped" can only come from
        // fromJson() refusing the content.
        QCOMPARE(error.error, QJsonParseError::NoError);
        // A document's top level is an object or an array; wrapping either as a value lets the
        // "not an object" row reach fromJson().
        const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
        const std::optional<NotchPage> read = NotchPage::fromJson(WidgetOffers(), value);
        QCOMPARE(read ? test::describe(*read) : QStringLiteral("dropped"), page);
    }

    void writesItsStoredForm_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("json");
        QTest::newRow("empty page") << "" << R"({"id":"p","widgets":[]})";
        QTest::newRow("no sizes or spots") << "timer music" << R"({"id":"p","widgets":["timer","music"]})";
        // QJsonObject writes its keys in alphabetical order, so "sizes" comes before "widgets" and
        // music before timer in the spots. The widget list is an array and keeps the page's order.
        QTest::newRow("sizes and spots")
            << "timer:small@0,0 music@2,0"
            << R"({"id":"p","sizes":{"timer":"small"},"spots":{"music":[2,0],"timer":[0,0]},"widgets":["timer","music"]})";
    }

    void writesItsStoredForm() {
        QFETCH(QString, page);
        QFETCH(QString, json);
        const NotchPage given = pageFromText(page);
        QCOMPARE(QString::fromUtf8(QJsonDocument(given.toJson()).toJson(QJsonDocument::Compact)), json);
        // The round trip returns an equal page only if reading has nothing to clean up, so a new
        // row needs offered, non-default sizes and spots for widgets on the page.
        QCOMPARE(NotchPage::fromJson(WidgetOffers(), given.toJson()), std::optional(given));
    }
};

KELTO_TEST(NotchPageTest)
#include "NotchPageTest.moc"
