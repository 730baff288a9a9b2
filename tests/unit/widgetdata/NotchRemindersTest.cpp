/*
 * Checks how NotchReminders orders and limits the open reminders of an event store, and how it
 * adds and completes them. A FakeEventStore supplies tasks and access, and answers arrive in later
 * turns of the event loop, so the tests call an operation, let the loop turn, and then compare the
 * items. Completing also passes through HapticFeedback, which reads a setting from a Defaults file
 * in a test home and plays on a recording fake. As with other store readers, access is asked first
 * and tasks are fetched only with full access.
 */
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/shell/HapticFeedback.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/fake/FakeEventStore.h"
#include "platform/fake/FakeHaptics.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

using Access = EventStore::Access;
using Item = NotchReminders::Item;

namespace {

const QDateTime base(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);

// The id doubles as the title, and without a second argument the task has no due date.
EventStore::Task task(const QString& id, std::optional<QDateTime> due = std::nullopt) {
    return {id, id, due, QColor(Qt::yellow)};
}

QStringList itemIds(const QList<Item>& items) {
    QStringList ids;
    for (const Item& item : items)
        ids << item.id;
    return ids;
}

}  // namespace

class NotchRemindersTest : public QObject {
    Q_OBJECT

private:
    // Each object is built on the ones above it: the feedback on the defaults and the haptics, the
    // reminders on the store and the feedback. Both init() and cleanup() follow from this order.
    std::unique_ptr<test::TestHome> m_home;
    std::unique_ptr<Defaults> m_defaults;
    std::shared_ptr<FakeHaptics> m_haptics;
    std::unique_ptr<HapticFeedback> m_feedback;
    std::unique_ptr<FakeEventStore> m_store;
    std::unique_ptr<NotchReminders> m_reminders;

    void reloadAndSettle() {
        m_reminders->reload();
        settle();
    }

    // One turn is not enough: a reload needs the access answer before it can ask for the tasks,
    // and that second answer arrives in a later turn. Four turns leave some room beyond these two.
    static void settle() {
        for (int turn = 0; turn < 4; ++turn)
            QCoreApplication::processEvents();
    }

