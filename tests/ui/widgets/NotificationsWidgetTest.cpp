/*
 * Feeds a notification mirror with hand-made notifications and checks what the widget shows at its
 * various sizes and where clicks lead. A rig joins the mirror to fakes for the watch and the
 * application directory, so a click can be read back as a recorded launch, an opened list or a
 * requested settings page. Tests fill the mirror directly through setItems() or drive its state
 * through the watch, then build widgets on the rig's context. The last test swaps the fake watch
 * for the Linux one and sends a real notification over a private bus. The rig has to outlive the
 * widgets made from it.
 */
#include "core/Localization.h"
#include "core/settings/NotchSettings.h"
#include "model/alerts/NotificationMirror.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeNotificationMonitor.h"
#include "platform/linux/LinuxNotificationMonitor.h"
#include "support/AlertFixture.h"
#include "support/ManualMotion.h"
#include "support/PrivateBus.h"
#include "support/TestRegistry.h"
#include "ui/alerts/MirrorRow.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/notifications/NotificationsWidget.h"

#include <QScrollArea>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// A null title gets the default "Title n", while an empty but non-null one is kept, which is how a
// test makes a notification without a title. All items share one application, so a launch can be
// checked against a single id.
MirroredNotification notification(int number, const QString& title = {}) {
    MirroredNotification item;
    item.id = QStringLiteral("n%1").arg(number);
    item.app = QStringLiteral("Mail");
    item.appId = QStringLiteral("org.example.Mail");
    item.title = title.isNull() ? QStringLiteral("Title %1").arg(number) : title;
    item.body = QStringLiteral("Body %1").arg(number);
    // Higher numbers are older: number 0 is dated 1,800,000,000 seconds after the epoch and number
    // 1 sixty seconds earlier. Counting upwards therefore gives a list with the newest first.
    item.date = QDateTime::fromSecsSinceEpoch(1'800'000'000 - 60 * number, QTimeZone::utc());
    return item;
}

// Numbers run from 0 to count - 1, so the ids are n0, n1 and so on, newest first. A count of 0
// gives an empty list.
QList<MirroredNotification> notifications(int count) {
    QList<MirroredNotification> items;
    for (int i = 0; i < count; ++i)
        items << notification(i);
    return items;
}

// The position is in the widget's own coordinates, and the event goes straight to that widget,
// whatever may lie over it in the window.
void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center()); }

// A notification mirror on a fake watch (or another one the test gives),
// with the alert centre, the settings and an application directory that
// records launches; the settings pages asked for are counted.
struct NotificationsRig {
    // A watch passed in is used by reference and not owned, so it must be declared before the rig
    // and outlive it. Without one the mirror listens to the rig's own fake.
    explicit NotificationsRig(NotificationMonitor* watch = nullptr) {
        // Installs the same application id that notification() writes into its items, so a click
        // on such an item has an application to launch.
        apps.install(QStringLiteral("org.example.Mail"), {QStringLiteral("Mail"), {}, QStringLiteral("/apps/mail")});
        mirror = std::make_unique<NotificationMirror>(alerts.defaults, alerts.clock, alerts.alerts,
                                                      watch ? *watch : monitor, &apps);
    }

    // Switches the mirror on and lets the watch answer with `status`.
    void switchOn(NotificationMonitor::Status status) {
        // The setting comes first because apply() is what makes the mirror act on it, and the
        // answer comes last, once the mirror has had the chance to ask. The answer goes to the
        // rig's own monitor, so this helper suits only rigs built without another watch.
        NotchSettings::mirrorNotifications.set(alerts.defaults, true);
        mirror->apply();
        monitor.answer(status);
    }

    // The settings callback holds a pointer to the rig and appends to its list, so the rig must
    // neither move nor die while a widget can still call it.
    NotificationsContext context() {
        return {.mirror = *mirror,
                .alerts = alerts.alerts,
                .defaults = alerts.defaults,
                .animator = motion.animator,
                .clock = alerts.clock,
                .showSettings = [this](SettingsPage page) { settingsShown << page; }};
    }

    // The widget has no parent and is shown at its preferred size, because isVisible() on its
    // children is true only once the window itself is shown. The caller owns it and has to let it
    // go before the rig.
    std::unique_ptr<NotificationsWidget> widget(WidgetSize size) {
        auto view = std::make_unique<NotificationsWidget>(size, context());
        view->resize(view->sizeHint());
        view->show();
        return view;
    }

    test::AlertFixture alerts;
    test::ManualMotion motion;
    FakeNotificationMonitor monitor;
    FakeAppDirectory apps;
    // Declared after the alerts, the monitor and the applications it refers to, so it is destroyed
    // before them.
    std::unique_ptr<NotificationMirror> mirror;
    QList<SettingsPage> settingsShown;
};

}  // namespace

