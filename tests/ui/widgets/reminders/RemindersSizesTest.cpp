/*
 * Drives the reminders view at small and large widget sizes against an in-memory store and
 * compares what it shows: its face, rows, button and texts. A test builds its own rig, puts tasks
 * in the store, shows a view and then clicks, ticks or changes the page's activity. The reminders
 * sit between the two: a tick reaches the store through them, and the store's answer comes back to
 * the view the same way. Answers need events to run and the tick's delay needs the manual clock to
 * move, so settle() or passTick() comes before a check on either. The view's context captures the
 * rig, which therefore has to outlive the view.
 */
#include "RemindersRig.h"
#include "core/Localization.h"
#include "support/TestRegistry.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/SymbolButton.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "ui/widgets/reminders/RemindersSizes.h"
#include "ui/widgets/reminders/RemindersWidget.h"
#include "ui/widgets/reminders/TickOffButton.h"
#include "ui/widgets/reminders/TodoTick.h"

#include <QTest>

#include <memory>

using namespace kelto;
using SizesAccess = EventStore::Access;
using SizesFace = RemindersSizes::Face;

namespace {

// Keeps the order of rows(), so comparing with a list of ids checks order and number at once. A
// face without rows gives an empty list.
QStringList sizesRowIds(const RemindersSizes& view) {
    QStringList ids;
    for (const TodoTick* row : view.rows())
        ids << row->item().id;
    return ids;
}

// The view takes its own size hint before it is shown, which is the cell the row geometry is later
// checked against. The settle() at the end lets pending answers arrive, so callers can read the
// face straight away.
std::unique_ptr<RemindersSizes> shownSizes(test::RemindersRig& rig, WidgetSize size) {
    auto view = std::make_unique<RemindersSizes>(size, rig.context());
    view->resize(view->sizeHint());
    view->show();
    rig.settle();
    return view;
}

}  // namespace

