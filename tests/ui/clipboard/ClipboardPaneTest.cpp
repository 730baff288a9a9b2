#include "ClipboardRig.h"
#include "core/settings/ClipboardSettings.h"
#include "model/clipboard/ClipboardCardSize.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/MinuteClock.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "ui/clipboard/ClipboardCard.h"
#include "ui/clipboard/ClipboardGrid.h"
#include "ui/clipboard/ClipboardPane.h"
#include "ui/clipboard/ClipboardReader.h"
#include "ui/clipboard/ClipboardWidget.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The card's page, which counts the keys that reach it and lays the card's
// dark ground under what it holds.
class Page : public QWidget {
public:
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        ++keys;
        event->accept();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::black); }
};

struct PaneRig : test::ClipboardRig {
    Page page;
    int typingStarts = 0;
    std::unique_ptr<ClipboardPane> pane;

    explicit PaneRig(const QStringList& texts = {}, QList<ClipboardEntry> found = {})
        : test::ClipboardRig(std::move(found)) {
        copy(texts);
        page.resize(640, 225);
        PageActivity::set(page, true);
        pane = std::make_unique<ClipboardPane>(services(), [this] { ++typingStarts; }, &page);
        pane->setGeometry(page.rect());
        page.show();
        QCoreApplication::processEvents();
    }

    void key(Qt::Key key) { QTest::keyClick(&pane->searchField(), key, Qt::NoModifier); }
    void type(const QString& text) { QTest::keyClicks(&pane->searchField(), text); }
    // The position of the selection among the matches; -1 for none.
    qsizetype selectedIndex() const {
        for (qsizetype i = 0; i < pane->matching().size(); ++i) {
            if (pane->matching()[i].id == pane->selected())
                return i;
        }
        return -1;
    }
    QString textOf(const std::optional<QUuid>& id) const {
        for (const ClipboardEntry& entry : clipboard.entries()) {
            if (entry.id == id)
                return entry.text;
        }
        return {};
    }
    QStringList matchingTexts() const {
        QStringList texts;
        for (const ClipboardEntry& entry : pane->matching())
            texts << entry.text;
        return texts;
    }
};

QStringList numbered(int count) {
    QStringList texts;
    for (int i = count; i >= 1; --i)
        texts << QStringLiteral("entry %1").arg(i);
    return texts;
}

}  // namespace

