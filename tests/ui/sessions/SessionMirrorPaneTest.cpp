#include "core/Localization.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/providers/ProviderKind.h"
#include "model/sessions/SessionWatchPolicy.h"
#include "model/widgetdata/NotchProjects.h"
#include "support/MirrorFixture.h"
#include "support/TestRegistry.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/PageActivity.h"
#include "ui/sessions/MirrorButton.h"
#include "ui/sessions/SessionMirrorPane.h"
#include "ui/sessions/SessionNewChatFace.h"
#include "ui/sessions/SessionPaneButton.h"
#include "ui/sessions/SessionRow.h"
#include "ui/sessions/SessionTranscript.h"
#include "ui/widgets/SessionsRig.h"
#include "unit/chat/ChatRig.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

using namespace kelto;
using test::MirrorFixture;

namespace {

ArchiveSession paneSession(ArchiveAgent agent, const QString& id, const QString& folder, const QString& title,
                           const QDateTime& updated) {
    ArchiveSession session;
    session.agent = agent;
    session.id = id;
    session.folder = folder;
    session.title = title;
    session.updated = updated;
    return session;
}

// The pane over real stores: a mirror whose archives hold what the test
// lists, a session watch that finds no process, a chat and recent projects
// that find nothing, all on the mirror's manual clock.
struct PaneRig {
    MirrorFixture mirror;
    test::SessionsRig live;
    test::ChatRig chat;
    FakeProcessTable processes;
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    NotchProjects projects{processes, mirror.clock, mirror.pool, claudeRoot};
    std::optional<ProviderRoster> roster;
    std::optional<QString> otherFolder;
    QList<NotchChatProvider> otherFolderAsked;
    QWidget page;
    SessionMirrorPane* pane = nullptr;

    explicit PaneRig(const QList<ArchiveSession>& listed) {
        mirror.setListed(listed);
        mirror.make(listed);
        PageActivity::set(page, true);
        page.resize(460, 300);
        pane = new SessionMirrorPane(services(), &page);
        pane->resize(page.size());
        page.show();
        settle();
    }
    // The projects' scan reads the process table on the mirror's pool: it
    // must end before the table goes.
    ~PaneRig() { mirror.pool.drain(); }
    PaneRig(const PaneRig&) = delete;
    PaneRig& operator=(const PaneRig&) = delete;

    SessionMirrorPane::Services services() {
        return {*mirror.mirror,
                *live.sessions,
                *chat.chat,
                projects,
                mirror.defaults,
                live.motion.animator,
                mirror.clock,
                nullptr,
                nullptr,
                [this] { return roster; },
                {},
                [this](const NotchChatProvider& provider) {
                    otherFolderAsked << provider;
                    return otherFolder;
                },
                [](QWidget* parent) { return new QWidget(parent); }};
    }

    void settle() {
        mirror.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    QStringList rowTitles() const {
        QStringList titles;
        for (const SessionRow* row : pane->rows())
            titles << row->session().title;
        return titles;
    }

    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        settle();
    }

