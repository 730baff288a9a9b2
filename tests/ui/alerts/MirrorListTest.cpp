/*
 * Drives the list of mirrored notifications with mouse clicks and accessibility actions, on fakes
 * and a manual clock. Apart from the label test, each test builds a ListFixture, which fills the
 * mirror and shows the list, then acts on one of the list's widgets. The outcome is read back in
 * two places: the mirror's items, and the flags in `alerts.alerts` that say whether the list is
 * open and shows all. Tests of the open state call openList() first, as the fixture leaves that to
 * them.
 */
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/NotificationMirror.h"
#include "model/notchview/MirrorListHeight.h"
#include "platform/fake/FakeNotificationMonitor.h"
#include "support/AlertFixture.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/alerts/MirrorList.h"
#include "ui/alerts/MirrorRow.h"
#include "ui/kit/FadingPicture.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PressableButton.h"

#include <QAccessible>
#include <QTest>

using namespace kelto;

namespace {

// A higher number is an older notification: number 2 has the id "n2" and a date 120 seconds before
// `now`. No appId is set, so the sender counts as an unknown application.
MirroredNotification notification(int number, const QDateTime& now) {
    MirroredNotification item;
    item.id = QStringLiteral("n%1").arg(number);
    item.app = QStringLiteral("Mail");
    item.title = QStringLiteral("Title %1").arg(number);
    item.body = QStringLiteral("Body %1").arg(number);
    item.date = now.addSecs(-60 * number);
    return item;
}

// Counting up from 0 gives the items newest first, the order in which rows() expects to see them.
QList<MirroredNotification> notifications(int count, const QDateTime& now) {
    QList<MirroredNotification> items;
    for (int i = 0; i < count; ++i)
        items.append(notification(i, now));
    return items;
}

// Reduces the items to their ids, so that one comparison checks both which are left and their
// order.
QStringList ids(const QList<MirroredNotification>& items) {
    QStringList result;
    for (const MirroredNotification& item : items)
        result << item.id;
    return result;
}

// `at` is in the widget's own coordinates, not the list's.
void click(QWidget& widget, QPoint at) { QTest::mouseClick(&widget, Qt::LeftButton, {}, at); }
void click(QWidget& widget) { click(widget, widget.rect().center()); }

// The list of a mirror on fakes, shown off screen at the bubble's width.
struct ListFixture {
    // The list already exists when the items are set, so it has to pick them up from the mirror.
    // It is shown because isVisible() is true only for children of a visible window, and the tests
    // ask that of its buttons.
    explicit ListFixture(int count) {
        mirror.setItems(notifications(count, alerts.clock.now()));
        list.resize(360, int(mirrorListHeight(count, false)));
        list.show();
    }

    // The order of the members matters: each of the later ones is built from earlier ones, and is
    // destroyed before them.
    test::AlertFixture alerts;
    test::ManualMotion motion;
    FakeNotificationMonitor monitor;
    NotificationMirror mirror{alerts.defaults, alerts.clock, alerts.alerts, monitor, nullptr};
    MirrorList list{mirror, alerts.alerts, alerts.defaults, alerts.clock, motion.animator};
};

}  // namespace

