/*
 * Checks the views that several parts of the interface share, by their geometry and by the
 * brightness of pixels drawn over black. Most tests build a view, give it a size and compare its
 * layout with what it renders; the others click, drag or turn the wheel and count the results. The
 * symbol font is loaded once before them, because symbols are measured and drawn with it. Tests
 * that do not advance time share m_motion.
 */
#include "KitPixels.h"
#include "core/Clock.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/kit/CardSizeSwitch.h"
#include "ui/kit/ComposeBox.h"
#include "ui/kit/PressableButton.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/FadingScrollRow.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/SymbolFont.h"
#include "ui/kit/TileBackground.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace kelto;

class SharedViewsTest : public QObject {
    Q_OBJECT

    test::ManualMotion m_motion;

private Q_SLOTS:
    // QTest runs this once before the other tests and runs none of them if it fails.
    void initTestCase() { QVERIFY(SymbolFont::load()); }

    void tileFillAndBorder_data() {
        QTest::addColumn<bool>("hovering");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<qreal>("opacity");
        // Over black the grey is 255 × opacity: about 33 resting, 46 hovered and 66 selected. The
        // steps are far wider than the tolerance of 2, so one state cannot pass for another.
        QTest::newRow("resting") << false << false << 0.13;
        QTest::newRow("hovered") << true << false << 0.18;
        QTest::newRow("selected") << false << true << 0.26;
        QTest::newRow("selection wins over hover") << true << true << 0.26;
    }
    void tileFillAndBorder() {
        QFETCH(bool, hovering);
        QFETCH(bool, selected);
        QFETCH(qreal, opacity);
        const QImage image = test::paintedOnBlack(QSize(60, 30), [&](QPainter& painter) {
            TileBackground::paint(painter, QRectF(0, 0, 60, 30), TileShape::rounded(8), hovering, selected);
        });
        QVERIFY(qAbs(test::greyAt(image, 30, 15) - qRound(255 * opacity)) <= 2);
        // The hairline lies on the fill, inside the shape's edge.
        QVERIFY(test::greyAt(image, 30, 0) > test::greyAt(image, 30, 15));
        QCOMPARE(test::greyAt(image, 0, 0), 0);  // outside the rounded corner
    }

    void cardSizeSwitchSizes() {
        CardSizeSwitch sizes(m_motion.animator, 28, "square.grid.2x2", "rectangle.grid.2x2");
        sizes.resize(sizes.sizeHint());
        sizes.show();
        // The width is 2 + 30 + 2 + 30 + 2 = 66 and the height 2 + 24 + 2 = 28: two segments with
        // a 2-point gap around and between them.
        QCOMPARE(sizes.sizeHint(), QSize(66, 28));
        QCOMPARE(sizes.smallSegment().geometry(), QRect(2, 2, 30, 24));
        QCOMPARE(sizes.largeSegment().geometry(), QRect(34, 2, 30, 24));
    }