// The notifications widget: what each size shows of the mirror's list and
// state, where a click leads, clearing, and a notification sent on a bus
// reaching the widget.
class NotificationsWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theGridBuildsTheWidgetAtEverySize() {
        NotificationsRig rig;
        for (const WidgetSize size : allCases<WidgetSize>()) {
            QWidget parent;
            // The parent lives for one pass of the loop and deletes the widget with it. The cast
            // gives null if the grid built another kind of widget, which the next check catches
            // before the pointer is used.
            auto* view = qobject_cast<NotificationsWidget*>(
                WidgetContent::make(NotchWidget::Notifications, size, {.notifications = rig.context()}, &parent));
            QVERIFY(view);
            // Three sizes consist of one clickable face and the large ones have the clear button.
            // The size Small falls between the two groups and must have neither.
            const bool small = size == WidgetSize::Icon || size == WidgetSize::HalfSmall || size == WidgetSize::TallHalf;
            QCOMPARE(view->face() != nullptr, small);
            QCOMPARE(view->clearButton() != nullptr, isLarge(size));
            QCOMPARE(view->accessibleName(), L("Mitteilungen"));
        }
    }

    // What an empty list says, and whether it offers the settings, by the
    // switch and the mirror's state.
    void theEmptyStateSaysWhy_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("status");  // -1: no answer yet
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("settings");
        // Here the -1 is never turned into a status, because the test answers for the watch only
        // when the switch is on.
        QTest::newRow("switched off") << false << -1 << L("Mitteilungen sind aus") << true;
        QTest::newRow("access refused")
            << true << int(NotificationMonitor::Status::Refused) << L("Freigabe fehlt") << true;
        QTest::newRow("watch failed") << true << int(NotificationMonitor::Status::Failed) << L("Verbindung fehlt")
                                      << true;
        // A missing bus reads the same as an empty list and offers no settings, unlike a refused
        // or failed watch.
        QTest::newRow("no bus") << true << int(NotificationMonitor::Status::NoBus) << L("Keine Mitteilungen") << false;
        QTest::newRow("listening")
            << true << int(NotificationMonitor::Status::Watching) << L("Keine Mitteilungen") << false;
    }
    void theEmptyStateSaysWhy() {
        QFETCH(bool, enabled);
        QFETCH(int, status);
        QFETCH(QString, title);
        QFETCH(bool, settings);
        NotificationsRig rig;
        // The three widgets are built before the mirror is switched on, so the checks also prove
        // that a later change of state reaches widgets already on screen.
        const auto large = rig.widget(WidgetSize::Large);
        const auto small = rig.widget(WidgetSize::Small);
        const auto row = rig.widget(WidgetSize::HalfSmall);
        if (enabled)
            rig.switchOn(NotificationMonitor::Status(status));
        QCOMPARE(NotificationsWidget::emptyTitle(enabled, rig.mirror->state()), title);
        // The one-line face has no room for separate parts, so its accessible name joins both: a
        // refused watch gives "Mitteilungen: Freigabe fehlt" in the German wording.
        QCOMPARE(row->face()->accessibleName(), L("Mitteilungen") + QStringLiteral(": ") + title);
        for (NotificationsWidget* view : {large.get(), small.get()}) {
            QVERIFY(!view->scroll()->isVisible());
            QCOMPARE(view->settingsButton()->isVisible(), settings);
            // This runs for a hidden button too, so its place must lie within the widget even in
            // the states that do not offer it.
            QVERIFY(view->rect().contains(view->settingsButton()->geometry()));
        }
        QVERIFY(!large->clearButton()->isVisible());
        // Without an offer of settings there is nothing to click. Otherwise one click on the large
        // widget's button and one on the row's face must each ask for the page once, which makes
        // two entries.
        if (!settings)
            return;
        click(*large->settingsButton());
        click(*row->face());
        QCOMPARE(rig.settingsShown, (QList<SettingsPage>{SettingsPage::Notifications, SettingsPage::Notifications}));
    }

    // The bell buttons count the notifications; with none a click opens the
    // notifications settings, with some the list in the notch.
    void theCountOpensTheListOrTheSettings_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("count");
        QTest::newRow("icon, none") << WidgetSize::Icon << 0;
        QTest::newRow("icon, three") << WidgetSize::Icon << 3;
        QTest::newRow("tall half, none") << WidgetSize::TallHalf << 0;
        QTest::newRow("tall half, thirty") << WidgetSize::TallHalf << 30;
    }
    void theCountOpensTheListOrTheSettings() {
        QFETCH(WidgetSize, size);
        QFETCH(int, count);
        NotificationsRig rig;
        // The items are put in directly and the mirror is never switched on, so the count depends
        // on the list alone and not on the watch.
        rig.mirror->setItems(notifications(count));
        const auto view = rig.widget(size);
        QCOMPARE(view->face()->accessibleName(), L("%lld Mitteilungen anzeigen", count));
        QCOMPARE(view->face()->toolTip(), L("Mitteilungen anzeigen"));
        click(*view->face());
        // Exactly one of the two results may happen. With a count of 0 the list stays closed and
        // one page is asked for; with 3 the list opens and no page is.
        QCOMPARE(rig.alerts.alerts.listOpen(), count > 0);
        QCOMPARE(rig.settingsShown.size(), count > 0 ? 0 : 1);
    }

    // One row: the newest notification's sender over its title (its sender
    // again without a title, "Neue Mitteilung" with previews hidden); a
    // click opens its application.
    void theNewestOpensItsApplication_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("second");
        QTest::newRow("with a title") << "Lunch" << false << "Lunch";
        // The literal becomes an empty but non-null string, so notification() keeps it and does
        // not fill in "Title 0".
        QTest::newRow("without a title") << "" << false << "Mail";
        QTest::newRow("previews hidden") << "Lunch" << true << L("Neue Mitteilung");
    }
    void theNewestOpensItsApplication() {
        QFETCH(QString, title);
        QFETCH(bool, hidden);
        QFETCH(QString, second);
        NotificationsRig rig;
        NotchSettings::mirrorHidePreview.set(rig.alerts.defaults, hidden);
        // The second, older item is there to show that the faces take the first one: its default
        // title "Title 1" must not turn up.
        rig.mirror->setItems({notification(0, title), notification(1)});
        const auto row = rig.widget(WidgetSize::HalfSmall);
        QCOMPARE(NotificationsWidget::preview(rig.mirror->items().first(), hidden), second);
        QCOMPARE(row->face()->accessibleName(), QStringLiteral("Mail: ") + second);
        const auto small = rig.widget(WidgetSize::Small);
        QCOMPARE(small->compactRows().first()->accessibleName(), QStringLiteral("Mail: ") + second);
        click(*row->face());
        QCOMPARE(rig.apps.launches().size(), 1);
        QCOMPARE(rig.apps.launches().first().appId, QStringLiteral("org.example.Mail"));
        // Opening the application must not open the list in the notch as well, which is where a
        // click on the bell buttons leads.
        QVERIFY(!rig.alerts.alerts.listOpen());
    }

    // Four cells: a compact row per notification, newest first, no header
    // and no "Leeren"; the large sizes: the mirror list's rows under a
    // header. Rows beyond the widget's height scroll.
    void theListShowsEveryNotification_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("rowHeight");
        QTest::newRow("small") << WidgetSize::Small << int(NotificationsWidget::kCompactRowHeight);
        QTest::newRow("large") << WidgetSize::Large << int(MirrorRow::kHeight);
        QTest::newRow("wide large") << WidgetSize::WideLarge << int(MirrorRow::kHeight);
    }
    void theListShowsEveryNotification() {
        QFETCH(WidgetSize, size);
        QFETCH(int, rowHeight);
        NotificationsRig rig;
        rig.mirror->setItems(notifications(30));
        const auto view = rig.widget(size);
        // A size fills just one of the two row lists, so joining them lets the same checks run on
        // both kinds. The total of 30 also fails if a size were to fill both.
        QList<QWidget*> rows;
        for (QWidget* row : view->compactRows())
            rows << row;
        for (QWidget* row : view->rows())
            rows << row;
        QCOMPARE(rows.size(), 30);
        QCOMPARE(view->compactRows().isEmpty(), isLarge(size));
        for (int index = 0; index < rows.size(); ++index) {
            QCOMPARE(rows[index]->height(), rowHeight);
            // Rows are stacked without a gap above the first: row 0 sits at 0, row 1 at one height
            // plus one spacing, row 29 at 29 times that sum. The position is relative to the
            // scrolled content, not to the widget.
            QCOMPARE(rows[index]->y(), index * (rowHeight + int(NotificationsWidget::kRowSpacing)));
            // Asks only whether the row is hidden within the widget; rows scrolled out of sight
            // still count as visible.
            QVERIFY(rows[index]->isVisibleTo(view.get()));
        }
        QVERIFY(view->scroll()->isVisible());
        // The large sizes leave room for the header and one spacing above the list, while the
        // small one starts at the top edge.
        QCOMPARE(view->scroll()->geometry().top(),
                 isLarge(size) ? int(NotificationsWidget::kHeaderHeight + NotificationsWidget::kListSpacing) : 0);
        QVERIFY(view->scroll()->widget()->height() > view->scroll()->viewport()->height());
        QVERIFY(!view->settingsButton()->isVisible());
        // A compact row opens its own notification's application.
        if (!isLarge(size)) {
            click(*view->compactRows()[2]);
            QCOMPARE(rig.apps.launches().size(), 1);
        }
    }

    // "Leeren" empties the program's list and then shows the empty state;
    // the mirror keeps listening. A row removing itself leaves the others.
    void clearingAndRemovingChangeOnlyTheList() {
        NotificationsRig rig;
        rig.switchOn(NotificationMonitor::Status::Watching);
        rig.mirror->setItems(notifications(3));
        const auto view = rig.widget(WidgetSize::LargeMedium);
        QVERIFY(view->clearButton()->isVisible());
        QCOMPARE(view->clearButton()->toolTip(), L("Nur keltos Liste leeren"));
        // Removes the middle item n1. The remaining ones are n0 and n2, so the row at index 1 must
        // now carry n2.
        click(view->rows()[1]->removeButton());
        QCOMPARE(rig.mirror->items().size(), 2);
        QCOMPARE(view->rows().size(), 2);
        QCOMPARE(view->rows()[1]->item().id, QStringLiteral("n2"));
        // Carries out any pending deleteLater() now instead of waiting for an event loop, so the
        // next click meets the widget with the removed objects gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(*view->clearButton());
        QVERIFY(rig.mirror->items().isEmpty());
        QVERIFY(view->rows().isEmpty());
        QVERIFY(!view->clearButton()->isVisible());
        QVERIFY(!view->scroll()->isVisible());
        QVERIFY(!view->settingsButton()->isVisible());
        // The list is empty but the watch goes on, so the empty state reads as "nothing here" and
        // not as switched off, and offers no settings.
        QCOMPARE(rig.mirror->state(), NotificationMirror::State::Listening);
        QCOMPARE(NotificationsWidget::emptyTitle(true, rig.mirror->state()), L("Keine Mitteilungen"));
    }

    // Hiding the previews while shown reaches the rows at once.
    void theWidgetFollowsItsSettings() {
        NotificationsRig rig;
        rig.mirror->setItems(notifications(2));
        const auto view = rig.widget(WidgetSize::Small);
        QCOMPARE(view->compactRows().first()->accessibleName(), QStringLiteral("Mail: Title 0"));
        NotchSettings::mirrorHidePreview.set(rig.alerts.defaults, true);
        // No event loop runs between the change and this check, so the row has to take up the new
        // setting synchronously.
        QCOMPARE(view->compactRows().first()->accessibleName(), QStringLiteral("Mail: ") + L("Neue Mitteilung"));
        NotchSettings::mirrorNotifications.set(rig.alerts.defaults, false);
        // The settings button belongs to the empty state, so the list must be emptied as well as
        // the mirror switched off before it can appear.
        rig.mirror->setItems({});
        QVERIFY(view->settingsButton()->isVisible());
    }

    // A notification another program sends on the session bus shows in the
    // widget, and its row opens the sending application.
    void aNotificationSentOnTheBusShows() {
        const QString notifySend = QStandardPaths::findExecutable(QStringLiteral("notify-send"));
        if (notifySend.isEmpty())
            QSKIP("notify-send (libnotify-bin) is not installed");
        // The order of these declarations matters: the watch uses the bus and the rig uses the
        // watch, so they must be destroyed in reverse, rig first and bus last.
        test::PrivateBus bus;
        QVERIFY(bus.startTemplate(QStringLiteral("notification_daemon")));
        LinuxNotificationMonitor watch(bus.connection(), bus.address());
        NotificationsRig rig(&watch);
        NotchSettings::mirrorNotifications.set(rig.alerts.defaults, true);
        rig.mirror->apply();
        const auto view = rig.widget(WidgetSize::Small);
        // The watch gets ready asynchronously, so the test waits here. A notification sent before
        // the mirror listens could be missed, and the row would never come.
        QTRY_COMPARE(rig.mirror->state(), NotificationMirror::State::Listening);
        // The hint names the desktop file with its ".desktop" ending, while the launch below is
        // expected under the bare id, so the ending has to be dropped on the way. "Anna" is the
        // summary and becomes the title; "Lunch" is the body.
        QProcess* sender = bus.startProcess(
            notifySend, {"--app-name=Mail", "--hint=string:desktop-entry:org.example.Mail.desktop", "Anna", "Lunch"});
        QVERIFY(sender && sender->waitForFinished(10000) && sender->exitCode() == 0);
        // The sender has ended by now, but its message still has to pass through the event loop,
        // so the row is waited for.
        QTRY_COMPARE(view->compactRows().size(), 1);
        QCOMPARE(view->compactRows().first()->accessibleName(), QStringLiteral("Mail: Anna"));
        click(*view->compactRows().first());
        QCOMPARE(rig.apps.launches().size(), 1);
        QCOMPARE(rig.apps.launches().first().appId, QStringLiteral("org.example.Mail"));
    }
};

KELTO_TEST(NotificationsWidgetTest)

#include "NotificationsWidgetTest.moc"
