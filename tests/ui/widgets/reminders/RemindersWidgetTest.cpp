/*
 * Drives the full reminders view in a window of its own: the state it takes from access and open
 * reminders, its two rows and their ticks, the add field, the keyboard focus and the due line. A
 * test fills the rig's store, wraps the view in a ShownWidget and acts on it with clicks and keys,
 * then compares the view with the store, the card's typing state or the count of keyboard
 * releases. Typing and focus need an active window, so the tests that rely on them go through
 * focusField() first. As time stands still until passTick(), a tick and the completion that
 * follows it can be checked apart.
 */
#include "RemindersRig.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PanelStyle.h"
#include "ui/kit/SizeInk.h"
#include "ui/kit/WidgetInk.h"
#include "ui/widgets/reminders/ReminderAddField.h"
#include "ui/widgets/reminders/RemindersWidget.h"
#include "ui/widgets/reminders/TickOffButton.h"
#include "ui/widgets/reminders/TodoLine.h"

#include <QLineEdit>
#include <QTest>

#include <memory>

using namespace kelto;
using WidgetAccess = EventStore::Access;
using WidgetState = RemindersWidget::State;

namespace {

// Lists the rows from top to bottom as rows() holds them, so a comparison also catches a wrong
// order or a row too many.
QStringList widgetRowIds(const RemindersWidget& view) {
    QStringList ids;
    for (const TodoLine* row : view.rows())
        ids << row->item().id;
    return ids;
}

// The full view in a window of its own, as at the large size.
struct ShownWidget {
    // Held by reference, so the rig has to be declared before the ShownWidget and outlive it.
    test::RemindersRig& rig;
    // Declared before the view: members are built in this order, and the view's constructor is
    // given the window as its parent.
    QWidget window;
    // Owned by the window, which deletes it as its child; the pointer is good for as long as the
    // window is.
    RemindersWidget* view;

    explicit ShownWidget(test::RemindersRig& rig) : rig(rig), view(new RemindersWidget(rig.context(), &window)) {
        window.resize(229, 129);
        view->setGeometry(window.rect());
        window.show();
        rig.settle();
    }

    // Only for a view with access: without it addField() is null and this would dereference it.
    QLineEdit& field() const { return *view->addField()->field(); }
    // A widget has the keyboard focus only in an active window, so this waits for activation
    // first. False means that the window did not become active or the field did not keep the
    // focus; callers stop the test on it.
    bool focusField() {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        field().setFocus();
        return field().hasFocus();
    }
    // Runs no settle(), so what is checked right after typing is what the field does at once.
    void type(const QString& text) { QTest::keyClicks(&field(), text); }
    // Settles after the key, so the store's answer to a Return is in when this comes back. A test
    // that needs the time before the answer sends the key itself.
    void press(Qt::Key key) {
        QTest::keyClick(&field(), key);
        rig.settle();
    }
};

}  // namespace

class RemindersWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An empty title stands for a view without a notice, and then the chip and subtitle are not
    // compared. The cases without access mostly have three reminders open, to show that these do
    // not get through to the rows.
    void theStateFollowsAccessAndReminders_data() {
        QTest::addColumn<WidgetAccess>("access");
        QTest::addColumn<int>("open");
        QTest::addColumn<WidgetState>("state");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("subtitle");

        const QString asked = L("kelto braucht Zugriff auf deine Erinnerungen");
        const QString refused = L("Kein Zugriff auf Erinnerungen");
        const QString allow = L("Zugriff erlauben");
        const QString silent = L("Der Kalenderdienst (Evolution Data Server) antwortet nicht.");
        QTest::newRow("not determined") << WidgetAccess::NotDetermined << 3 << WidgetState::NotAsked << asked << allow
                                        << QString();
        // Restricted and Denied share state, title and chip; only the subtitle tells that the
        // service is silent.
        QTest::newRow("no service") << WidgetAccess::Restricted << 3 << WidgetState::Refused << refused << allow << silent;
        QTest::newRow("denied") << WidgetAccess::Denied << 3 << WidgetState::Refused << refused << allow << QString();
        // With nothing open either, the missing access wins: the state is Refused and not AllDone.
        QTest::newRow("write only") << WidgetAccess::WriteOnly << 0 << WidgetState::Refused << refused << allow << QString();
        QTest::newRow("open") << WidgetAccess::FullAccess << 3 << WidgetState::Open << QString() << QString() << QString();
        QTest::newRow("all done") << WidgetAccess::FullAccess << 0 << WidgetState::AllDone << QString() << QString()
                                  << QString();
    }

    void theStateFollowsAccessAndReminders() {
        QFETCH(WidgetAccess, access);
        QFETCH(int, open);
        QFETCH(WidgetState, state);
        QFETCH(QString, title);
        QFETCH(QString, chip);
        QFETCH(QString, subtitle);
        test::RemindersRig rig;
        rig.load(open, access);
        ShownWidget shown(rig);
        RemindersWidget& view = *shown.view;

        QCOMPARE(view.state(), state);
        // The title doubles as the flag for whether a notice is expected.
        QCOMPARE(view.notice() != nullptr, !title.isEmpty());
        // The add field only with access.
        QCOMPARE(view.addField() != nullptr, title.isEmpty());
        if (view.notice()) {
            QCOMPARE(view.notice()->accessibleName(), title);
            QCOMPARE(view.notice()->accessibleDescription(), subtitle);
            QCOMPARE(view.chip()->accessibleName(), chip);
            QVERIFY(view.rows().isEmpty());
        }
    }

    // The chip asks; the answer switches the view to the list by itself.
    void theChipAsksAndTheAnswerShowsTheList() {
        test::RemindersRig rig;
        rig.load(2, WidgetAccess::NotDetermined);
        ShownWidget shown(rig);
        // Has to be in place before the click, which makes the request that this answers.
        rig.store.setAccessAfterRequest(WidgetAccess::FullAccess);
        QTest::mouseClick(shown.view->chip(), Qt::LeftButton, {}, shown.view->chip()->rect().center());
        rig.settle();
        QCOMPARE(rig.store.accessRequests(), 1);
        QCOMPARE(shown.view->state(), WidgetState::Open);
        // Both reminders were loaded before access was given, and the test does not reload: the
        // answer alone brings them.
        QCOMPARE(widgetRowIds(*shown.view), (QStringList{"t0", "t1"}));
    }

    // Never more than two rows, in the store's order, however many are open
    // (the store keeps 30 of 2,000); the others come up as those are ticked.
    void showsTheFirstTwoReminders_data() {
        QTest::addColumn<int>("open");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("one") << 1 << QStringList{"t0"};
        QTest::newRow("five") << 5 << QStringList{"t0", "t1"};
        QTest::newRow("2000") << 2000 << QStringList{"t0", "t1"};
    }

    void showsTheFirstTwoReminders() {
        QFETCH(int, open);
        QFETCH(QStringList, rows);
        test::RemindersRig rig;
        rig.load(open);
        ShownWidget shown(rig);
        QCOMPARE(widgetRowIds(*shown.view), rows);
        // Checks the cap on what is kept, apart from the two rows drawn: 2,000 open must leave no
        // more than maximumItems here.
        QVERIFY(rig.reminders.items().size() <= NotchReminders::maximumItems);
        for (const TodoLine* row : shown.view->rows())
            QVERIFY(shown.view->rect().contains(row->geometry()));

        // With fewer than three open there is no t2 to move up, so the expectation below would not
        // hold.
        if (open < 3)
            return;
        shown.view->rows().first()->tick()->tickOff();
        rig.passTick();
        // t0 is gone, t1 moves up to the first place and t2 comes in behind it.
        QCOMPARE(widgetRowIds(*shown.view), (QStringList{"t1", "t2"}));
    }

    // A failed tick comes back open; a row keeps its tick while the store
    // reloads for another reason meanwhile.
    void aTickLastsUntilTheStoreAnswers() {
        test::RemindersRig rig;
        rig.load(2);
        ShownWidget shown(rig);
        // The pointer is kept to see below whether the reload leaves this very row in place.
        TodoLine* first = shown.view->rows().first();
        first->tick()->tickOff();
        // Reloads inside the quarter second, while t0 is still open in the store and comes back in
        // the list.
        rig.reminders.reload();
        rig.settle();
        // Compares the pointers, not the ids: a new row for the same reminder would have lost the
        // tick.
        QCOMPARE(shown.view->rows().first(), first);
        QVERIFY(first->tick()->isDone());

        TodoLine* second = shown.view->rows().at(1);
        rig.store.removeTaskElsewhere(QStringLiteral("t1"));
        second->tick()->tickOff();
        // The clock has not moved since the first tick, so this one step ends the delay of both:
        // t0 is completed, while t1 is missing from the store and its completion fails.
        rig.passTick();
        QCOMPARE(widgetRowIds(*shown.view), QStringList{"t1"});
        QVERIFY(!second->tick()->isDone());
    }

    // Return adds what was typed and empties the field; blanks add nothing.
    void returnAddsAReminder() {
        test::RemindersRig rig;
        rig.load(1);
        ShownWidget shown(rig);
        QVERIFY(shown.focusField());

        shown.type(QStringLiteral("   "));
        shown.press(Qt::Key_Return);
        QCOMPARE(rig.store.tasks().size(), 1);
        QVERIFY(!shown.view->addField()->hasFailed());
        // Blanks are neither added nor cleared nor marked as a failure; the field stays just as it
        // was typed.
        QCOMPARE(shown.field().text(), QStringLiteral("   "));

        shown.field().clear();
        // The blanks at both ends are there to be trimmed: the stored title is compared without
        // them.
        shown.type(QStringLiteral(" Milch kaufen "));
        shown.press(Qt::Key_Return);
        QCOMPARE(rig.store.tasks().size(), 2);
        QCOMPARE(rig.store.tasks().last().title, QStringLiteral("Milch kaufen"));
        QVERIFY(shown.field().text().isEmpty());
        QVERIFY(!shown.view->addField()->hasFailed());
        // Undated, it comes after the dated one.
        QCOMPARE(shown.view->rows().size(), 2);
        QCOMPARE(shown.view->rows().at(1)->item().title, QStringLiteral("Milch kaufen"));
    }

    // A failed add keeps the text and says so until the text is edited;
    // Return then retries with the edited text.
    void aFailedAddKeepsTheTextUntilEdited() {
        test::RemindersRig rig;
        rig.load(0);
        ShownWidget shown(rig);
        QVERIFY(shown.focusField());
        // Set after load(), so that only the add runs into the failure.
        rig.store.setSavesFail(true);
        shown.type(QStringLiteral("Brot"));
        shown.press(Qt::Key_Return);
        QVERIFY(shown.view->addField()->hasFailed());
        QCOMPARE(shown.field().text(), QStringLiteral("Brot"));
        QVERIFY(rig.store.tasks().isEmpty());

        shown.type(QStringLiteral("e"));
        // No settle() in between: the edit itself clears the failure, before any answer from the
        // store.
        QVERIFY(!shown.view->addField()->hasFailed());
        rig.store.setSavesFail(false);
        shown.press(Qt::Key_Return);
        QCOMPARE(rig.store.tasks().size(), 1);
        // The "e" went in at the end of the kept text, so the retry saves "Brote" and not the
        // first attempt.
        QCOMPARE(rig.store.tasks().first().title, QStringLiteral("Brote"));
        QCOMPARE(shown.view->state(), WidgetState::Open);
    }

    // A second Return while the task list has not answered adds nothing
    // twice.
    void returnWhileAddingAddsOnce() {
        test::RemindersRig rig;
        rig.load(0);
        ShownWidget shown(rig);
        QVERIFY(shown.focusField());
        // Held only now, as load() needs its own answers to reach the open view.
        rig.store.setHeld(true);
        shown.type(QStringLiteral("Brot"));
        // Sent directly, not through press(), so no settle() runs between the two Returns and the
        // first add is still waiting when the second comes.
        QTest::keyClick(&shown.field(), Qt::Key_Return);
        QTest::keyClick(&shown.field(), Qt::Key_Return);
        QCOMPARE(rig.store.heldCount(), 1);
    }

    // Under the notch window's style sheet the field keeps its inks: the
    // prompt and what is typed stand light on the card, not on white.
    void theFieldKeepsItsInksInTheNotchWindow() {
        test::RemindersRig rig;
        rig.load(0);
        ShownWidget shown(rig);
        // Applied once the window is up, so the field has to keep its inks when a style sheet
        // arrives later.
        PanelStyle::apply(shown.window);
        QLineEdit& field = shown.field();
        // The field's place in window coordinates, because the picture taken below is of the whole
        // window.
        const QRect area(field.mapTo(&shown.window, QPoint()), field.size());
        // The share of the field's pixels that are lighter than grey 200, from 0 to 1, drawn anew
        // at each call. In a field of 100 by 20 pixels, 50 light ones give 50 / 2000 = 0.025.
        const auto lightShare = [&] {
            const QImage image = test::renderedOnBlack(shown.window);
            int light = 0;
            // bottom() and right() of a QRect are its last row and column, so both loops include
            // them and visit width times height pixels.
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    light += qGray(image.pixel(x, y)) > 200 ? 1 : 0;
            return double(light) / (area.width() * area.height());
        };
        // With the field empty only the prompt and the fill are drawn, and neither may pass 200.
        QCOMPARE(lightShare(), 0.0);
        field.setText(QStringLiteral("Brot kaufen"));
        QVERIFY(lightShare() > 0);
        // Letters cover a small part of the field; a white ground would push the share over half.
        QVERIFY(lightShare() < 0.5);
    }

    // Focus takes the card's typing; Escape ends it and hands the keyboard
    // back; the card ending the typing elsewhere takes the focus away.
    void theKeyboardFollowsTheField() {
        test::RemindersRig rig;
        rig.load(1);
        ShownWidget shown(rig);
        ReminderAddField& field = *shown.view->addField();
        // The focus the window hands its first control as it becomes
        // active is no typing: the field lets go of it.
        shown.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window));
        rig.settle();
        QVERIFY(!shown.field().hasFocus());
        QVERIFY(!rig.chrome.card().typing());
        QCOMPARE(field.fillOpacity(), ReminderAddField::kRestingFill);
        QVERIFY(shown.focusField());
        QVERIFY(rig.chrome.card().typing());
        QCOMPARE(field.fillOpacity(), ReminderAddField::kFocusedFill);

        shown.type(QStringLiteral("Hallo"));
        // Escape gives up the keyboard but not the text, which is compared further down.
        shown.press(Qt::Key_Escape);
        QVERIFY(!rig.chrome.card().typing());
        QVERIFY(!shown.field().hasFocus());
        // Counted by the releaseKeyboard callback that the rig put into the context.
        QCOMPARE(rig.released, 1);
        QCOMPARE(shown.field().text(), QStringLiteral("Hallo"));
        QCOMPARE(field.fillOpacity(), ReminderAddField::kRestingFill);

        QVERIFY(shown.focusField());
        QVERIFY(rig.chrome.card().typing());
        // Ends the typing from the card's side. The focus is checked with no settle() in between,
        // so the field has to drop it within this call.
        rig.chrome.card().setTyping(false);
        QVERIFY(!shown.field().hasFocus());

        // Moving on to another control ends the typing too.
        QVERIFY(shown.focusField());
        // A child of the window but a local here: declared after it, it is destroyed first and
        // leaves its parent, so it is not deleted twice.
        QLineEdit other(&shown.window);
        other.show();
        other.setFocus(Qt::TabFocusReason);
        QVERIFY(!rig.chrome.card().typing());
    }

    // The due date relative to now, red once it has passed; none without.
    void theDueLineSaysWhenAndWarns_data() {
        // Seconds from the rig's clock, which stands at 9:00 UTC; without a date the offset is
        // ignored.
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("overdue");
        QTest::newRow("yesterday") << qint64(-86400) << true << L("gestern") << true;
        // 3 * 3600 = 10,800 seconds bring the due time to 12:00 on the same day.
        QTest::newRow("later today") << qint64(3 * 3600) << true << L("in %lld Stunden", 3) << false;
        QTest::newRow("undated") << qint64(0) << false << QString() << false;
    }

    void theDueLineSaysWhenAndWarns() {
        QFETCH(qint64, offset);
        QFETCH(bool, dated);
        QFETCH(QString, text);
        QFETCH(bool, overdue);
        test::RemindersRig rig;
        const std::optional<QDateTime> due =
            dated ? std::optional(rig.motion.clock.now().addSecs(offset)) : std::nullopt;
        // Set directly, not through load(), which would give the task a due date of its own from
        // tomorrow on.
        rig.store.setTasks({{QStringLiteral("a"), QStringLiteral("Steuer"), due, QColor(Qt::yellow)}});
        rig.reminders.reload();
        rig.settle();
        ShownWidget shown(rig);
        const TodoLine& row = *shown.view->rows().first();
        QCOMPARE(row.dueText(), text);
        // An undated reminder is compared as well: its text is empty, but its colour is the one of
        // a date still to come.
        QCOMPARE(row.dueColor(), overdue ? SizeInk::red() : WidgetInk::secondary());
        QCOMPARE(row.tick()->accessibleName(), L("%@ erledigen", QStringLiteral("Steuer")));
    }
};

KELTO_TEST(RemindersWidgetTest)
#include "RemindersWidgetTest.moc"
