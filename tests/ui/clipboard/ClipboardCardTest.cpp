/*
 * Drives single cards, the clear chip and the reader directly, with no pane around them, on the
 * rig's fake clipboard and virtual clock. A test stores an entry through the rig, builds a view
 * from the copy it gets back, and then checks the pasteboard, the history or the recorded links.
 * Time moves only through the rig's copies and explicit advances, so the 1.2 s tick and the 3 s
 * arming are tested without waiting. The views call back into the rig, so a test declares the rig
 * first and it outlives them.
 */
#include "ClipboardRig.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/MinuteClock.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "ui/clipboard/ClearChip.h"
#include "ui/clipboard/ClipboardCard.h"
#include "ui/clipboard/ClipboardReader.h"
#include "ui/kit/NamedActions.h"
#include "ui/kit/PressableButton.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

struct CardRig : test::ClipboardRig {
    MinuteClock minute{motion.clock.now()};
    int expanded = 0;

    // Returns a snapshot of the newest entry, which entries() lists first. Changing the returned
    // copy leaves the history alone, which the image and 50 MB cases below rely on.
    ClipboardEntry stored(const QString& text, bool pinned = false) {
        copy({text});
        if (pinned)
            clipboard.togglePin(clipboard.entries().first());
        // Read again after the toggle, because a copy taken earlier would not carry the pin.
        return clipboard.entries().first();
    }
    // The callback captures this rig, so the card must be destroyed before it. Callers get that by
    // holding the card in a local declared after the rig.
    std::unique_ptr<ClipboardCard> card(const ClipboardEntry& entry,
                                        ClipboardCardSize size = ClipboardCardSize::Normal) {
        auto view = std::make_unique<ClipboardCard>(services(), entry, minute, size, [this] { ++expanded; });
        view->resize(200, int(ClipboardCardSizes::cardHeight(size)));
        view->show();
        return view;
    }
};

// Separators become a dash, so comparing the list also checks where the menu is divided.
QStringList items(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    return texts;
}

}  // namespace