// Qt Test runs a slot ending in _data first, then the slot of the same name once per table row.
// Nothing is shared between tests, as the rig is a local in each.
class RemindersSizesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachSizeShowsItsFace_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<int>("open");
        QTest::addColumn<SizesFace>("face");
        QTest::addColumn<QStringList>("rows");
        // The number in the "+N" text beside the rows; 0 stands for no text at all.
        QTest::addColumn<int>("others");
        // Read only for the Count face, so rows with another face leave it at 0.
        QTest::addColumn<int>("counted");

        // Nothing open is still a count at this size, where halfSmall and small turn to AllDone.
        QTest::newRow("icon, none open") << WidgetSize::Icon << 0 << SizesFace::Count << QStringList() << 0 << 0;
        // The store keeps 30: the ring counts those.
        QTest::newRow("icon, 35 open") << WidgetSize::Icon << 35 << SizesFace::Count << QStringList() << 0 << 30;
        QTest::newRow("tallHalf, two open") << WidgetSize::TallHalf << 2 << SizesFace::Count << QStringList() << 0 << 2;
        QTest::newRow("halfSmall, one open") << WidgetSize::HalfSmall << 1 << SizesFace::Rows << QStringList{"t0"} << 0
                                             << 0;
        // One row fits, so 4 open leave 4 - 1 = 3 others.
        QTest::newRow("halfSmall, four open") << WidgetSize::HalfSmall << 4 << SizesFace::Rows << QStringList{"t0"} << 3
                                              << 0;
        // The others are counted from the 30 kept, not the 35 loaded: 30 - 1 = 29.
        QTest::newRow("halfSmall, 35 open") << WidgetSize::HalfSmall << 35 << SizesFace::Rows << QStringList{"t0"} << 29
                                            << 0;
        QTest::newRow("halfSmall, none open") << WidgetSize::HalfSmall << 0 << SizesFace::AllDone << QStringList() << 0
                                              << 0;
        // Three rows fit, and the two reminders left over are not announced: the text stays empty.
        QTest::newRow("small, five open") << WidgetSize::Small << 5 << SizesFace::Rows << QStringList{"t0", "t1", "t2"}
                                          << 0 << 0;
        QTest::newRow("small, none open") << WidgetSize::Small << 0 << SizesFace::AllDone << QStringList() << 0 << 0;
        // The list belongs to the view behind full() here, so rows() of the outer view is empty
        // although three are open.
        QTest::newRow("large") << WidgetSize::Large << 3 << SizesFace::Full << QStringList() << 0 << 0;
        QTest::newRow("wideLarge") << WidgetSize::WideLarge << 3 << SizesFace::Full << QStringList() << 0 << 0;
    }

    void eachSizeShowsItsFace() {
        QFETCH(WidgetSize, size);
        QFETCH(int, open);
        QFETCH(SizesFace, face);
        QFETCH(QStringList, rows);
        QFETCH(int, others);
        QFETCH(int, counted);
        test::RemindersRig rig;
        rig.load(open);
        const auto view = shownSizes(rig, size);

        QCOMPARE(view->face(), face);
        QCOMPARE(sizesRowIds(*view), rows);
        QCOMPARE(view->othersText(), others ? L("+%lld", others) : QString());
        QCOMPARE(view->full() != nullptr, face == SizesFace::Full);
        // load() grants full access here, so the Access face, which has a button too, cannot come
        // up and Count is the one face with a button.
        QCOMPARE(view->button() != nullptr, face == SizesFace::Count);
        if (face == SizesFace::Count) {
            QCOMPARE(view->button()->toolTip(), L("%lld offen — Erinnerungen öffnen", counted));
            QCOMPARE(view->button()->accessibleName(), L("To-do: %lld offen", counted));
        }
        // Each row stays within the cell.
        for (const TodoTick* row : view->rows())
            QVERIFY(view->rect().contains(row->geometry()));
    }

    // Even with nothing open the count opens the to-do application.
    void theCountOpensTheToDoApplication() {
        test::RemindersRig rig;
        rig.load(0);
        const auto view = shownSizes(rig, WidgetSize::Icon);
        QTest::mouseClick(view->button(), Qt::LeftButton, {}, view->button()->rect().center());
        // The size is compared first because first() must not be called on an empty list.
        QCOMPARE(rig.applications.launches().size(), 1);
        QCOMPARE(rig.applications.launches().first().appId, QStringLiteral("com.apple.reminders"));
    }

    // Without access every small face is the one button that asks; once
    // the answer is in, the face with access follows by itself.
    void withoutAccessEverySmallSizeAsks_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::addColumn<SizesAccess>("access");
        QTest::addColumn<SizesFace>("granted");
        // WriteOnly belongs with the refusals: being allowed to add does not let the view read
        // what is open.
        for (const SizesAccess access : {SizesAccess::NotDetermined, SizesAccess::Restricted, SizesAccess::Denied, SizesAccess::WriteOnly}) {
            // The row name is formatted printf-style and %d needs a plain int, which a scoped enum
            // does not turn into by itself. The code also keeps the row names distinct.
            const int code = int(access);
            QTest::addRow("icon, access %d", code) << WidgetSize::Icon << access << SizesFace::Count;
            QTest::addRow("halfSmall, access %d", code) << WidgetSize::HalfSmall << access << SizesFace::Rows;
            QTest::addRow("tallHalf, access %d", code) << WidgetSize::TallHalf << access << SizesFace::Count;
            QTest::addRow("small, access %d", code) << WidgetSize::Small << access << SizesFace::Rows;
        }
    }

    void withoutAccessEverySmallSizeAsks() {
        QFETCH(WidgetSize, size);
        QFETCH(SizesAccess, access);
        QFETCH(SizesFace, granted);
        test::RemindersRig rig;
        // The two tasks are in the store from the start, so after the grant the row sizes come to
        // Rows and not to AllDone.
        rig.load(2, access);
        const auto view = shownSizes(rig, size);
        QCOMPARE(view->face(), SizesFace::Access);
        QVERIFY(view->rows().isEmpty());
        QCOMPARE(view->button()->toolTip(), L("Zugriff auf Erinnerungen erlauben"));

        // Set before the click, since it decides how the request made by that click is answered.
        rig.store.setAccessAfterRequest(SizesAccess::FullAccess);
        QTest::mouseClick(view->button(), Qt::LeftButton, {}, view->button()->rect().center());
        rig.settle();
        QCOMPARE(rig.store.accessRequests(), 1);
        // The desktop has no privacy pane to send anyone to: it asks again.
        QVERIFY(rig.workspace.openedUrls().isEmpty());
        // The test calls no reload after the grant; the view has to get here from the answer
        // alone.
        QCOMPARE(view->face(), granted);
    }

    // The tick fills at once; a quarter second later the reminder is done
    // and the next one takes the row, the count of the others going.
    void tickingOffAtOneRow() {
        test::RemindersRig rig;
        rig.load(2);
        const auto view = shownSizes(rig, WidgetSize::HalfSmall);
        TickOffButton* tick = view->rows().first()->tick();
        QTest::mouseClick(tick, Qt::LeftButton, {}, tick->rect().center());
        QVERIFY(tick->isDone());
        rig.settle();
        // Events have run but the clock has not moved, so the reminder is still in the store.
        QCOMPARE(rig.store.tasks().size(), 2);

        rig.passTick();
        QCOMPARE(rig.store.tasks().size(), 1);
        // The row is fetched from the view again instead of going through the old tick pointer, as
        // the row now stands for another reminder.
        QCOMPARE(sizesRowIds(*view), QStringList{"t1"});
        QVERIFY(!view->rows().first()->tick()->isDone());
        // One reminder is open and one row shows it: 1 - 1 = 0 others, hence no text.
        QCOMPARE(view->othersText(), QString());

        view->rows().first()->tick()->tickOff();
        rig.passTick();
        QCOMPARE(view->face(), SizesFace::AllDone);
    }

    // A reminder deleted elsewhere meanwhile: the circle fills, then empties.
    void aReminderThatIsGoneUnticks() {
        test::RemindersRig rig;
        rig.load(3);
        const auto view = shownSizes(rig, WidgetSize::Small);
        // The view is not told, so it still lists t1 and the tick below runs into a task that no
        // longer exists.
        rig.store.removeTaskElsewhere(QStringLiteral("t1"));
        TodoTick* row = view->rows().at(1);
        row->tick()->tickOff();
        QVERIFY(row->tick()->isDone());
        rig.passTick();
        // The failed completion leaves the list as it was, and the row pointer stays usable for
        // the check that follows.
        QCOMPARE(sizesRowIds(*view), (QStringList{"t0", "t1", "t2"}));
        QVERIFY(!row->tick()->isDone());
    }

    // Until the task lists first answer, no face offers to ask for a
    // permission that may well be given; their answer brings the face.
    void nothingShowsBeforeTheFirstAnswer_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::newRow("icon") << WidgetSize::Icon;
        QTest::newRow("large") << WidgetSize::Large;
    }

    void nothingShowsBeforeTheFirstAnswer() {
        QFETCH(WidgetSize, size);
        test::RemindersRig rig;
        rig.store.setTasks({{QStringLiteral("t0"), QStringLiteral("Steuer"), std::nullopt, QColor(Qt::yellow)}});
        // Held before the view exists, so its first request stays unanswered. rig.load() would not
        // do here: it reloads and settles, and the answer would be in before the view was built.
        rig.store.setHeld(true);
        const auto view = shownSizes(rig, size);
        QCOMPARE(rig.store.heldCount(), 1);
        if (RemindersWidget* full = view->full()) {
            QCOMPARE(full->state(), RemindersWidget::State::Waiting);
            QVERIFY(!full->notice() && !full->addField());
        } else {
            QCOMPARE(view->face(), SizesFace::Waiting);
            QVERIFY(!view->button());
        }

        rig.store.release(0);
        // One answer was held before, so this second call is for the one that comes up after the
        // first has gone out.
        rig.store.release(0);
        rig.settle();
        if (RemindersWidget* full = view->full())
            QCOMPARE(full->state(), RemindersWidget::State::Open);
        else
            QCOMPARE(view->face(), SizesFace::Count);
    }

    // The completion belongs to the store: it runs when the widget went
    // before the quarter second was over.
    void theCompletionOutlivesItsRow() {
        test::RemindersRig rig;
        rig.load(1);
        auto view = shownSizes(rig, WidgetSize::Small);
        view->rows().first()->tick()->tickOff();
        // Destroys the row and its tick while the clock still stands at the moment of ticking, so
        // the delay ends without them.
        view.reset();
        rig.passTick();
        QVERIFY(rig.store.tasks().isEmpty());
        QVERIFY(rig.reminders.items().isEmpty());
    }

    // The store reloads each time the page comes on show, at small and
    // large sizes alike, and not while the page is hidden.
    void reloadsEachTimeThePageIsShown_data() {
        QTest::addColumn<WidgetSize>("size");
        QTest::newRow("icon") << WidgetSize::Icon;
        QTest::newRow("largeMedium") << WidgetSize::LargeMedium;
    }

    void reloadsEachTimeThePageIsShown() {
        QFETCH(WidgetSize, size);
        test::RemindersRig rig;
        rig.load(1);
        QWidget page;
        // The page starts inactive, so the window can be shown and the baseline taken before the
        // first activation.
        PageActivity::set(page, false);
        page.resize(480, 200);
        // The page owns the view as its parent. Declared after the rig, the page goes first and
        // takes the view with it while the rig is still there.
        auto* view = new RemindersSizes(size, rig.context(), &page);
        view->resize(view->sizeHint());
        page.show();
        rig.settle();
        // Includes the fetch made by load(), so the checks below compare differences: +1 after the
        // first activation, still +1 after hiding, +2 after the second.
        const int before = rig.store.taskFetches();

        PageActivity::set(page, true);
        rig.settle();
        QCOMPARE(rig.store.taskFetches(), before + 1);
        PageActivity::set(page, false);
        rig.settle();
        QCOMPARE(rig.store.taskFetches(), before + 1);
        PageActivity::set(page, true);
        rig.settle();
        QCOMPARE(rig.store.taskFetches(), before + 2);
    }

    void theWidgetKindBuildsTheseViews() {
        test::RemindersRig rig;
        for (const WidgetSize size : {WidgetSize::Icon, WidgetSize::Small, WidgetSize::Large}) {
            const std::unique_ptr<QWidget> view(WidgetContent::make(NotchWidget::Reminders, size, {.reminders = rig.context()}));
            // Gives null if the factory built some other widget, so the check on the next line has
            // to come before full() is called.
            auto* sizes = qobject_cast<RemindersSizes*>(view.get());
            QVERIFY(sizes);
            QCOMPARE(sizes->full() != nullptr, isLarge(size));
        }
    }
};

// The class has Q_OBJECT in a source file, so the generated .moc is included after the class
// definition it refers to.
KELTO_TEST(RemindersSizesTest)
#include "RemindersSizesTest.moc"
