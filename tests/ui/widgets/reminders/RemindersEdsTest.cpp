/*
 * Drives the full reminders view against a real Evolution Data Server on a private bus. What is
 * typed or ticked in the view goes through NotchReminders and LinuxEventStore to the service, and
 * the rows show what comes back. One rig serves both tests: it writes a task file, starts the bus
 * and, if asked, the service's two programs, and then builds store, model and view. One test works
 * with the service from the start, the other begins without it and starts it later.
 */
#include "core/Defaults.h"
#include "core/Localization.h"
#include "model/panel/NotchChrome.h"
#include "model/shell/HapticFeedback.h"
#include "model/widgetdata/NotchReminders.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeWorkspace.h"
#include "platform/linux/LinuxEventStore.h"
#include "support/ManualMotion.h"
#include "support/PrivateBus.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/NoticeChip.h"
#include "ui/widgets/reminders/ReminderAddField.h"
#include "ui/widgets/reminders/RemindersWidget.h"
#include "ui/widgets/reminders/TickOffButton.h"
#include "ui/widgets/reminders/TodoLine.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// Fixed paths: where a system keeps these programs elsewhere, the service counts as not installed.
const QString edsRegistryProgram = QStringLiteral("/usr/libexec/evolution-source-registry");
const QString edsCalendarProgram = QStringLiteral("/usr/libexec/evolution-calendar-factory");

// One open and one completed task. The tests expect "Steuer" alone, so they also prove that
// completed tasks are left out.
const QString edsTaskFile = QStringLiteral(
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//kelto//test//EN\r\n"
    "BEGIN:VTODO\r\nUID:task-open\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Steuer\r\n"
    "DUE:20300105T090000Z\r\nEND:VTODO\r\n"
    "BEGIN:VTODO\r\nUID:task-done\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Erledigt\r\n"
    "STATUS:COMPLETED\r\nCOMPLETED:20260101T100000Z\r\nPERCENT-COMPLETE:100\r\nEND:VTODO\r\n"
    "END:VCALENDAR\r\n");

// Titles in row order, so a comparison checks the order of the rows too.
QStringList edsRowTitles(const RemindersWidget& view) {
    QStringList titles;
    for (const TodoLine* row : view.rows())
        titles << row->item().title;
    return titles;
}

// The full reminders view over the desktop's calendar service, on a private
// bus over a temporary home; the service itself is started or not.
struct EdsServiceRig {
    // Members are built in this order, and later ones use earlier ones: defaults needs the home's
    // path, feedback needs defaults, and chrome needs defaults, motion, feedback and activities.
    // Keep the order when adding one.
    test::TestHome home;
    // GSettings' memory backend keeps settings out of the user's stored ones.
    test::VariableGuard settings{"GSETTINGS_BACKEND", QByteArray("memory")};
    Defaults defaults{home.path(QStringLiteral("defaults.json")), test::plainCommandLine};
    test::ManualMotion motion;
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    FakeProcessActivities activities;
    NotchChrome chrome{defaults, motion.frames, motion.clock, feedback, activities};
    FakeWorkspace workspace;
    FakeAppDirectory applications;
    // These three stay empty until start(), because the task file and the bus have to come first.
    std::unique_ptr<test::PrivateBus> bus;
    std::unique_ptr<LinuxEventStore> store;
    std::unique_ptr<NotchReminders> reminders;
    QWidget window;
    RemindersWidget* view = nullptr;

    // Takes things down from user to used: view, model, store, bus. The window would delete its
    // child view as well, but only after this body, when the model the view refers to is already
    // gone. Deleting a child first removes it from its parent, so it is not deleted twice, and
    // after a failed start the pointer is null, which delete accepts.
    ~EdsServiceRig() {
        delete view;
        reminders.reset();
        store.reset();
        bus.reset();
    }