    // Runs an operation that answers through a callback and returns the answer.
    static std::optional<bool> answerOf(const std::function<void(std::function<void(bool)>)>& operation) {
        std::optional<bool> answer;
        operation([&answer](bool result) { answer = result; });
        settle();
        return answer;
    }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<test::TestHome>();
        m_defaults = std::make_unique<Defaults>(m_home->path("defaults.json"), test::plainCommandLine);
        m_haptics = std::make_shared<FakeHaptics>();
        m_feedback = std::make_unique<HapticFeedback>(*m_defaults, *m_haptics);
        m_store = std::make_unique<FakeEventStore>();
        m_reminders = std::make_unique<NotchReminders>(*m_store, *m_feedback);
    }

    // Takes the objects down in the reverse order of their use, the reminders before the store and
    // the feedback, and the feedback before the defaults. The haptics may stay until init()
    // replaces them, as nothing uses them by then.
    void cleanup() {
        m_reminders.reset();
        m_store.reset();
        m_feedback.reset();
        m_defaults.reset();
        m_home.reset();
    }

    void datedFirstThenUndatedInStoreOrderUpToThirty() {
        // 45 open reminders, 20 dated (d0 due last), mixed with 25 undated.
        QList<EventStore::Task> tasks;
        for (int i = 0; i < 25; ++i) {
            if (i < 20)
                tasks << task(QStringLiteral("d%1").arg(i), base.addSecs(3600 * (20 - i)));
            tasks << task(QStringLiteral("u%1").arg(i));
        }
        m_store->setTasks(tasks);
        reloadAndSettle();

        QStringList expected;
        for (int i = 19; i >= 0; --i)
            expected << QStringLiteral("d%1").arg(i);
        // The 20 dated reminders fill two thirds of the 30 places, which leaves room for u0 to u9
        // in store order; u10 to u24 are cut.
        for (int i = 0; i < 10; ++i)
            expected << QStringLiteral("u%1").arg(i);
        QCOMPARE(itemIds(m_reminders->items()), expected);
    }

    // "b" and "a" are due at the same moment and keep the store's order. "undated" stands between
    // them in the store but moves behind all dated ones.
    void equalDueDatesKeepTheStoreOrder() {
        m_store->setTasks({task("b", base), task("undated"), task("a", base), task("early", base.addSecs(-60))});
        reloadAndSettle();
        QCOMPARE(itemIds(m_reminders->items()), QStringList({"early", "b", "a", "undated"}));
    }

    void withoutFullAccessNothingIsFetched_data() {
        QTest::addColumn<Access>("access");
        QTest::newRow("not determined") << Access::NotDetermined;
        QTest::newRow("restricted") << Access::Restricted;
        QTest::newRow("denied") << Access::Denied;
        // Being allowed to write is not enough to read the list, so this counts like a refusal.
        QTest::newRow("write only") << Access::WriteOnly;
    }

    void withoutFullAccessNothingIsFetched() {
        QFETCH(Access, access);
        m_store->setAccess(access);
        m_store->setTasks({task("hidden")});
        reloadAndSettle();

        QCOMPARE(m_reminders->access(), access);
        QVERIFY(m_reminders->items().isEmpty());
        // The list being empty could also come from the store hiding its tasks; the counters show
        // that it was never asked and that no watch was started.
        QCOMPARE(m_store->taskFetches(), 0);
        QCOMPARE(m_store->watchCalls(), 0);
    }

    void addSavesTheTrimmedTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasDefaultList");
        QTest::addColumn<bool>("savesFail");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("saved");
        QTest::newRow("plain") << "Milch" << true << false << true << "Milch";
        // Blanks at the ends go, the one between the words stays.
        QTest::newRow("spaces around") << "  Milch kaufen \n" << true << false << true << "Milch kaufen";
        // Blank, line break, tab and the Unicode line separator all count as white space. Nothing
        // remains of the title, so nothing is saved and the answer is false.
        QTest::newRow("only white space") << " \n\t \u2028" << true << false << false << QString();
        QTest::newRow("no default list") << "Milch" << false << false << false << QString();
        // The store is reached here but refuses the save; the caller gets false just as when there
        // is no list to save to.
        QTest::newRow("save fails") << "Milch" << true << true << false << QString();
    }

    void addSavesTheTrimmedTitle() {
        QFETCH(QString, title);
        QFETCH(bool, hasDefaultList);
        QFETCH(bool, savesFail);
        QFETCH(bool, added);
        QFETCH(QString, saved);
        m_store->setHasDefaultTaskList(hasDefaultList);
        m_store->setSavesFail(savesFail);

        // Compared with a filled optional, so an add that never answers fails the test even in the
        // rows that expect false.
        QCOMPARE(answerOf([&](auto done) { m_reminders->add(title, done); }), std::optional(added));
        // In the refused rows `saved` has no meaning; what counts is that the store stayed empty.
        if (!added) {
            QVERIFY(m_store->tasks().isEmpty());
            return;
        }
        QCOMPARE(m_store->tasks().size(), 1);
        QCOMPARE(m_store->tasks().at(0).title, saved);
        QVERIFY(!m_store->tasks().at(0).due);
        // The reload that adding starts shows the new reminder.
        QTRY_COMPARE(m_reminders->items().size(), 1);
        QCOMPARE(m_reminders->items().at(0).title, saved);
    }

    void completeRemovesAtOnceWithFeedbackWhileOn_data() {
        QTest::addColumn<bool>("haptics");
        QTest::newRow("feedback on") << true;
        QTest::newRow("feedback off") << false;
    }

    void completeRemovesAtOnceWithFeedbackWhileOn() {
        QFETCH(bool, haptics);
        // Set through the same Defaults object that the feedback was built on.
        RawDefaults(*m_defaults).set("notchHaptics", haptics);
        m_store->setTasks({task("a", base), task("b")});
        reloadAndSettle();
        // Remembered so that the check below can tell a removal from the list in memory from a
        // list fetched anew.
        const int fetches = m_store->taskFetches();

        // "a" has a due date and so stands first; it is the one completed.
        QCOMPARE(answerOf([&](auto done) { m_reminders->complete(m_reminders->items().at(0), done); }),
                 std::optional(true));
        QCOMPARE(itemIds(m_reminders->items()), QStringList({"b"}));
        // The item has left the list without another fetch.
        QCOMPARE(m_store->taskFetches(), fetches);
        QCOMPARE(m_haptics->calls().size(), haptics ? 1 : 0);
        if (haptics)
            QCOMPARE(m_haptics->calls().at(0), (FakeHaptics::Call{HapticPattern::Alignment, HapticTiming::DrawCompleted}));
    }

    void completingAReminderDeletedElsewhereFails() {
        // Feedback is switched on, so that the empty call list at the end is due to the failure
        // and not to the setting.
        RawDefaults(*m_defaults).set("notchHaptics", true);
        m_store->setTasks({task("gone"), task("b")});
        reloadAndSettle();
        // The store loses the task while the loaded list still has it, as when another program
        // deletes it between two loads.
        m_store->removeTaskElsewhere("gone");

        QCOMPARE(answerOf([&](auto done) { m_reminders->complete(m_reminders->items().at(0), done); }),
                 std::optional(false));
        // A failed completion changes nothing in the list: the item is not taken out before the
        // store has agreed.
        QCOMPARE(itemIds(m_reminders->items()), QStringList({"gone", "b"}));
        QVERIFY(m_haptics->calls().isEmpty());
    }

    void theNewestFetchWinsOverALateOlderOne() {
        reloadAndSettle();
        // Answers now wait until they are released by index; a released one leaves the list and
        // those behind it move up.
        m_store->setHeld(true);
        m_store->setTasks({task("old")});
        m_reminders->reload();
        m_store->release(0);  // access answer: the first fetch starts
        m_store->setTasks({task("new")});
        m_reminders->reload();
        m_store->release(1);  // access answer: the second fetch starts
        // Both access answers are through, so the two waiting entries are the fetches, older
        // first. The newer is released before the older, whose late answer must not replace the
        // list.
        QCOMPARE(m_store->heldCount(), 2);

        m_store->release(1);
        m_store->release(0);
        QCOMPARE(itemIds(m_reminders->items()), QStringList({"new"}));
    }

    // Two loads, one watch: the number of watches must not grow with the number of reloads. After
    // that the store's signal alone brings in the new task.
    void storeChangesReloadOnceWatching() {
        reloadAndSettle();
        reloadAndSettle();
        QCOMPARE(m_store->watchCalls(), 1);

        m_store->setTasks({task("from elsewhere")});
        Q_EMIT m_store->changed();
        QTRY_COMPARE(itemIds(m_reminders->items()), QStringList({"from elsewhere"}));
    }

    void requestingAccessReloadsWithTheAnswer() {
        m_store->setAccess(Access::NotDetermined);
        // The answer to the request is a refusal, so the new access is published once and the
        // reload that follows stops before fetching tasks.
        m_store->setAccessAfterRequest(Access::Denied);
        QSignalSpy accessChanges(m_reminders.get(), &NotchReminders::accessChanged);
        m_reminders->requestAccess();

        QTRY_COMPARE(m_reminders->access(), Access::Denied);
        QCOMPARE(accessChanges.size(), 1);
        QCOMPARE(m_store->taskFetches(), 0);
    }
};

KELTO_TEST(NotchRemindersTest)
#include "NotchRemindersTest.moc"