// The clipboard page: search as you type, the keyboard over the grid,
// Return copying back, the reader, the minute clock and the card host.
class ClipboardPaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Arrows follow the grid; typing clears the selection and asks to keep
    // the card open; keys with nothing to act on reach the field.
    void arrowsMoveOverTheGrid() {
        PaneRig rig(numbered(7));
        QCOMPARE(rig.pane->cardSize(), ClipboardCardSize::Normal);
        rig.key(Qt::Key_Left);
        QCOMPARE(rig.selectedIndex(), -1);
        rig.key(Qt::Key_Down);
        QCOMPARE(rig.selectedIndex(), 0);
        const QList<int> expected{1, 4, 6, 6, 3, 0, -1};
        const QList<Qt::Key> keys{Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                  Qt::Key_Up,    Qt::Key_Up,   Qt::Key_Up};
        for (int i = 0; i < keys.size(); ++i) {
            rig.key(keys[i]);
            QCOMPARE(rig.selectedIndex(), expected[i]);
        }
        rig.key(Qt::Key_Down);
        rig.type(QStringLiteral("1"));
        QCOMPARE(rig.selectedIndex(), -1);
        QCOMPARE(rig.typingStarts, 1);
        QCOMPARE(rig.matchingTexts(), QStringList{QStringLiteral("entry 1")});
        rig.key(Qt::Key_Down);
        QCOMPARE(rig.selectedIndex(), 0);
        // The selected card draws as selected.
        QVERIFY(rig.pane->grid().card(*rig.pane->selected())->isSelected());
    }

    // Return copies the selection, or the first match, back to the clipboard
    // without remembering it again, and lets it flash for 1.2 s unless a
    // newer flash took over.
    void returnCopiesBackAndFlashes() {
        PaneRig rig({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")});
        const QList<ClipboardEntry> before = rig.clipboard.entries();
        rig.type(QStringLiteral("a"));
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.pasted(), QStringLiteral("gamma"));
        QCOMPARE(rig.textOf(rig.pane->selected()), QStringLiteral("gamma"));
        QCOMPARE(rig.pane->flashed(), rig.pane->selected());
        QVERIFY(rig.pane->grid().card(*rig.pane->flashed())->showsCopied());
        rig.clipboard.watch().poll();
        test::finishWork(rig.pool);
        QCOMPARE(rig.clipboard.entries(), before);

        rig.motion.clock.advance(0.5);
        rig.key(Qt::Key_Right);
        rig.key(Qt::Key_Return);
        QCOMPARE(rig.pasted(), QStringLiteral("beta"));
        rig.motion.clock.advance(0.8);
        QCoreApplication::processEvents();
        QCOMPARE(rig.textOf(rig.pane->flashed()), QStringLiteral("beta"));
        rig.motion.clock.advance(0.5);
        QCoreApplication::processEvents();
        QVERIFY(!rig.pane->flashed());

        // Twice on one card: the first key's 1.2 s end the flash.
        rig.key(Qt::Key_Return);
        rig.motion.clock.advance(0.5);
        rig.key(Qt::Key_Return);
        rig.motion.clock.advance(0.75);
        QCoreApplication::processEvents();
        QVERIFY(!rig.pane->flashed());
    }

    // Escape steps out of the reader, then out of the search, then lets the
    // key go on to the panel; Space opens and closes the reader, or types.
    void escapeAndSpaceStepBack() {
        PaneRig rig({QStringLiteral("one"), QStringLiteral("two words")});
        rig.key(Qt::Key_Space);
        QCOMPARE(rig.pane->query(), QStringLiteral(" "));
        rig.type(QStringLiteral("o"));
        rig.key(Qt::Key_Down);
        rig.key(Qt::Key_Space);
        QVERIFY(rig.pane->reader());
        QCOMPARE(rig.pane->reader()->entry().text, QStringLiteral("two words"));
        QVERIFY(!rig.pane->grid().isVisible());
        // While it reads, the keys still act on the matches.
        rig.key(Qt::Key_Right);
        QCOMPARE(rig.selectedIndex(), 1);
        rig.key(Qt::Key_Escape);
        QVERIFY(!rig.pane->reader());
        QCOMPARE(rig.pane->query(), QStringLiteral(" o"));
        rig.key(Qt::Key_Escape);
        QCOMPARE(rig.pane->query(), QString());
        QCOMPARE(rig.page.keys, 0);
        rig.key(Qt::Key_Escape);
        QCOMPARE(rig.page.keys, 1);
    }

    // A query that matches nothing says so with the query as typed; the
    // reader stays open when its entry stops matching.
    void nothingFoundAndTheReaderStays() {
        PaneRig rig({QStringLiteral("apple"), QStringLiteral("pear")});
        rig.pane->read(rig.clipboard.entries().first().id);
        rig.type(QStringLiteral("apple"));
        QVERIFY(rig.pane->reader());
        QCOMPARE(rig.pane->reader()->entry().text, QStringLiteral("pear"));
        rig.pane->read(std::nullopt);
        rig.pane->searchField().setText(QStringLiteral("  kiwi "));
        QVERIFY(rig.pane->showsNothingFound());
        QVERIFY(!rig.pane->grid().isVisible());
        QVERIFY(rig.pane->clearSearchButton().isVisible());
        rig.pane->clearSearchButton().click();
        QCOMPARE(rig.pane->matching().size(), 2);
        QVERIFY(!rig.pane->clearSearchButton().isVisible());
    }

    // Leaving the page closes the reader and the field's focus; coming back
    // moves the ages on at once and drops expired entries. The minute clock
    // runs only while the page shows.
    void pageActivity() {
        PaneRig rig({QStringLiteral("old"), QStringLiteral("new")});
        rig.page.activateWindow();
        rig.pane->read(rig.clipboard.entries().first().id);
        PageActivity::set(rig.page, false);
        QVERIFY(!rig.pane->reader());
        QVERIFY(!rig.pane->searchField().hasFocus());
        const QDateTime shown = rig.pane->clock().now();
        rig.motion.clock.advance(120);
        QCOMPARE(rig.pane->clock().now(), shown);

        ClipboardSettings::retentionDays.set(rig.defaults, 1);
        rig.motion.clock.advance(86400 - 120);
        PageActivity::set(rig.page, true);
        QCOMPARE(rig.pane->clock().now(), rig.motion.clock.now());
        QCOMPARE(rig.clipboard.entries().size(), 1);
        QCOMPARE(rig.clipboard.entries().first().text, QStringLiteral("new"));
        rig.motion.clock.advance(60);
        QCOMPARE(rig.pane->clock().now(), rig.motion.clock.now());
    }

    // Thousands of entries build only the cards on screen; the size switch
    // lays them out two or three to a row.
    void manyEntriesBuildOnlyWhatShows() {
        QList<ClipboardEntry> found;
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (const QString& text : numbered(5000))
            found.prepend({QUuid::createUuid(), text, now});
        PaneRig rig({}, found);
        QCOMPARE(rig.pane->matching().size(), 5000);
        QVERIFY(rig.pane->grid().builtCount() <= 12);
        QScrollBar& bar = *rig.pane->grid().verticalScrollBar();
        bar.setValue(bar.maximum());
        QVERIFY(rig.pane->grid().card(rig.pane->matching().last().id));
        QVERIFY(rig.pane->grid().builtCount() <= 9 + 9);

        rig.pane->sizeSwitch().largeSegment().click();
        QCOMPARE(rig.pane->cardSize(), ClipboardCardSize::Large);
        QCOMPARE(ClipboardSettings::cardSize.value(rig.defaults), QStringLiteral("large"));
        const QRectF first = rig.pane->grid().cardFrame(0);
        const QRectF second = rig.pane->grid().cardFrame(1);
        QCOMPARE(rig.pane->grid().cardFrame(2).top(), first.bottom() + ClipboardGrid::kSpacing);
        QCOMPARE(second.top(), first.top());
        QCOMPARE(first.height(), 196.0);
    }

    // The card's ground shows between the cards: on a translucent window
    // whatever is not drawn there is a hole to the desktop.
    void theGroundShowsBetweenTheCards() {
        PaneRig rig(numbered(7));
        QImage picture(rig.page.size(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        rig.page.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
        const ClipboardGrid& grid = rig.pane->grid();
        const QRectF first = grid.cardFrame(0);
        const QRectF below = grid.cardFrame(ClipboardCardSizes::columns(rig.pane->cardSize()));
        for (const QPointF gap : {QPointF(first.right() + ClipboardGrid::kSpacing / 2, first.center().y()),
                                  QPointF(first.center().x(), (first.bottom() + below.top()) / 2)}) {
            const QPoint at = grid.widget()->mapTo(&rig.page, gap.toPoint());
            QVERIFY2(rig.page.rect().contains(at), "the gap lies outside the page");
            QCOMPARE(qAlpha(picture.pixel(at)), 255);
        }
    }

    void developerReading_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("index");  // -1 for none
        QTest::newRow("first") << QStringLiteral("1") << 0;
        QTest::newRow("signed") << QStringLiteral("+2") << 1;
        QTest::newRow("zero") << QStringLiteral("0") << -1;
        QTest::newRow("negative") << QStringLiteral("-1") << -1;
        QTest::newRow("beyond the count") << QStringLiteral("4") << -1;
        QTest::newRow("no number") << QStringLiteral("two") << -1;
        QTest::newRow("empty") << QString() << -1;
    }
    void developerReading() {
        QFETCH(QString, value);
        QFETCH(int, index);
        test::ClipboardRig rig;
        rig.copy({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        rig.clipboard.togglePin(rig.clipboard.entries().last());
        const QList<ClipboardEntry> ordered = rig.clipboard.ordered();
        QCOMPARE(ordered.first().text, QStringLiteral("a"));
        const std::optional<QUuid> id = ClipboardPane::developerReading(value, ordered);
        QCOMPARE(id.has_value(), index >= 0);
        if (id)
            QCOMPARE(*id, ordered[index].id);
    }

    // The card host: off, empty, then the pane from the first copy; the
    // clear chip's emptying brings the notice back.
    void hostShowsNoticesThenThePane() {
        test::ClipboardRig rig;
        ClipboardWidget host(rig.services());
        host.resize(640, 225);
        QCOMPARE(host.noticeTitle(), QStringLiteral("Zwischenablage ist aus"));
        rig.clipboard.add(QStringLiteral("kept while off"), std::nullopt, std::nullopt);
        QCoreApplication::processEvents();
        QCOMPARE(host.noticeTitle(), QStringLiteral("Zwischenablage ist aus"));
        rig.clipboard.clear();
        rig.clipboard.setEnabled(true);
        QCoreApplication::processEvents();
        QCOMPARE(host.noticeTitle(), QStringLiteral("Noch nichts kopiert"));
        rig.pasteboard.copyText(QStringLiteral("first"));
        rig.clipboard.watch().poll();
        test::finishWork(rig.pool);
        QCoreApplication::processEvents();
        QVERIFY(host.pane());
        QVERIFY(!host.notice());
        host.pane()->clearChip().click();
        host.pane()->clearChip().click();
        QCoreApplication::processEvents();
        QVERIFY(!host.pane());
        QCOMPARE(host.noticeTitle(), QStringLiteral("Noch nichts kopiert"));
    }
};

KELTO_TEST(ClipboardPaneTest)
#include "ClipboardPaneTest.moc"