    void pressingTheChosenSegmentKeepsTheValue() {
        test::ManualMotion motion;
        ManualClock& clock = motion.clock;
        CardSizeSwitch sizes(motion.animator, 28, "square.grid.2x2", "rectangle.grid.2x2");
        sizes.resize(sizes.sizeHint());
        sizes.show();
        QSignalSpy chosen(&sizes, &CardSizeSwitch::chosen);
        // The small segment is already chosen. Clicking it must not uncheck it, as a plain toggle
        // would, yet it still emits `chosen`, which is why two signals are expected below.
        QTest::mouseClick(&sizes.smallSegment(), Qt::LeftButton, {}, QPoint(15, 12));
        QCOMPARE(sizes.isLarge(), false);
        QVERIFY(sizes.smallSegment().isChecked());
        QTest::mouseClick(&sizes.largeSegment(), Qt::LeftButton, {}, QPoint(15, 12));
        QCOMPARE(sizes.isLarge(), true);
        QVERIFY(!sizes.smallSegment().isChecked());
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).at(0).toBool(), false);
        QCOMPARE(chosen.at(1).at(0).toBool(), true);
        // The selection fill follows onto the large segment.
        clock.advance(0.2);
        // The segments start at x = 2 and x = 34, so the points at 6 and 38 lie 4 in from the left
        // edge of each, at half the height. The brighter one carries the selection fill.
        QTRY_VERIFY(test::greyAt(test::renderedOnBlack(sizes), 36 + 2, 14)
                    > test::greyAt(test::renderedOnBlack(sizes), 4 + 2, 14));
    }

    void anEmptyNoticeWithTitleAndExtraOnlyStaysCentred() {
        auto* extra = new NoticeChip(m_motion.animator, "Widgets wählen", std::nullopt, TextStyle::Design::Default, {});
        EmptyNotice notice(std::nullopt, "Diese Seite ist leer", QString(), TextStyle::Design::Default, extra);
        notice.resize(300, 200);
        notice.show();
        const EmptyNotice::Layout layout = notice.layout();
        // A part that is left out has an empty rectangle.
        QVERIFY(layout.symbol.isEmpty());
        QVERIFY(layout.subtitle.isEmpty());
        // The space above the title equals the space below the extra in the 200-point height, so
        // the two are centred as one block.
        QVERIFY(qAbs(layout.title.top() - (200 - layout.extra.bottom())) < 1);
        // Just one gap and the extra's padding lie between them, so the missing symbol and
        // subtitle leave no gaps of their own.
        QCOMPARE(layout.extra.top() - layout.title.bottom(), EmptyNotice::kSpacing + EmptyNotice::kExtraPadding);
        QCOMPARE(extra->geometry(), layout.extra.toAlignedRect());
        const QRect ink = test::brightArea(test::renderedOnBlack(notice), 90);
        QVERIFY(ink.intersects(layout.title.toAlignedRect()));
        QVERIFY(qAbs(ink.center().x() - 150) <= 2);
    }

    void anEmptyNoticeDrawsItsSymbolOrNone_data() {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("known") << "doc.on.clipboard" << true;
        // An unknown name counts as no symbol: its rectangle is empty, and the texts are laid out
        // without it.
        QTest::newRow("unknown") << "no.such.symbol" << false;
    }
    void anEmptyNoticeDrawsItsSymbolOrNone() {
        QFETCH(QString, symbol);
        QFETCH(bool, drawn);
        EmptyNotice notice(symbol, "Noch nichts kopiert", "Einstellungen → Notch", TextStyle::Design::Default);
        notice.resize(300, 200);
        const EmptyNotice::Layout layout = notice.layout();
        QCOMPARE(!layout.symbol.isEmpty(), drawn);
        QVERIFY(!layout.subtitle.isEmpty());
        if (drawn)
            QVERIFY(!test::brightArea(test::renderedOnBlack(notice), 60).intersected(
                           layout.symbol.toAlignedRect()).isEmpty());
    }

    void aChipWithoutSymbolKeepsItsPadding() {
        NoticeChip chip(m_motion.animator, "Alle löschen", std::nullopt, TextStyle::Design::Default, {});
        chip.resize(chip.sizeHint());
        QCOMPARE(chip.height(), 28);
        // The threshold lies above the chip's own fill, so the box found is that of the letters.
        const QRect title = test::brightArea(test::renderedOnBlack(chip), 120);
        QVERIFY(!title.isEmpty());
        QVERIFY(title.left() >= 12 && title.left() <= 14);
        // QRect::right() is the last column inside, so this counts the empty columns after it: a
        // width of 100 with the last ink at 87 leaves 12. The range leaves room for the space that
        // the font puts around its letters.
        QVERIFY(chip.width() - 1 - title.right() >= 12 && chip.width() - 1 - title.right() <= 15);
        NoticeChip unknown(m_motion.animator, "Alle löschen", QStringLiteral("no.such.symbol"),
                           TextStyle::Design::Default, {});
        // A symbol that cannot be found takes no room, neither for itself nor for a gap.
        QCOMPARE(unknown.sizeHint(), chip.sizeHint());
        NoticeChip withSymbol(m_motion.animator, "Alle löschen", QStringLiteral("trash"), TextStyle::Design::Default,
                              {});
        QVERIFY(withSymbol.sizeHint().width() > chip.sizeHint().width() + 5);
    }

    void aChipRunsItsActionWhenPressed() {
        int runs = 0;
        NoticeChip chip(m_motion.animator, "Anbieter einrichten", std::nullopt, TextStyle::Design::Default,
                        [&runs] { ++runs; });
        chip.resize(chip.sizeHint());
        QTest::mouseClick(&chip, Qt::LeftButton, {}, chip.rect().center());
        QCOMPARE(runs, 1);
    }

    // A sideways row scrolls with either wheel, and follows the pointer
    // dragged across it from an item, which the drag does not press; a
    // press that stays put still presses the item.
    void aFadingRowScrollsByWheelAndByDrag() {
        FadingScrollRow row(4, 0);
        QList<PressableButton*> items;
        int pressed = 0;
        // Twelve labels of 40 make 480 before any gaps, in a row 150 wide, which leaves well over
        // 200 to scroll.
        for (int index = 0; index < 12; ++index) {
            auto* item = new PressableButton(m_motion.animator);
            item->setLabelSize(QSizeF(40, 20));
            connect(item, &QAbstractButton::clicked, this, [&pressed] { ++pressed; });
            row.row().addWidget(item);
            items << item;
        }
        row.resize(150, row.sizeHint().height());
        row.show();
        // Waits for the window, so that the row is laid out before its scroll range is read.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QScrollBar& bar = *row.horizontalScrollBar();
        QVERIFY(bar.maximum() > 200);

        const QPoint inside = row.viewport()->rect().center();
        // One turn of an upright wheel and one of a sideways wheel. Both are negative, and both
        // must move the row towards its end.
        for (const QPoint turn : {QPoint(0, -120), QPoint(-120, 0)}) {
            const int before = bar.value();
            QWheelEvent wheel(inside, row.viewport()->mapToGlobal(inside), {}, turn, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(row.viewport(), &wheel);
            QVERIFY2(bar.value() > before, qPrintable(QStringLiteral("%1,%2").arg(turn.x()).arg(turn.y())));
        }

        // The wheel has left the row scrolled, so the drag starts from 0 again to make its
        // distance readable.
        bar.setValue(0);
        // The pointer moves on the screen; the item moves with the row.
        PressableButton& item = *items[2];
        const QPoint start = item.mapToGlobal(item.rect().center());
        // Gives the item's own coordinates for a pointer moved `left` points to the left on the
        // screen. They are worked out anew for each event because the item moves: once the row has
        // followed by 10, at(20) is again just 10 left of the item's centre.
        const auto at = [&item, start](int left) { return item.mapFromGlobal(start - QPoint(left, 0)); };
        QTest::mousePress(&item, Qt::LeftButton, {}, at(0));
        for (int step = 1; step <= 6; ++step)
            QTest::mouseMove(&item, at(10 * step));
        // Six steps of 10 scroll by exactly 60, so no part of the way is lost before the drag
        // takes hold.
        QCOMPARE(bar.value(), 60);
        // The drag has taken the press away from the item, so the release below does not count as
        // a click.
        QVERIFY(!item.isDown());
        QTest::mouseRelease(&item, Qt::LeftButton, {}, at(60));
        QCOMPARE(pressed, 0);
        QCOMPARE(bar.value(), 60);

        // A click without movement works again, so nothing of the drag lingers.
        QTest::mouseClick(&item, Qt::LeftButton, {}, item.rect().center());
        QCOMPARE(pressed, 1);
    }

    // The compose box grows a line at a time, by breaks or by wrapping, up
    // to three, and shrinks back; the send button follows the text. Its
    // text keeps clear of the tile's top and bottom edges however many
    // lines it shows.
    void theComposeBoxGrowsToThreeLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("empty") << "" << 1;
        QTest::newRow("a word") << "Hallo" << 1;
        QTest::newRow("a break") << "Hallo\nWelt" << 2;
        // The text has five lines, of which three are shown.
        QTest::newRow("five breaks") << "a\nb\nc\nd\ne" << 3;
        // 150 characters without a break, too long for three lines at this width, so wrapping
        // alone has to reach the limit.
        QTest::newRow("wrapping") << QString("wort ").repeated(30) << 3;
    }
    void theComposeBoxGrowsToThreeLines() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        ComposeBox box(m_motion.animator, TileShape::capsule(), QStringLiteral("Senden"));
        // The width is fixed before the text is set, because it decides where lines wrap.
        box.resize(280, box.sizeHint().height());
        box.show();
        // Measured while the box is empty, as the height to compare with and to come back to after
        // clear().
        const int oneLine = box.sizeHint().height();
        box.setText(text);
        QCOMPARE(box.shownLines(), lines);
        const int lineHeight = box.field()->fontMetrics().lineSpacing();
        QCOMPARE(box.field()->height(), lines * lineHeight);
        // Compared both ways: the box must grow from two lines on and must keep its height for
        // one.
        QCOMPARE(box.sizeHint().height() > oneLine, lines >= 2);
        QVERIFY(box.sizeHint().height() >= lines * lineHeight + 2 * int(ComposeBox::kVerticalPadding));
        QCOMPARE(box.sendButton()->isEnabled(), !text.trimmed().isEmpty());
        // No layout manages the box here, so the test gives it the height it now asks for before
        // rendering it.
        box.resize(280, box.sizeHint().height());
        if (!text.isEmpty()) {
            // The text's pixels, left of the send button, against the tile.
            const QImage image = test::renderedOnBlack(box).copy(0, 0, box.sendButton()->x(), box.height());
            const QRect ink = test::brightArea(image, 150);
            // The tile is the box without its padding above and below. The ink must stay at least
            // 7 points inside it at both edges, also when more lines exist than are shown.
            const QRectF tile = QRectF(box.rect()).adjusted(0, ComposeBox::kVerticalPadding, 0,
                                                            -ComposeBox::kVerticalPadding);
            QVERIFY(!ink.isEmpty());
            QVERIFY2(ink.top() - tile.top() >= 7 && tile.bottom() - ink.bottom() >= 7,
                     qPrintable(QStringLiteral("text %1..%2 in tile %3..%4")
                                    .arg(ink.top()).arg(ink.bottom()).arg(tile.top()).arg(tile.bottom())));
        }
        box.clear();
        QCOMPARE(box.shownLines(), 1);
        QCOMPARE(box.sizeHint().height(), oneLine);
    }
};

KELTO_TEST(SharedViewsTest)
#include "SharedViewsTest.moc"