    QImage render() const {
        QImage image(pane->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::black);
        pane->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }
};

QList<ArchiveSession> threeSessions(const QDateTime& now) {
    return {paneSession(ArchiveAgent::Claude, QStringLiteral("11111111-0000-4000-8000-000000000001"),
                        QStringLiteral("/work/app"), QStringLiteral("Fix the login form"), now.addSecs(-30)),
            paneSession(ArchiveAgent::Codex, QStringLiteral("c2"), QStringLiteral("/work/site"),
                        QStringLiteral("Draft the release notes"), now.addSecs(-3600)),
            paneSession(ArchiveAgent::Claude, QStringLiteral("11111111-0000-4000-8000-000000000003"),
                        QStringLiteral("/work/site"), QStringLiteral("Tidy the stylesheets"), now.addDays(-2))};
}

void savePanePicture(const QImage& image, const char* name) {
    const QByteArray folder = qgetenv("KELTO_PANE_PICTURES");
    if (!folder.isEmpty())
        image.save(QString::fromUtf8(folder) + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace

class SessionMirrorPaneTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A click on a row opens that session's transcript in place of the
    // list; the transcript's back button brings the list back.
    void aRowOpensTheTranscriptAndBackReturns() {
        PaneRig rig(threeSessions(QDateTime::currentDateTimeUtc()));
        QCOMPARE(rig.pane->rows().size(), 3);
        QVERIFY(!rig.pane->transcript());
        savePanePicture(rig.render(), "h9-list");

        rig.click(rig.pane->rows()[1]);
        QVERIFY(rig.pane->transcript());
        QCOMPARE(rig.pane->transcript()->session().title, QStringLiteral("Draft the release notes"));
        QVERIFY(rig.pane->transcript()->isVisible());
        QVERIFY(!rig.pane->rows().first()->isVisible());

        rig.click(rig.pane->transcript()->backButton());
        QVERIFY(!rig.mirror.mirror->selected());
        QVERIFY(!rig.pane->transcript());
        QCOMPARE(rig.pane->rows().size(), 3);
        QVERIFY(rig.pane->rows().first()->isVisible());
    }

    // The pane's own texts stand at the notch's sizes, a point to a logical
    // pixel, as every text of the kit.
    void textsStandAtTheNotchsSizes() {
        PaneRig rig(threeSessions(QDateTime::currentDateTimeUtc()));
        rig.click(rig.pane->newChatButton());
        const auto pixels = [&rig](const QString& text) {
            for (const QLabel* label : rig.pane->findChildren<QLabel*>())
                if (label->text() == text)
                    return QFontInfo(label->font()).pixelSize();
            return 0;
        };
        QCOMPARE(pixels(L("Chats & Sitzungen")), 13);
        QCOMPARE(pixels(L("Neuer Chat")), 13);
        QCOMPARE(pixels(L("Im Projekt arbeiten")), 11);
    }

    // A transcript opened by someone else (a running session's click) shows
    // at once, also on a pane made after the selection.
    void aSelectionMadeElsewhereShows() {
        const QList<ArchiveSession> sessions = threeSessions(QDateTime::currentDateTimeUtc());
        PaneRig rig(sessions);
        rig.mirror.mirror->show(sessions[2]);
        rig.settle();
        QVERIFY(rig.pane->transcript());
        QCOMPARE(rig.pane->transcript()->session().id, sessions[2].id);

        rig.mirror.mirror->show(sessions[0]);
        rig.settle();
        QCOMPARE(rig.pane->transcript()->session().id, sessions[0].id);

        auto* second = new SessionMirrorPane(rig.services(), &rig.page);
        QVERIFY(second->transcript());
        delete second;
    }

    // The agent segments and the project chooser narrow the rows; "Alle"
    // and "Alle Projekte" lift each filter again.
    void agentAndFolderFilters() {
        PaneRig rig(threeSessions(QDateTime::currentDateTimeUtc()));
        const auto& agents = rig.pane->agentButtons();
        QVERIFY(agents[0]->isChosen());

        rig.click(agents[2]);
        QCOMPARE(rig.rowTitles(), QStringList{QStringLiteral("Draft the release notes")});
        QVERIFY(agents[2]->isChosen() && !agents[0]->isChosen());

        rig.click(agents[1]);
        QCOMPARE(rig.rowTitles(), (QStringList{QStringLiteral("Fix the login form"),
                                               QStringLiteral("Tidy the stylesheets")}));

        rig.click(rig.pane->projectButton());
        QStringList offered;
        for (const SessionPaneButton* button : rig.pane->chooserButtons())
            offered << button->text();
        // Every folder read is offered, not only those of the visible rows.
        QCOMPARE(offered, (QStringList{L("Alle Projekte"), QStringLiteral("app"), QStringLiteral("site")}));
        rig.click(rig.pane->chooserButtons()[2]);
        QCOMPARE(rig.mirror.mirror->filterFolder(), std::optional<QString>(QStringLiteral("/work/site")));
        QCOMPARE(rig.pane->projectButton()->text(), QStringLiteral("site"));
        QCOMPARE(rig.rowTitles(), QStringList{QStringLiteral("Tidy the stylesheets")});
        QVERIFY(rig.pane->chooserButtons().isEmpty());

        rig.click(agents[0]);
        QCOMPARE(rig.rowTitles(),
                 (QStringList{QStringLiteral("Draft the release notes"), QStringLiteral("Tidy the stylesheets")}));
        rig.click(rig.pane->projectButton());
        rig.click(rig.pane->chooserButtons()[0]);
        QVERIFY(!rig.mirror.mirror->filterFolder());
        QCOMPARE(rig.pane->projectButton()->text(), L("Alle Projekte"));
        QCOMPARE(rig.pane->rows().size(), 3);
    }

    // No session, or none left by the filters: the notice, "being read"
    // while a reload runs and "none" once it ended.
    void theEmptyNotice() {
        PaneRig rig({});
        QVERIFY(rig.pane->emptyNotice());
        QVERIFY(rig.pane->rows().isEmpty());
        savePanePicture(rig.render(), "h9-empty");

        rig.mirror.mirror->reload();
        QVERIFY(rig.mirror.mirror->isLoading());
        QCOMPARE(rig.pane->emptyNotice()->accessibleName(), L("Chats werden gelesen …"));
        rig.settle();
        QCOMPARE(rig.pane->emptyNotice()->accessibleName(), L("Keine lokalen Chats"));

        rig.mirror.setListed(threeSessions(QDateTime::currentDateTimeUtc()));
        rig.mirror.mirror->reload();
        rig.settle();
        QVERIFY(!rig.pane->emptyNotice());
        rig.mirror.mirror->setFilterFolder(QStringLiteral("/work/elsewhere"));
        QVERIFY(rig.pane->emptyNotice());
        QVERIFY(rig.pane->rows().isEmpty());
    }

    // While shown: one reload at once and one every 15 s of the pane's
    // clock, none after the page was left, and again when it comes back.
    void reloadsEveryFifteenSecondsWhileShown() {
        PaneRig rig(threeSessions(QDateTime::currentDateTimeUtc()));
        const int first = rig.mirror.readCount();
        QVERIFY(first >= 1);

        rig.mirror.clock.advance(14.9);
        rig.settle();
        QCOMPARE(rig.mirror.readCount(), first);
        rig.mirror.clock.advance(0.1);
        rig.settle();
        QCOMPARE(rig.mirror.readCount(), first + 1);
        for (int period = 0; period < 2; ++period) {
            rig.mirror.clock.advance(15);
            rig.settle();
        }
        QCOMPARE(rig.mirror.readCount(), first + 3);

        PageActivity::set(rig.page, false);
        rig.mirror.clock.advance(60);
        rig.settle();
        QCOMPARE(rig.mirror.readCount(), first + 3);

        PageActivity::set(rig.page, true);
        rig.settle();
        QCOMPARE(rig.mirror.readCount(), first + 4);
    }

    // The watch runs closely while the page is shown and goes back to the
    // side places' rule when it is left or the pane goes away.
    void theCloseWatchIsHandedBack() {
        PaneRig rig({});
        const SessionWatchTiming timing;
        QCOMPARE(rig.live.sessions->watchPeriodMs(), timing.closeMs);
        SessionWatchPolicy::update(rig.mirror.defaults, *rig.live.sessions);
        const int ruled = rig.live.sessions->watchPeriodMs();
        QVERIFY(ruled != timing.closeMs);
        rig.live.sessions->watch(true);

        PageActivity::set(rig.page, false);
        QCOMPARE(rig.live.sessions->watchPeriodMs(), ruled);
        PageActivity::set(rig.page, true);
        QCOMPARE(rig.live.sessions->watchPeriodMs(), timing.closeMs);

        delete rig.pane;
        rig.pane = nullptr;
        QCOMPARE(rig.live.sessions->watchPeriodMs(), ruled);
    }

    // The live toggle shows the running sessions and lifts both filters; a
    // folder chosen meanwhile brings that folder's recent sessions back,
    // "Alle Projekte" the running ones, and the toggle the list.
    void theLiveToggle() {
        PaneRig rig(threeSessions(QDateTime::currentDateTimeUtc()));
        SessionMirror& mirror = *rig.mirror.mirror;
        QCOMPARE(rig.pane->liveButton()->text(), L("Live · %d", 0));
        mirror.setFilterAgent(ArchiveAgent::Codex);
        rig.click(rig.pane->liveButton());
        QVERIFY(rig.pane->liveView() && rig.pane->liveView()->isVisible());
        QVERIFY(rig.pane->rows().isEmpty() && !rig.pane->emptyNotice());
        QVERIFY(!mirror.filterAgent());
        QCOMPARE(rig.pane->liveButton()->accessibleName(), L("Letzte Chats anzeigen"));

        rig.click(rig.pane->projectButton());
        rig.click(rig.pane->chooserButtons()[1]);
        QVERIFY(!rig.pane->liveView());
        QCOMPARE(rig.rowTitles(), QStringList{QStringLiteral("Fix the login form")});
        rig.click(rig.pane->projectButton());
        rig.click(rig.pane->chooserButtons()[0]);
        QVERIFY(rig.pane->liveView());

        rig.click(rig.pane->liveButton());
        QVERIFY(!rig.pane->liveView());
        QCOMPARE(rig.pane->rows().size(), 3);
    }

    // Another account signed in while shown: back to the whole list, the
    // transcript closed. Left alone while the page is hidden.
    void anAccountChangeResetsTheView() {
        const QList<ArchiveSession> sessions = threeSessions(QDateTime::currentDateTimeUtc());
        PaneRig rig(sessions);
        SessionMirror& mirror = *rig.mirror.mirror;
        mirror.setFilterAgent(ArchiveAgent::Codex);
        mirror.setFilterFolder(QStringLiteral("/work/site"));
        mirror.show(sessions[1]);
        rig.settle();

        PageActivity::set(rig.page, false);
        rig.mirror.setFingerprint(ArchiveAgent::Claude, QStringLiteral("first"));
        rig.settle();
        QVERIFY(mirror.filterAgent() && mirror.selected());

        PageActivity::set(rig.page, true);
        rig.mirror.setFingerprint(ArchiveAgent::Claude, QStringLiteral("first"));
        rig.settle();
        QVERIFY(mirror.filterAgent() && mirror.selected());
        rig.mirror.setFingerprint(ArchiveAgent::Claude, QStringLiteral("second"));
        rig.settle();
        QVERIFY(!mirror.filterAgent() && !mirror.filterFolder() && !mirror.selected());
        QVERIFY(!rig.pane->transcript());
    }

    // "Aktueller Chat" shows only while the chat has something to return
    // to, and turns the card back to the chat.
    void currentChatReturnsToTheChat() {
        PaneRig rig({});
        QVERIFY(rig.pane->currentChatButton()->isHidden());
        rig.chat.send(QStringLiteral("hello"));
        rig.settle();
        QVERIFY(!rig.pane->currentChatButton()->isHidden());
        rig.click(rig.pane->currentChatButton());
        QVERIFY(!rig.mirror.mirror->isOpen());
    }

    // The new-chat face offers the connected providers, starting at the
    // chat's own; a plain conversation starts at once and turns the card to
    // the chat; the back button returns to the list.
    void aNewPlainChatTurnsToTheChat() {
        PaneRig rig({});
        rig.roster = ProviderRoster::defaultRoster();
        rig.roster->set(ProviderKind::claude(), true);
        rig.roster->set(ProviderKind::codex(), true);
        rig.click(rig.pane->newChatButton());
        SessionNewChatFace* face = rig.pane->newChatFace();
        QVERIFY(face && face->isVisible());
        QVERIFY(rig.pane->rows().isEmpty() && !rig.pane->emptyNotice()->isVisible());
        QCOMPARE(face->providers(), (QList<NotchChatProvider>{{QStringLiteral("claude")}, {QStringLiteral("codex")}}));
        QCOMPARE(face->provider(), rig.chat.chat->provider());
        savePanePicture(rig.render(), "h9-newchat");

        rig.click(face->backButton());
        QVERIFY(!rig.pane->newChatFace());
        QVERIFY(rig.pane->emptyNotice()->isVisible());

        rig.click(rig.pane->newChatButton());
        rig.pane->newChatFace()->chooseProvider({QStringLiteral("codex")});
        rig.settle();
        rig.click(rig.pane->newChatFace()->choices().first());
        QVERIFY(!rig.mirror.mirror->isOpen());
        QCOMPARE(rig.chat.chat->provider(), NotchChatProvider{QStringLiteral("codex")});
        QVERIFY(!rig.pane->newChatFace());
    }

    // Folders are offered only for the agents that work in them: the
    // sessions' folders, then the recent projects, each existing absolute
    // folder once. A refused start stays on the face with the reason; a
    // cancelled folder dialog does nothing.
    void folderChoicesAndARefusal() {
        MirrorFixture folders;
        const QString app = folders.folder(QStringLiteral("app"));
        const QString site = folders.folder(QStringLiteral("site"));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        PaneRig rig({paneSession(ArchiveAgent::Claude, QStringLiteral("a"), app, QStringLiteral("A"), now),
                     paneSession(ArchiveAgent::Codex, QStringLiteral("b"), QStringLiteral("/gone/away"),
                                 QStringLiteral("B"), now),
                     paneSession(ArchiveAgent::Claude, QStringLiteral("c"), QStringLiteral("relative/path"),
                                 QStringLiteral("C"), now),
                     paneSession(ArchiveAgent::Codex, QStringLiteral("d"), site, QStringLiteral("D"), now),
                     paneSession(ArchiveAgent::Codex, QStringLiteral("e"), app, QStringLiteral("E"), now)});
        QCOMPARE(rig.pane->projectFolders(), (QStringList{app, site}));

        rig.roster = ProviderRoster::defaultRoster();
        rig.roster->set(ProviderKind::claude(), true);
        rig.click(rig.pane->newChatButton());
        SessionNewChatFace* face = rig.pane->newChatFace();
        QStringList offered;
        for (const SessionPaneButton* choice : face->choices())
            offered << choice->text();
        QCOMPARE(offered, (QStringList{L("Ohne Projekt · nur Gespräch"), QStringLiteral("app"), QStringLiteral("site"),
                                       L("Anderer Projektordner …")}));
        savePanePicture(rig.render(), "h9-folders");
        face->chooseProvider({QStringLiteral("someone-else")});
        QCOMPARE(face->choices().size(), 1);
        face->chooseProvider({QStringLiteral("claude")});
        rig.settle();

        rig.click(face->choices().last());  // the dialog is cancelled
        QCOMPARE(rig.otherFolderAsked, QList<NotchChatProvider>{{QStringLiteral("claude")}});
        QVERIFY(rig.pane->newChatFace() && !face->problem());

        rig.otherFolder = QStringLiteral("/gone/away");
        rig.click(face->choices().last());
        QCOMPARE(face->problem(), L("Der Projektordner fehlt oder der Chat arbeitet noch. Bitte zuerst prüfen."));
        QVERIFY(rig.mirror.mirror->isOpen());

        rig.click(face->choices()[2]);
        QVERIFY(!rig.mirror.mirror->isOpen());
        QCOMPARE(rig.chat.chat->provider(), NotchChatProvider{QStringLiteral("claude")});
        rig.mirror.mirror->setOpen(true);
        rig.click(rig.pane->newChatButton());
        QVERIFY(!rig.pane->newChatFace()->problem());
    }

    void theTranscriptFace() {
        PaneRig rig({});
        const ArchiveSession session =
            rig.mirror.claudeSession(QStringLiteral("22222222-0000-4000-8000-000000000002"),
                                     rig.mirror.folder(QStringLiteral("app")),
                                     {QStringLiteral("Why does the build fail?"),
                                      QStringLiteral("The test target links the old library.")},
                                     600);
        rig.mirror.mirror->show(session);
        rig.settle();
        QVERIFY(rig.pane->transcript());
        savePanePicture(rig.render(), "h9-transcript");
    }
};

KELTO_TEST(SessionMirrorPaneTest)
#include "SessionMirrorPaneTest.moc"