    // Returns false if the bus or a requested program does not start. The view is then still null,
    // so callers must check the result before using it.
    bool start(bool withService) {
        // Written before any program runs, and also when the service is left out, since a test may
        // start it later.
        home.writeFile(".local/share/evolution/tasks/system/tasks.ics", edsTaskFile.toUtf8());
        bus = std::make_unique<test::PrivateBus>();
        if (!bus->isRunning())
            return false;
        // The registry goes first because the calendar factory looks up its sources there; if it
        // fails, the factory is not tried.
        if (withService &&
            (!bus->startProcess(edsRegistryProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Sources5")) ||
             !bus->startProcess(edsCalendarProgram, {}, QStringLiteral("org.gnome.evolution.dataserver.Calendar8"))))
            return false;
        store = std::make_unique<LinuxEventStore>();
        reminders = std::make_unique<NotchReminders>(*store, feedback);
        view = new RemindersWidget({.reminders = *reminders,
                                    .chrome = chrome,
                                    .workspace = workspace,
                                    .applications = applications,
                                    .animator = motion.animator,
                                    .clock = motion.clock},
                                   &window);
        // No layout manages the view, so it gets the window's size by hand.
        window.resize(229, 129);
        view->setGeometry(window.rect());
        window.show();
        return true;
    }
};

// Both programs are needed, so one missing is enough to make this false.
bool edsPresent() {
    return QFileInfo(edsRegistryProgram).isExecutable() && QFileInfo(edsCalendarProgram).isExecutable();
}

}  // namespace

// The view against Evolution Data Server's own task list: what it lists,
// adds and ticks off is what the service holds.
class RemindersEdsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addsAndTicksOffInTheTaskList() {
        if (!edsPresent())
            QSKIP("Evolution Data Server is not installed");
        EdsServiceRig rig;
        QVERIFY(rig.start(true));
        QTRY_COMPARE_WITH_TIMEOUT(edsRowTitles(*rig.view), QStringList{"Steuer"}, 15000);

        // This reference is read again after the new row has appeared, so the test relies on the
        // add field outliving the list's update.
        QLineEdit& field = *rig.view->addField()->field();
        field.setText(QStringLiteral("Brot holen"));
        rig.view->addField()->submit();
        // The extra parentheses keep the macro from splitting the list at its comma.
        QTRY_COMPARE_WITH_TIMEOUT(edsRowTitles(*rig.view), (QStringList{"Steuer", "Brot holen"}), 15000);
        QVERIFY(field.text().isEmpty());

        rig.view->rows().first()->tick()->tickOff();
        // The manual clock does not run by itself, so the time after the tick has to be passed
        // here.
        rig.motion.clock.advance(0.3);
        QTRY_COMPARE_WITH_TIMEOUT(edsRowTitles(*rig.view), QStringList{"Brot holen"}, 15000);
        // A fresh read of the service agrees: the first one is done.
        QSignalSpy reread(rig.reminders.get(), &NotchReminders::itemsChanged);
        rig.reminders->reload();
        // The rows already read "Brot holen" before the reload. Without waiting for the signal,
        // the comparison below could pass on the old rows and prove nothing about the fresh read.
        QTRY_VERIFY_WITH_TIMEOUT(!reread.isEmpty(), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(edsRowTitles(*rig.view), QStringList{"Brot holen"}, 15000);
    }
};

// Without the calendar service the view says it cannot reach it; once the
// service runs, its chip finds it.
class RemindersNoServiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void saysTheServiceDoesNotAnswer() {
        EdsServiceRig rig;
        QVERIFY(rig.start(false));
        // With no service on the bus the view has to end in the refused state by itself, without a
        // click.
        QTRY_COMPARE_WITH_TIMEOUT(rig.view->state(), RemindersWidget::State::Refused, 15000);
        QVERIFY(rig.view->notice());
        QCOMPARE(rig.view->notice()->accessibleName(), L("Kein Zugriff auf Erinnerungen"));
        QCOMPARE(rig.view->notice()->accessibleDescription(),
                 L("Der Kalenderdienst (Evolution Data Server) antwortet nicht."));
        QVERIFY(!rig.view->addField());

        // The checks so far need no installed service, so they run everywhere; only the recovery
        // below depends on the programs.
        if (!edsPresent())
            return;
        // Same order as in start(), but now the store and the view already exist.
        QVERIFY(rig.bus->startProcess(edsRegistryProgram, {},
                                      QStringLiteral("org.gnome.evolution.dataserver.Sources5")));
        QVERIFY(rig.bus->startProcess(edsCalendarProgram, {},
                                      QStringLiteral("org.gnome.evolution.dataserver.Calendar8")));
        // The click makes the view ask again. The task showing up proves that the existing store
        // can reach a service that started after it.
        QTest::mouseClick(rig.view->chip(), Qt::LeftButton, {}, rig.view->chip()->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(edsRowTitles(*rig.view), QStringList{"Steuer"}, 15000);
    }
};

KELTO_TEST(RemindersEdsTest)
KELTO_TEST(RemindersNoServiceTest)
#include "RemindersEdsTest.moc"
