/*
 * Puts SessionMirror into situations set up by MirrorFixture, which supplies the listing, the
 * account fingerprints, the stored settings and the queued work. Calls such as reload and show
 * change the visible state at once, while what they read arrives when the test calls settle;
 * checks before and after that call therefore look at different stages. The account fingerprint
 * runs through most of it: it decides which sessions are listed, whether a loaded transcript is
 * still wanted and under which key a draft is found.
 */
#include "model/sessions/SessionMirror.h"
#include "core/settings/RawDefaults.h"
#include "support/MirrorFixture.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using kelto::test::MirrorFixture;

namespace {

// Dates are counted back from this fixed moment, so expected ages do not depend on when the test
// runs.
const QDateTime base = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);

// The file path is made up and nothing is written there, so these sessions suit tests of the list
// but not of transcripts.
ArchiveSession listedSession(ArchiveAgent agent, const QString& id, qint64 ageSeconds, const QString& folder = "/w/a") {
    return {agent, id, "/f/" + id, folder, "Title " + id, base.addSecs(-ageSeconds), false};
}

// Writes a session as its qualified id and its distance from base in seconds: id "s", updated 10 s
// before base, becomes "claude:s@-10".
QStringList ids(const QList<ArchiveSession>& sessions) {
    QStringList result;
    for (const ArchiveSession& session : sessions)
        result << session.workspaceId() + u'@' + QString::number(base.secsTo(session.updated));
    return result;
}


}  // namespace