// A clipboard card's actions, the clear chip's two clicks and the reader.
class ClipboardCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A click copies back and ticks for 1.2 s from the first click; the
    // copy is not remembered again.
    void clickCopiesWithATick() {
        CardRig rig;
        const ClipboardEntry entry = rig.stored(QStringLiteral("hello"));
        // Another text replaces the entry on the clipboard, so finding "hello" there later can
        // only come from the click. The count is taken after this poll's work is done, which
        // leaves the last comparison to measure the card's own copies.
        rig.pasteboard.copyText(QStringLiteral("something else"));
        rig.clipboard.watch().poll();
        test::finishWork(rig.pool);
        const qsizetype count = rig.clipboard.entries().size();
        auto card = rig.card(entry);
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, card->rect().center());
        QCOMPARE(rig.pasted(), QStringLiteral("hello"));
        QVERIFY(card->showsCopied());
        rig.motion.clock.advance(0.6);
        QTest::mouseClick(card.get(), Qt::LeftButton, {}, card->rect().center());
        // Now 1.3 s after the first click but 0.7 s after the second. A tick restarted by the
        // second click would last until 1.8 s and fail here.
        rig.motion.clock.advance(0.7);
        QVERIFY(!card->showsCopied());
        rig.clipboard.watch().poll();
        test::finishWork(rig.pool);
        QCOMPARE(rig.clipboard.entries().size(), count);
        card->setFlashed(true);
        QVERIFY(card->showsCopied());
    }

    // The menu, the hover buttons and the named actions offer the same.
    void actionsFollowTheEntry() {
        CardRig rig;
        const ClipboardEntry link = rig.stored(QStringLiteral("https://example.org/page"), true);
        auto card = rig.card(link);
        std::unique_ptr<QMenu> menu = card->makeMenu();
        QCOMPARE(items(*menu), (QStringList{"Kopieren", "Ganz lesen", "Öffnen", "Nicht mehr anheften", "—",
                                            "Entfernen"}));
        QCOMPARE(card->actions().size(), 3);
        QCOMPARE(card->actions()[1]->accessibleName(), QStringLiteral("Nicht mehr anheften"));
        QCOMPARE(NamedActions::names(*card),
                 (QStringList{"Ganz lesen", "Im Browser öffnen", "Nicht mehr anheften", "Entfernen"}));
        // Without the pointer over it, the buttons take no clicks.
        QVERIFY(card->actions()[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
        // A click() call does not travel through mouse events, so the attribute checked above does
        // not stop it.
        card->actions()[0]->click();
        QCOMPARE(rig.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});
        card->expandButton().click();
        QCOMPARE(rig.expanded, 1);
        // A pinned entry is removed from its card all the same.
        NamedActions::run(*card, QStringLiteral("Entfernen"));
        QVERIFY(rig.clipboard.entries().isEmpty());

        const ClipboardEntry text = rig.stored(QStringLiteral("plain"));
        auto plain = rig.card(text);
        menu = plain->makeMenu();
        QCOMPARE(items(*menu), (QStringList{"Kopieren", "Ganz lesen", "Anheften", "—", "Entfernen"}));
        // Plain text has no link to open, so the open button is gone and two of the three remain.
        QCOMPARE(plain->actions().size(), 2);
    }

    void dragOffersFileLinkOrText() {
        CardRig rig;
        auto link = rig.card(rig.stored(QStringLiteral(" https://example.org/x ")));
        // The caller owns the returned data. The spaces around the stored link must not end up in
        // the URL.
        std::unique_ptr<QMimeData> content(link->dragContent());
        QCOMPARE(content->urls(), QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
        auto text = rig.card(rig.stored(QStringLiteral("some words")));
        content.reset(text->dragContent());
        QVERIFY(content->urls().isEmpty());
        QCOMPARE(content->text(), QStringLiteral("some words"));
        // An image whose file is missing offers its title.
        ClipboardEntry image = rig.stored(QStringLiteral("Screenshot"));
        image.image = QStringLiteral("000000000000000000000000.png");
        // The card is a temporary that dies at the end of this statement, so the content has to
        // stand on its own when it is read below.
        content.reset(rig.card(image)->dragContent());
        QCOMPARE(content->text(), QStringLiteral("Screenshot"));
    }

    void toolTips_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("shown");
        QTest::newRow("400 stay whole") << 400 << 400;
        QTest::newRow("500 are cut") << 500 << 400;
        QTest::newRow("50 MB are cut") << 50 * 1024 * 1024 << 400;
    }
    void toolTips() {
        QFETCH(int, length);
        QFETCH(int, shown);
        const QString tip = ClipboardCard::toolTipText(QString(length, u'a'));
        // The limit counts the ellipsis: 500 letters become 399 letters and one U+2026, 400 in
        // all, while exactly 400 letters pass through without one.
        QCOMPARE(tip.size(), shown);
        QCOMPARE(tip.endsWith(QChar(0x2026)), length > 400);
    }

    // Two clicks within 3 s clear once; a chip left alone disarms.
    void clearChipTakesTwoClicks() {
        test::ManualMotion motion;
        int cleared = 0;
        ClearChip chip(motion.animator, motion.clock, 26, [&] { ++cleared; });
        chip.resize(chip.sizeHint());
        QCOMPARE(chip.accessibleName(), QStringLiteral("Liste leeren"));
        chip.click();
        QVERIFY(chip.isArmed());
        QCOMPARE(chip.accessibleName(), QStringLiteral("Wirklich alle Einträge löschen"));
        motion.clock.advance(2.9);
        chip.click();
        QCOMPARE(cleared, 1);
        QVERIFY(!chip.isArmed());

        chip.click();
        motion.clock.advance(3.1);
        QVERIFY(!chip.isArmed());
        // The arming has lapsed after 3.1 s, so this click arms again instead of clearing and the
        // count stays at 1.
        chip.click();
        QVERIFY(chip.isArmed());
        QCOMPARE(cleared, 1);
        // Each arming has its own 3 s: the old disarm does not cut it short.
        motion.clock.advance(2.5);
        chip.click();
        QCOMPARE(cleared, 2);
        // Armed again 2.5 s into the previous arming, whose disarm would fall due 0.5 s from here.
        // Still being armed after 2.9 s shows that it no longer counts; 3.1 s is past the new
        // period.
        chip.click();
        motion.clock.advance(2.9);
        QVERIFY(chip.isArmed());
        motion.clock.advance(0.2);
        QVERIFY(!chip.isArmed());
    }

    // The reader's buttons follow the kind; copy ticks for 1.2 s; the text
    // is shown whole and selectable.
    void readerShowsTheWholeEntry() {
        CardRig rig;
        const ClipboardEntry link = rig.stored(QStringLiteral("https://example.org/a/very/long/path"));
        int closed = 0;
        ClipboardReader reader(rig.services(), link, rig.minute, [&] { ++closed; });
        reader.resize(600, 170);
        QVERIFY(reader.openButton());
        // The minute clock was set when the rig was built, one virtual second before the copy, so
        // the age must cope with an entry slightly newer than "now".
        QCOMPARE(reader.kindAndAge(), QStringLiteral("Link · gerade eben"));
        reader.copyButton().click();
        QCOMPARE(rig.pasted(), link.text);
        QVERIFY(reader.showsCopied());
        rig.motion.clock.advance(0.5);
        reader.copyButton().click();
        // 1.25 s after the first click and 0.75 s after the second: as on the card, the first
        // click decides when the tick ends.
        rig.motion.clock.advance(0.75);
        QVERIFY(!reader.showsCopied());
        reader.closeButton().click();
        QCOMPARE(closed, 1);

        const QString lines = QStringLiteral("first\nsecond\nthird");
        ClipboardReader text(rig.services(), rig.stored(lines), rig.minute, {});
        QVERIFY(!text.openButton());
        QCOMPARE(text.textView()->toPlainText(), lines);
        QVERIFY(text.textView()->isReadOnly());
        QVERIFY(text.textView()->textInteractionFlags() & Qt::TextSelectableByMouse);

        // 50 MB on one line, as a hand-edited history file may hold.
        ClipboardEntry huge = rig.stored(QStringLiteral("x"));
        // Only the local copy grows, so the history never has to store 50 MB.
        huge.text = QString(50 * 1024 * 1024, u'y');
        ClipboardReader hugeReader(rig.services(), huge, rig.minute, {});
        // QTextDocument counts the closing paragraph separator as a character, so the view holds
        // kShownUnits + 1 characters: the shown part of the text and one more.
        QCOMPARE(hugeReader.textView()->document()->characterCount(), ClipboardReader::kShownUnits + 2);
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file; without
// it the class's meta-object code would be missing at link time.
KELTO_TEST(ClipboardCardTest)
#include "ClipboardCardTest.moc"
