/*
 * Checks how the notch's current page is kept in step with the strip, section requests, changes to
 * the page store, drags, closing and the page editor. Each test builds one fixture, drives it
 * through one of these inputs, and reads the outcome from the section state, the card height, the
 * strip, the editor or the stored settings. Changes to the page store are followed on a later turn
 * of the event loop, so tests that change pages settle before they compare.
 */
#include "support/PanelFixture.h"
#include "support/TestRegistry.h"

#include "app/AppModel.h"
#include "core/settings/NotchSettings.h"
#include "model/notchview/CardHeight.h"
#include "model/notchview/SectionState.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/PageMotion.h"
#include "ui/kit/Animator.h"
#include "ui/panel/PageFollowing.h"

#include <QTest>

using namespace kelto;
using kelto::test::PanelFixture;

namespace {

// The panel with page following over three pages: "a" (timer, extra 44),
// "b" (clipboard, 140) and "c" (shelf, 118).
struct Following {
    // Declared first because the animator and the pages reference are initialised from it. Members
    // are destroyed in reverse order, so the page following goes before everything it was given.
    PanelFixture panel;
    Animator animator{panel.services().services().frames(), panel.services().clock()};
    SectionState section;
    CardHeight card;
    NotchPages& pages = panel.services().services().pages();
    // Held by pointer so that it can be built in the constructor body, after the three pages are
    // stored.
    std::unique_ptr<PageFollowing> following;

    Following() {
        pages.replace({NotchPage(QStringLiteral("a"), {NotchWidget::Timer}),
                       NotchPage(QStringLiteral("b"), {NotchWidget::Clipboard}),
                       NotchPage(QStringLiteral("c"), {NotchWidget::Shelf})});
        // Built only now, so it starts out with the three pages and the first checks need no
        // settle().
        following = std::make_unique<PageFollowing>(panel.controller(), pages, nullptr, animator, section, card);
    }

    PageMotion& strip() { return panel.chrome().pages(); }
    // Adds up both patterns, so tests count haptics without depending on which of the two is
    // played.
    int haptics() {
        return panel.haptics().count(HapticPattern::Alignment) + panel.haptics().count(HapticPattern::Generic);
    }
    void request(NotchSectionRequest request) { panel.chrome().section().request(request); }
    // Runs the steps that wait for the next turn of the event loop.
    static void settle() { QCoreApplication::processEvents(); }
};

}  // namespace

class PageFollowingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Construction alone, with no turn of the event loop, must put section, strip and card on the
    // first page.
    void startsOnTheFirstPage() {
        Following f;
        QCOMPARE(f.section.current(), QStringLiteral("a"));
        QCOMPARE(f.section.shown(), QStringLiteral("a"));
        QCOMPARE(f.section.row, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        QCOMPARE(f.strip().count(), 3);
        QCOMPARE(f.card.extra(), 44.0);
    }

    // Half-way between pages of 44 and 140 the card is 92 higher, and the
    // second page counts as shown from the half-way point on, while the
    // current page changes only when the strip lands.
    void theCardFollowsTheStripFrameByFrame() {
        Following f;
        f.strip().began();
        // Offsets are negative towards later pages. At 49 % of the width the strip is just short
        // of the half-way point, so the first page still counts as shown.
        f.strip().moved(-f.strip().width() * 0.49);
        QCOMPARE(f.section.shown(), QStringLiteral("a"));
        // Exactly half-way: 44 + (140 − 44) / 2 = 92.
        f.strip().moved(-f.strip().width() / 2);
        QCOMPARE(f.card.extra(), 92.0);
        QCOMPARE(f.section.shown(), QStringLiteral("b"));
        QCOMPARE(f.section.current(), QStringLiteral("a"));
        f.strip().show(1);
        // The landing is signalled by hand, so the switch of the current page is checked without
        // running frames.
        Q_EMIT f.strip().landed(1);
        QCOMPARE(f.section.current(), QStringLiteral("b"));
        QCOMPARE(f.card.extra(), 140.0);
    }

    void selectingAPage() {
        Following f;
        f.panel.controller().setPinned(true, true);
        // Taken after pinning, so a haptic from that step cannot be counted as one from selecting.
        const int before = f.haptics();
        // Selecting the page that is already current gives no haptic, even with the flag set.
        f.following->select(QStringLiteral("a"), true);
        QCOMPARE(f.haptics(), before);
        f.following->select(QStringLiteral("c"), true);
        QCOMPARE(f.section.current(), QStringLiteral("c"));
        QCOMPARE(f.strip().page(), 2);
        QCOMPARE(f.haptics(), before + 1);
        // With the flag false the page still changes, but the count stays at before + 1.
        f.following->select(QStringLiteral("b"), false);
        QCOMPARE(f.haptics(), before + 1);
        QCOMPARE(f.section.current(), QStringLiteral("b"));
    }

    // Jump values count pages from 1, so 2 lands on "b", while 0 and 4 both fall outside the three
    // pages. Step values are offsets from the current page and stop at either end of the row.
    void sectionRequests_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("lands");
        const int jump = int(NotchSectionRequest::Kind::Jump);
        const int step = int(NotchSectionRequest::Kind::Step);
        QTest::newRow("jump 2") << true << "a" << jump << 2 << "b";
        QTest::newRow("jump 0 is ignored") << true << "b" << jump << 0 << "b";
        QTest::newRow("jump past the end is ignored") << true << "b" << jump << 4 << "b";
        QTest::newRow("jump while closed is ignored") << false << "a" << jump << 2 << "a";
        QTest::newRow("step on") << true << "a" << step << 1 << "b";
        QTest::newRow("step past the last stays") << true << "c" << step << 1 << "c";
        QTest::newRow("step before the first stays") << true << "a" << step << -1 << "a";
    }

    void sectionRequests() {
        QFETCH(bool, open);
        QFETCH(QString, from);
        QFETCH(int, kind);
        QFETCH(int, value);
        QFETCH(QString, lands);
        Following f;
        f.panel.controller().setPinned(true, true);
        f.following->show(from);
        // Closed only after the starting page is set, so this row differs from "jump 2" in the
        // panel's state alone.
        if (!open)
            f.panel.controller().setPinned(false, false);
        f.request({NotchSectionRequest::Kind(kind), value});
        QCOMPARE(f.section.current(), lands);
    }

    // The page that took the removed page's place, or the new last page.
    void removingTheCurrentPage_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("lands");
        QTest::newRow("middle") << "b" << "c";
        QTest::newRow("last") << "c" << "b";
        QTest::newRow("another page") << "a" << "a";
    }

    void removingTheCurrentPage() {
        QFETCH(QString, current);
        QFETCH(QString, lands);
        Following f;
        f.following->show(current);
        // For the row that starts on "a" another page is removed, so the current page survives and
        // must not change.
        f.pages.remove(current == QStringLiteral("a") ? QStringLiteral("b") : current);
        Following::settle();
        QCOMPARE(f.section.current(), lands);
        QCOMPARE(f.strip().count(), 2);
        // The strip has to use the index in the shortened row: with "b" removed, "c" lies at 1 and
        // no longer at 2.
        QCOMPARE(f.strip().page(), int(f.section.row.indexOf(lands)));
    }

    void dragsOverTheOpenCardGoToTheShelf() {
        Following f;
        f.panel.controller().setPinned(true, true);
        f.following->droppingStarted();
        QCOMPARE(f.section.current(), QStringLiteral("c"));
        // With no page left that holds the shelf, a drag has nowhere to go and the current page
        // must stay.
        f.pages.replace({NotchPage(QStringLiteral("a"), {NotchWidget::Timer}),
                         NotchPage(QStringLiteral("b"), {NotchWidget::Clipboard})});
        Following::settle();
        // Chosen explicitly, so the last check does not depend on which page followed the removed
        // "c".
        f.following->show(QStringLiteral("a"));
        f.following->droppingStarted();
        QCOMPARE(f.section.current(), QStringLiteral("a"));
    }

    // Closing mid-swipe settles the strip on its page at once and
    // remembers it; the card then opens there when asked to.
    void closingSettlesAndRemembersThePage() {
        Following f;
        f.strip().began();
        // At 1.2 widths the strip lies a fifth of a page past "b", so on release it still has a
        // way to glide and is moving when the card closes.
        f.strip().moved(-f.strip().width() * 1.2);
        f.strip().ended(0);
        QVERIFY(f.strip().isMoving());
        f.following->cardClosed();
        QVERIFY(!f.strip().isMoving());
        QCOMPARE(f.section.current(), QStringLiteral("b"));
        QCOMPARE(NotchSettings::lastSection.value(f.panel.defaults()), QStringLiteral("b"));
        // Moves away from "b" first, so that opening has to bring back the remembered page and
        // cannot pass by merely keeping the current one.
        f.following->show(QStringLiteral("a"));
        NotchSettings::startSection.set(f.panel.defaults(), QStringLiteral("last"));
        f.following->cardOpened();
        QCOMPARE(f.section.current(), QStringLiteral("b"));
    }

    void addingAPageOpensItInTheEditor() {
        Following f;
        f.following->addPage();
        Following::settle();
        QCOMPARE(f.pages.pages().size(), 4);
        // The store picks the new page's id, so it is read back from the end of the list.
        const QString added = f.pages.pages().last().id;
        QCOMPARE(f.section.current(), added);
        QCOMPARE(f.panel.editing().pageId(), std::optional<QString>(added));
        QVERIFY(f.panel.editing().isNew());

        // Fills the store to its limit, where addPage() must change neither the list nor the
        // current page. The ids are the loop indexes, so "3" is the fourth page.
        QList<NotchPage> nine;
        for (int i = 0; i < NotchPages::maxPages; ++i)
            nine.append(NotchPage(QString::number(i), {}));
        f.pages.replace(nine);
        Following::settle();
        f.following->show(QStringLiteral("3"));
        f.following->addPage();
        Following::settle();
        QCOMPARE(f.pages.pages().size(), NotchPages::maxPages);
        QCOMPARE(f.section.current(), QStringLiteral("3"));
    }

    // A screen reader's "edit page" on a tab goes to the page and opens it
    // in the editor, as the page it is, not as a new one.
    void editingAPageFromItsTab() {
        Following f;
        f.panel.controller().setPinned(true, true);
        f.following->editPage(QStringLiteral("c"));
        QCOMPARE(f.section.current(), QStringLiteral("c"));
        QCOMPARE(f.panel.editing().pageId(), std::optional<QString>("c"));
        QVERIFY(!f.panel.editing().isNew());
    }
};

// The class with Q_OBJECT is defined in this source file, so the moc output is included below it.
KELTO_TEST(PageFollowingTest)
#include "PageFollowingTest.moc"