// The mirror's list, filters, transcripts and drafts.
class SessionMirrorTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newestFirstWithoutDuplicates_data() {
        QTest::addColumn<QList<ArchiveSession>>("read");
        QTest::addColumn<QStringList>("listed");
        const ArchiveSession older = listedSession(ArchiveAgent::Claude, "s", 60);
        const ArchiveSession newer = listedSession(ArchiveAgent::Claude, "s", 10);
        // Same id and same date, so only the title can show which of the two readings was kept.
        ArchiveSession sameDateOther = newer;
        sameDateOther.title = "second reading";
        QTest::newRow("the later entry of a session stays")
            << QList<ArchiveSession>{older, newer} << QStringList{"claude:s@-10"};
        QTest::newRow("equal dates: the first read stays")
            << QList<ArchiveSession>{newer, sameDateOther} << QStringList{"claude:s@-10"};
        // The qualified id starts with the agent, so "claude:z" precedes "codex:a" although "a" is
        // smaller than "z". Codex is read first here, which shows that ties do not keep the order
        // of reading.
        QTest::newRow("equal dates of two sessions: smaller qualified id first")
            << QList<ArchiveSession>{listedSession(ArchiveAgent::Codex, "a", 5),
                                     listedSession(ArchiveAgent::Claude, "z", 5),
                                     listedSession(ArchiveAgent::Claude, "b", 1)}
            << QStringList{"claude:b@-1", "claude:z@-5", "codex:a@-5"};
    }

    void newestFirstWithoutDuplicates() {
        QFETCH(QList<ArchiveSession>, read);
        QFETCH(QStringList, listed);
        const QList<ArchiveSession> result = SessionMirror::newest(read);
        QCOMPARE(ids(result), listed);
        // Applies to the row with equal dates alone, where the ids look the same whichever entry
        // stays.
        if (read.size() == 2 && read.at(0).id == read.at(1).id && read.at(0).updated == read.at(1).updated)
            QCOMPARE(result.constFirst().title, read.constFirst().title);
    }

    // A session the task tracker tied to an account is listed only under
    // that account; sessions never tied are listed whatever the account. One
    // seen while no account was known ("?") goes with the account the agent
    // has now, as the tracker adopts it, unless that account could not be
    // identified.
    void otherAccountsSessionsAreHidden_data() {
        QTest::addColumn<QString>("current");  // empty: no fingerprint stored
        QTest::addColumn<QStringList>("listed");
        // "theirs" belongs to B and is missing. "codex:other" is tied to A and appears in every
        // row, because Codex keeps account A throughout and each agent's sessions are judged by
        // its own account.
        QTest::newRow("account A") << "A"
                                   << QStringList{"claude:free", "claude:mine", "claude:unknown", "codex:other"};
        QTest::newRow("account B") << "B"
                                   << QStringList{"claude:free", "claude:theirs", "claude:unknown", "codex:other"};
        // Without a fingerprint neither A nor B matches, so both tied Claude sessions vanish,
        // while the one marked "?" stays.
        QTest::newRow("no account: only \"?\" and untied")
            << "" << QStringList{"claude:free", "claude:unknown", "codex:other"};
        // Here "unknown" is the fingerprint of an account that could not be identified. It has
        // nothing to do with the session whose id is "unknown", which is tied to "?" and is hidden
        // in this row.
        QTest::newRow("an account not identified: only untied")
            << "unknown" << QStringList{"claude:free", "codex:other"};
    }

    void otherAccountsSessionsAreHidden() {
        QFETCH(QString, current);
        QFETCH(QStringList, listed);
        MirrorFixture f;
        // Keys are qualified session ids, values the fingerprint the session is tied to.
        // "claude:free" has no entry and so counts as never tied.
        RawDefaults(f.defaults).set("agentTaskScopes", QVariantMap{{"claude:mine", "A"},
                                                      {"claude:theirs", "B"},
                                                      {"claude:unknown", "?"},
                                                      {"codex:other", "A"}});
        f.setFingerprint(ArchiveAgent::Claude, current.isEmpty() ? std::nullopt : std::optional<QString>(current));
        f.setFingerprint(ArchiveAgent::Codex, "A");
        // The ages 1 to 5 fix the order of the list, so the rows can name the sessions in exactly
        // the order they are shown.
        f.setListed({listedSession(ArchiveAgent::Claude, "free", 1), listedSession(ArchiveAgent::Claude, "mine", 2),
                     listedSession(ArchiveAgent::Claude, "theirs", 3),
                     listedSession(ArchiveAgent::Claude, "unknown", 4),
                     listedSession(ArchiveAgent::Codex, "other", 5)});
        SessionMirror& mirror = f.make();
        mirror.reload();
        f.settle();
        QStringList shown;
        for (const ArchiveSession& session : mirror.sessions())
            shown << session.workspaceId();
        QCOMPARE(shown, listed);
    }

    // The account check runs before the listing is filtered, so an account
    // it finds changed hides the previous account's sessions at once.
    void theListingFollowsTheAccountTheCheckFinds() {
        MirrorFixture f;
        RawDefaults(f.defaults).set("agentTaskScopes", QVariantMap{{"claude:mine", "A"}});
        f.setFingerprint(ArchiveAgent::Claude, "A");
        f.setListed({listedSession(ArchiveAgent::Claude, "mine", 1)});
        // The hook runs while the account check is under way and switches Claude from A to B.
        // Filtering with a fingerprint taken before the check would still let "mine" through.
        f.duringVerify = [&f](ArchiveAgent agent) {
            if (agent == ArchiveAgent::Claude)
                f.setFingerprint(ArchiveAgent::Claude, "B");
        };
        // The mirror starts with "mine" already in its list, so an empty list at the end proves
        // that the reload took it out.
        SessionMirror& mirror = f.make({listedSession(ArchiveAgent::Claude, "mine", 1)});
        mirror.reload();
        f.settle();
        // One reload checks both agents once, Claude first.
        QCOMPARE(f.verified, (QList<ArchiveAgent>{ArchiveAgent::Claude, ArchiveAgent::Codex}));
        QVERIFY(mirror.sessions().isEmpty());
    }

    // On a first launch the task tracker may see the newest session before
    // the account check bound the agent's account; the first listing, whose
    // check binds it, lists that session.
    void theFirstListingHoldsASessionSeenBeforeTheAccount() {
        MirrorFixture f;
        // The session is marked "?" and no fingerprint is stored yet. The hook below stores A
        // during the check, so by the time of filtering there is an account the session can go
        // with.
        RawDefaults(f.defaults).set("agentTaskScopes", QVariantMap{{"claude:newest", "?"}});
        f.setListed({listedSession(ArchiveAgent::Claude, "newest", 1), listedSession(ArchiveAgent::Claude, "older", 60)});
        f.duringVerify = [&f](ArchiveAgent agent) {
            if (agent == ArchiveAgent::Claude)
                f.setFingerprint(ArchiveAgent::Claude, "A");
        };
        SessionMirror& mirror = f.make();
        mirror.reload();
        f.settle();
        // "older" has no entry in the map and is listed as never tied; "newest" must join it in
        // the same reload, without a second one.
        QCOMPARE(ids(mirror.sessions()), (QStringList{"claude:newest@-1", "claude:older@-60"}));
    }

    void aScopeMapOfAnotherFormCountsAsEmpty() {
        MirrorFixture f;
        // One value that is not a string spoils the whole map. If the valid entry still counted,
        // "mine" would be tied to B and hidden under account A.
        RawDefaults(f.defaults).set("agentTaskScopes", QVariantMap{{"claude:mine", "B"}, {"claude:odd", 3}});
        f.setFingerprint(ArchiveAgent::Claude, "A");
        f.setListed({listedSession(ArchiveAgent::Claude, "mine", 1)});
        SessionMirror& mirror = f.make();
        mirror.reload();
        f.settle();
        QCOMPARE(mirror.sessions().size(), 1);
    }

    void aReloadDuringAReloadIsDropped() {
        MirrorFixture f;
        f.setListed({listedSession(ArchiveAgent::Claude, "a", 1)});
        SessionMirror& mirror = f.make();
        QSignalSpy published(&mirror, &SessionMirror::sessionsChanged);
        mirror.reload();
        // Loading is reported as soon as reload returns, before anything has been read.
        QVERIFY(mirror.isLoading());
        // This call is neither queued nor merged into a later one: after settle there is one read
        // and one publication for the two calls.
        mirror.reload();
        f.settle();
        QCOMPARE(f.readCount(), 1);
        QCOMPARE(published.size(), 1);
        QVERIFY(!mirror.isLoading());
        // Once the first reload is through, the next one is accepted again, so the loading mark
        // must be cleared at its end.
        mirror.reload();
        f.settle();
        QCOMPARE(f.readCount(), 2);
    }

    void filtersAndProjects() {
        MirrorFixture f;
        SessionMirror& mirror = f.make({listedSession(ArchiveAgent::Codex, "c1", 1, "/w/b"),
                                        listedSession(ArchiveAgent::Claude, "a1", 2, "/w/a"),
                                        listedSession(ArchiveAgent::Claude, "b1", 3, "/w/b"),
                                        listedSession(ArchiveAgent::Claude, "a2", 4, "/w/a/")});
        // Projects come in the order in which their newest session appears. Folders are compared
        // as written, so "/w/a" and "/w/a/" are two projects.
        QCOMPARE(mirror.projects(), (QStringList{"/w/b", "/w/a", "/w/a/"}));
        mirror.setFilterFolder("/w/a");
        // The filter is just as literal: "a2" lies in "/w/a/" and does not show.
        QCOMPARE(ids(mirror.visible()), (QStringList{"claude:a1@-2"}));
        mirror.setFilterFolder(std::nullopt);
        mirror.setFilterAgent(ArchiveAgent::Codex);
        QCOMPARE(ids(mirror.visible()), (QStringList{"codex:c1@-1"}));
        // Projects include the folders the filters hide.
        QCOMPARE(mirror.projects().size(), 3);

        // Choosing another agent sets the filter; choosing the same one does not.
        mirror.setFilterAgent(std::nullopt);
        // The mirror already stands at Claude, so this is no change and the filter stays empty.
        // Codex below is a change and becomes the filter.
        mirror.setAgent(ArchiveAgent::Claude);
        QCOMPARE(mirror.filterAgent(), std::nullopt);
        mirror.setAgent(ArchiveAgent::Codex);
        QCOMPARE(mirror.filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Codex));
    }

    // A transcript is published only while its session is still the open one
    // under the same account.
    void aLateTranscriptIsDropped_data() {
        QTest::addColumn<bool>("otherSession");
        QTest::addColumn<bool>("accountChanges");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("still open") << false << false << QStringList{"a asks", "a answers"};
        QTest::newRow("another session opened") << true << false << QStringList{"b asks"};
        // Nothing is shown here, although the same session is still selected: text read under the
        // former account must not appear under the new one.
        QTest::newRow("the account changed") << false << true << QStringList();
    }

    void aLateTranscriptIsDropped() {
        QFETCH(bool, otherSession);
        QFETCH(bool, accountChanges);
        QFETCH(QStringList, shown);
        MirrorFixture f;
        const QString folder = f.folder("app");
        const ArchiveSession a = f.claudeSession("11111111-1111-4111-8111-111111111111", folder,
                                                 {"a asks", "a answers"}, 300);
        const ArchiveSession b = f.claudeSession("22222222-2222-4222-8222-222222222222", folder, {"b asks"}, 300);
        SessionMirror& mirror = f.make();
        // Opens the mirror and selects the session at once; its messages are still to be read. The
        // two changes below therefore fall between the request and its result.
        mirror.show(a);
        QVERIFY(mirror.isOpen());
        QCOMPARE(mirror.selected(), std::optional<ArchiveSession>(a));
        if (otherSession)
            mirror.show(b);
        if (accountChanges)
            f.setFingerprint(ArchiveAgent::Claude, "B");
        // Delivers the transcripts asked for so far. With both a and b requested, the result for a
        // must not replace or join that of b.
        f.settle();
        QCOMPARE(test::messageTexts(mirror.messages()), shown);
    }

    void movingBetweenListAndTranscript() {
        MirrorFixture f;
        const ArchiveSession a = listedSession(ArchiveAgent::Claude, "a", 1, "/w/a");
        SessionMirror& mirror = f.make({a});
        mirror.setOpen(false);
        mirror.show(a);
        mirror.setFilterAgent(ArchiveAgent::Codex);
        // With true the selected session is kept, in contrast to leave(false) further down.
        mirror.leave(true);
        QCOMPARE(mirror.selected(), std::optional<ArchiveSession>(a));

        // Going back drops the selection but not the filter, and starts a reload, which is why
        // loading is reported before settle.
        mirror.back();
        QVERIFY(!mirror.selected());
        QCOMPARE(mirror.filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Codex));
        QVERIFY(mirror.isLoading());
        f.settle();

        mirror.show(a);
        mirror.setOpen(false);
        // With false the selection is dropped and a closed mirror is open again, so the next visit
        // begins at the list.
        mirror.leave(false);
        QVERIFY(!mirror.selected());
        QVERIFY(mirror.isOpen());

        mirror.show(a);
        // Replaces both filters: the missing agent clears the Codex filter set earlier instead of
        // leaving it in place.
        mirror.browse("/w/b", std::nullopt);
        QVERIFY(!mirror.selected());
        QCOMPARE(mirror.filterFolder(), std::optional<QString>("/w/b"));
        QCOMPARE(mirror.filterAgent(), std::nullopt);
        QVERIFY(mirror.isLoading());
        f.settle();
    }

    void openingAProjectBringsTheChatForward_data() {
        QTest::addColumn<QList<NotchPage>>("pages");
        QTest::addColumn<int>("jump");  // 0: the settings open instead
        // Pages are counted from 1, so the chat on the page at index 2 gives 3. It is the second
        // widget there, so looking at the first widget of a page would not find it.
        QTest::newRow("third page") << QList<NotchPage>{NotchPage("a", {NotchWidget::Timer}), NotchPage("b", {}),
                                                        NotchPage("c", {NotchWidget::Notes, NotchWidget::Chat})}
                                    << 3;
        QTest::newRow("no page holds the chat") << QList<NotchPage>{NotchPage("a", {NotchWidget::Timer})} << 0;
    }

    void openingAProjectBringsTheChatForward() {
        QFETCH(QList<NotchPage>, pages);
        QFETCH(int, jump);
        MirrorFixture f;
        SessionMirror& mirror = f.make();
        QList<int> jumps;
        QList<SettingsPage> settings;
        int pins = 0;
        // The four callbacks supply the pages, pin, jump to a page and open the settings. They
        // write into the locals above, so the test can count what the mirror asked for.
        mirror.setPresenter({[pages] { return pages; }, [&pins] { ++pins; }, [&jumps](int page) { jumps << page; },
                             [&settings](SettingsPage page) { settings << page; }});
        mirror.setOpen(false);
        // The folder, the agent and the open state are set in both rows; only the way the user is
        // led there depends on the pages.
        mirror.openProject("/w/a", ArchiveAgent::Codex);
        QVERIFY(mirror.isOpen());
        QCOMPARE(mirror.filterFolder(), std::optional<QString>("/w/a"));
        QCOMPARE(mirror.filterAgent(), std::optional<ArchiveAgent>(ArchiveAgent::Codex));
        // With a chat page there is one jump and one pin and no settings. Without one it is the
        // reverse: the settings open at Sections, and nothing is pinned.
        QCOMPARE(jumps, jump ? QList<int>{jump} : QList<int>());
        QCOMPARE(pins, jump ? 1 : 0);
        QCOMPARE(settings, jump ? QList<SettingsPage>() : QList<SettingsPage>{SettingsPage::Sections});
        f.settle();
    }

    // Each account keeps its own draft of a session, and leaving the card
    // keeps them all.
    void draftsAreKeptPerAccount() {
        MirrorFixture f;
        const ArchiveSession a = listedSession(ArchiveAgent::Codex, "a", 1);
        SessionMirror& mirror = f.make({a});
        // The key consists of agent, session id and fingerprint, with "?" in place of a missing
        // account.
        QCOMPARE(mirror.draftKey(a), "codex:a:?");
        mirror.setDraft(a, "without an account");
        f.setFingerprint(ArchiveAgent::Codex, "A");
        QCOMPARE(mirror.draftKey(a), "codex:a:A");
        // Text written before an account was known is not carried over to the account that appears
        // later.
        QCOMPARE(mirror.draft(a), QString());
        mirror.setDraft(a, "under A");
        f.setFingerprint(ArchiveAgent::Codex, "B");
        QCOMPARE(mirror.draft(a), QString());
        // Leaves while B is current, so the draft kept for A has to survive although it belongs to
        // another account.
        mirror.leave(false);
        f.setFingerprint(ArchiveAgent::Codex, "A");
        QCOMPARE(mirror.draft(a), "under A");
        f.setFingerprint(ArchiveAgent::Codex, std::nullopt);
        QCOMPARE(mirror.draft(a), "without an account");
        // An empty text removes the entry instead of storing an empty one. The account is missing
        // at this point, so "codex:a:?" goes and the draft under A remains. Reading under B has
        // not created an entry.
        mirror.setDraft(a, QString());
        QCOMPARE(mirror.drafts().keys(), QStringList{"codex:a:A"});
    }
};

KELTO_TEST(SessionMirrorTest)
#include "SessionMirrorTest.moc"
