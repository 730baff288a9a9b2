#include "app/AppModel.h"
#include "app/AppServices.h"
#include "app/AppWindows.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchPanelController.h"
#include "model/panel/NotchPanelHover.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/providers/ProviderRoster.h"
#include "model/sessions/SessionMirror.h"
#include "model/tasks/AgentTaskTracker.h"
#include "support/FakeTool.h"
#include "support/MirrorFixture.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"
#include "ui/sessions/MessageView.h"
#include "ui/sessions/SessionMirrorPane.h"
#include "ui/sessions/SessionTranscript.h"
#include "ui/sessions/TranscriptList.h"

#include <QTest>

using namespace kelto;

namespace {

// Generous: the whole program starts, and a loaded machine may be slow.
constexpr int taskNotificationWait = 20000;

const QString taskSessionId = QStringLiteral("0b7c51e2-4f3a-4d8e-9a61-2f0c9d1e5b47");

// The chat on the second page, so that opening a task has to turn to it.
const char* const taskNotificationPages =
    R"([{"id":"a","widgets":["music"],"sizes":{"music":"large"}},)"
    R"({"id":"b","widgets":["chat"],"sizes":{"chat":"wideLarge"}}])";

}  // namespace

// A click on a finished task's notification, in the running program's
// windows: the card is pinned open on the chat's page, whose card shows the
// session mirror with that session's transcript read from its file.
class TaskNotificationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTasksNotificationOpensItsTranscript() {
        test::ServicesFixture fixture(test::ServicesFixture::Time::Machine);
        test::FakeTool claudeTool(QStringLiteral("claude"));
        // Sessions worked in temporary folders are never listed, and the
        // test's home is one; the transcript does not need the folder.
        const QString project = QStringLiteral("/opt/kelto-task-project");
        fixture.home().writeFile(QStringLiteral(".claude/projects/kelto/") + taskSessionId + QStringLiteral(".jsonl"),
                                 test::claudeSessionFile(project, {"Baue den Knopf", "Der Knopf ist gebaut."}));

        AppServices& services = fixture.services();
        const QString pages = QString::fromUtf8(taskNotificationPages);
        services.pages().replace(NotchPages::parse(services.widgetOffers(), pages)->pages);
        ProviderBoardModel& board = services.providerBoard();
        board.setUsageRound(test::ServicesFixture::quietUsageRound());
        ProviderRoster roster;
        roster.set(ProviderKind::claude(), true);
        board.setProviderRoster(roster);
        AppWindows windows(services);
        services.startSequence().start();
        NotchPanelController& panel = services.notchPanel();
        QTRY_VERIFY_WITH_TIMEOUT(panel.surface().window(), taskNotificationWait);

        QTRY_VERIFY_WITH_TIMEOUT(!panel.hover().warmingUp(), taskNotificationWait);
        QVERIFY(!panel.chrome().card().pinned());
        services.taskTracker().activate(
            {{QStringLiteral("agent"), QStringLiteral("claude")}, {QStringLiteral("session"), taskSessionId}});
        QTRY_VERIFY_WITH_TIMEOUT(panel.chrome().card().pinned(), taskNotificationWait);
        SessionMirror& mirror = services.sessionMirror();
        QTRY_VERIFY_WITH_TIMEOUT(mirror.isOpen() && mirror.selected() && mirror.selected()->id == taskSessionId,
                                 taskNotificationWait);

        auto* window = dynamic_cast<QWidget*>(panel.surface().window());
        QVERIFY(window);
        const auto shownTranscript = [window]() -> SessionTranscript* {
            const auto* pane = window->findChild<SessionMirrorPane*>();
            SessionTranscript* transcript = pane ? pane->transcript() : nullptr;
            return transcript && transcript->isVisible() ? transcript : nullptr;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shownTranscript(), taskNotificationWait);
        SessionTranscript* transcript = shownTranscript();
        QCOMPARE(transcript->session().id, taskSessionId);
        QStringList shown;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                shown.clear();
                for (const MessageView* row : transcript->list()->liveRows())
                    shown << row->message().text;
                return shown.size() == 2;
            }(),
            taskNotificationWait);
        QCOMPARE(shown, (QStringList{"Baue den Knopf", "Der Knopf ist gebaut."}));
    }
};

KELTO_TEST(TaskNotificationTest)
#include "TaskNotificationTest.moc"