// A test with a `_data` partner runs once for each row of the table that partner fills.
class MirrorListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Four rows at most, six once all are asked for, whatever the number of
    // notifications; "Weitere" only while more exist and not all are shown.
    // Everything shown fits the height the bubble gives the list.
    void rows_data() {
        // The expected rows are the smaller of `count` and the limit, 4 or 6 with `all`. So 7
        // notifications give 4 rows and the button, but 6 rows and no button once all are asked
        // for, although one is still left out.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("more");
        QTest::newRow("none") << 0 << false << 0 << false;
        QTest::newRow("three") << 3 << false << 3 << false;
        QTest::newRow("four") << 4 << false << 4 << false;
        QTest::newRow("four, all") << 4 << true << 4 << false;
        QTest::newRow("five") << 5 << false << 4 << true;
        QTest::newRow("five, all") << 5 << true << 5 << false;
        QTest::newRow("seven") << 7 << false << 4 << true;
        QTest::newRow("seven, all") << 7 << true << 6 << false;
        QTest::newRow("hundreds") << 400 << false << 4 << true;
        QTest::newRow("hundreds, all") << 400 << true << 6 << false;
    }
    void rows() {
        QFETCH(int, count);
        QFETCH(bool, all);
        ListFixture fixture(count);
        fixture.alerts.alerts.setListShowsAll(all);
        MirrorList& list = fixture.list;
        // The fixture sized the list for the short form; with `all` it may need more height.
        list.resize(360, int(mirrorListHeight(count, all)));
        QTEST(int(list.rows().size()), "rows");
        QTEST(list.moreButton().isVisible(), "more");
        QCOMPARE(list.clearChip().isVisible(), count > 0);
        // Newest first, each the height of a row, none beyond the list.
        const auto& items = fixture.mirror.items();
        // Holds the y where the next item has to begin. QRect::bottom() is the last pixel inside,
        // hence the + 1 below: a row at 100 with a height of 40 has its bottom at 139, and the
        // next begins at 140.
        int bottom = int(MirrorList::kHeaderHeight);
        for (int i = 0; i < list.rows().size(); ++i) {
            QCOMPARE(list.rows().at(i)->item().id, items.at(i).id);
            QCOMPARE(list.rows().at(i)->geometry().top(), bottom);
            bottom = list.rows().at(i)->geometry().bottom() + 1;
        }
        if (list.moreButton().isVisible()) {
            QCOMPARE(list.moreButton().geometry().top(), bottom);
            bottom = list.moreButton().geometry().bottom() + 1;
        }
        QVERIFY(bottom <= list.height());
        // The other side of the check above: a height that leaves more than a row and 8 pixels
        // unused fails too.
        QVERIFY(list.height() - bottom <= int(MirrorRow::kHeight) + 8);
    }

    // "Weitere" says how many rows it brings and brings them.
    void moreShowsUpToSix() {
        // Of nine notifications four are shown and six is the limit, so the button promises 6 - 4
        // = 2 more, not the five that are left.
        ListFixture fixture(9);
        QCOMPARE(fixture.list.moreButton().accessibleName(), QStringLiteral("Weitere 2 anzeigen"));
        click(fixture.list.moreButton());
        QVERIFY(fixture.alerts.alerts.listShowsAll());
        QCOMPARE(fixture.list.rows().size(), 6);
        QVERIFY(!fixture.list.moreButton().isVisible());
    }

    // Clearing and removing change only the mirror's list and leave the
    // list open; closing, a row click and a row's open button close it.
    void clearAllEmptiesTheMirror() {
        ListFixture fixture(3);
        // Opened first, so that the check at the end shows the list staying open rather than never
        // having been open.
        fixture.alerts.alerts.openList();
        click(fixture.list.clearChip());
        QVERIFY(fixture.mirror.items().isEmpty());
        QVERIFY(fixture.list.rows().isEmpty());
        QVERIFY(!fixture.list.clearChip().isVisible());
        QVERIFY(fixture.alerts.alerts.listOpen());
    }

    void removeTakesOneRow() {
        ListFixture fixture(5);
        fixture.alerts.alerts.openList();
        // With all five rows shown, removing one has to leave four. In the short form "n4" would
        // move up into the gap, and the count would be four before and after.
        fixture.alerts.alerts.setListShowsAll(true);
        click(fixture.list.rows().at(1)->removeButton());
        QCOMPARE(ids(fixture.mirror.items()), (QStringList{"n0", "n2", "n3", "n4"}));
        QCOMPARE(fixture.list.rows().size(), 4);
        QVERIFY(!fixture.list.moreButton().isVisible());
        QVERIFY(fixture.alerts.alerts.listOpen());
    }

    // A change of the rows shown fades over from the old look, then the
    // old picture goes.
    void rowsFadeWhenTheyChange() {
        ListFixture fixture(3);
        fixture.alerts.alerts.openList();
        click(fixture.list.rows().at(0)->removeButton());
        const auto fading = [&fixture] { return fixture.list.findChildren<FadingPicture*>().size(); };
        // The manual clock has not moved since the click, so the fade is still at its start and
        // its one picture is there.
        QCOMPARE(fading(), 1);
        fixture.motion.clock.advance(0.2);
        // Tries again while events are processed, as the picture need not be gone at the very
        // moment the clock moves.
        QTRY_COMPARE(fading(), 0);
    }

    // A screen reader can open or remove a row by name, also where no
    // application is known to open.
    void rowsOfferNamedActions() {
        ListFixture fixture(2);
        fixture.alerts.alerts.openList();
        MirrorRow& row = *fixture.list.rows().at(1);
        // Row 1 is "n1", whose sender is unknown; the action to open it has to be offered all the
        // same.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&row);
        QVERIFY(accessible && accessible->actionInterface());
        const QStringList names = accessible->actionInterface()->actionNames();
        QVERIFY(names.contains(L("In %@ öffnen", QStringLiteral("Mail"))));
        QVERIFY(names.contains(L("Entfernen")));
        // Removes "n1" and leaves "n0". Neither `row` nor `accessible` is used after this, since
        // the row they belong to leaves the list.
        accessible->actionInterface()->doAction(L("Entfernen"));
        QCOMPARE(ids(fixture.mirror.items()), QStringList{"n0"});
        QVERIFY(fixture.alerts.alerts.listOpen());
    }

    void closingPaths_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("close button") << QStringLiteral("close");
        QTest::newRow("row") << QStringLiteral("row");
        QTest::newRow("open button") << QStringLiteral("open");
    }
    void closingPaths() {
        QFETCH(QString, path);
        // Starts empty, because the fixture's own notifications have no appId and their rows would
        // lack the open button that one of the paths clicks.
        ListFixture fixture(0);
        MirroredNotification known = notification(0, fixture.alerts.clock.now());
        known.appId = QStringLiteral("mail.desktop");
        fixture.mirror.setItems({known});
        fixture.alerts.alerts.openList();
        // Set so that the check below can see closing reset it; otherwise it would be false from
        // the start.
        fixture.alerts.alerts.setListShowsAll(true);
        MirrorRow& row = *fixture.list.rows().at(0);
        // Stops the test here if there is no button, before the last path dereferences it.
        QVERIFY(row.openButton());
        if (path == QLatin1String("close"))
            click(fixture.list.closeButton());
        else if (path == QLatin1String("row"))
            click(row, QPoint(60, int(MirrorRow::kHeight / 2)));
        else
            click(*row.openButton());
        QVERIFY(!fixture.alerts.alerts.listOpen());
        QVERIFY(!fixture.alerts.alerts.listShowsAll());
        // Closing the list, also by opening the notification, does not take it out of the mirror.
        QCOMPARE(fixture.mirror.items().size(), 1);
    }

    // A sender that is not a known application has nothing to open.
    void unknownSenderHasNoOpenButton() {
        ListFixture fixture(1);
        QVERIFY(!fixture.list.rows().at(0)->openButton());
    }

    // With previews hidden only the sender is said, never the text.
    void accessibleLabel_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::addColumn<bool>("hidePreview");
        QTest::addColumn<QString>("label");
        // The label is the sender, a colon, then title and body with a comma between them. An
        // empty title takes its comma with it, and a hidden preview puts one general word in place
        // of both.
        QTest::newRow("title and body") << "Hi" << "There" << false << "Mail: Hi, There";
        QTest::newRow("no title") << "" << "There" << false << "Mail: There";
        QTest::newRow("hidden") << "Hi" << "There" << true << "Mail: Mitteilung";
    }
    void accessibleLabel() {
        QFETCH(QString, title);
        QFETCH(QString, body);
        QFETCH(bool, hidePreview);
        MirroredNotification item;
        item.app = QStringLiteral("Mail");
        item.title = title;
        item.body = body;
        QTEST(MirrorRow::accessibleLabel(item, hidePreview), "label");
    }

    // Turning previews off redraws the rows at once.
    void hidePreviewFollowsTheSetting() {
        ListFixture fixture(2);
        // Written to the same defaults the list was built with. Nothing else is called on the
        // list, so the new name can only come from the list following the setting.
        NotchSettings::mirrorHidePreview.set(fixture.alerts.defaults, true);
        QCOMPARE(fixture.list.rows().at(0)->accessibleName(), QStringLiteral("Mail: Mitteilung"));
    }
};

KELTO_TEST(MirrorListTest)
#include "MirrorListTest.moc"
