/*
 * Kills a writing process after a growing number of writes and checks that the page store still
 * holds one whole arrangement. Each round forks a child that commits edits and flushes them
 * without end, sending a byte down a pipe after each write. The parent counts the bytes, kills and
 * reaps the child, then opens the same file afresh and looks its page up among the descriptions
 * prepared beforehand.
 */
#include "core/Defaults.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "support/ChildProcesses.h"
#include "support/DescribedPages.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"
#include "support/VariableGuard.h"

#include <QSet>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace kelto;

namespace {

using enum NotchWidget;

// The arrangements the writer cycles through, one committed edit each.
const QList<QList<NotchWidget>> arrangements = {
    {Timer, Music}, {Timer}, {Weather, Calendar, Battery}, {Shelf}, {Notes, System, HighAlert},
};

// Commits the arrangements in turn for ever, writing each at once, and
// tells the parent after every write.
[[noreturn]] void writeForEver(const QString& path, int progress) {
    Defaults defaults(path, test::plainCommandLine);
    const WidgetOffers offers;
    PageEditing editing(offers);
    NotchPages pages(defaults, editing, offers);
    editing.attach(pages, defaults);
    for (qsizetype turn = 0;; ++turn) {
        editing.begin(pages.pages().first(), false);
        // Toggling what the draft already holds takes it out, so the toggles after it leave just
        // this turn's arrangement. Turn 6, for example, picks 6 % 5 = 1, the lone Timer.
        for (const NotchWidget widget : editing.draft())
            editing.toggle(widget);
        for (const NotchWidget widget : arrangements[turn % arrangements.size()])
            editing.toggle(widget);
        editing.commit();
        defaults.flush();
        const char wrote = 'w';
        if (::write(progress, &wrote, 1) != 1)
            ::_exit(1);
    }
}

}  // namespace

// What the user arranged survives the program being killed at any moment
// while it writes: the stored pages are always one whole committed state.
class PageStoreKillTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedWhileWriting() {
        test::VariableGuard noOverride("KELTO_PAGES", std::nullopt);
        test::TestHome home;
        const QString path = home.path("defaults.json");
        const WidgetOffers offers;
        QSet<QString> committed;
        for (const QList<NotchWidget>& widgets : arrangements) {
            const PageGrid::Arrangement filled = PageGrid::filling(offers, widgets).value();
            const PageGrid::Sizes sizes = NotchPage::trimmed(offers, filled.sizes, widgets);
            NotchPage page(QStringLiteral("p"), widgets, sizes, filled.layout, offers);
            // The part up to the first colon is cut off here and from the stored page alike, so
            // the comparison does not depend on it.
            committed.insert(test::describe(QList<NotchPage>{page}).section(u':', 1));
        }
        const pid_t parent = ::getpid();
        for (int round = 1; round <= 12; ++round) {
            int progress[2];
            QVERIFY(::pipe(progress) == 0);
            const pid_t child = ::fork();
            if (child == 0) {
                test::bindForkedChildToParent(parent);
                ::close(progress[0]);
                writeForEver(path, progress[1]);
            }
            ::close(progress[1]);
            // Each round lets the writer get a little further before the kill.
            char wrote[64];
            // Round 1 waits for 3 writes, round 12 for 36. A read may bring fewer bytes than asked
            // for, hence the count of what is still due.
            for (int read = 0; read < round * 3;) {
                const ssize_t got = ::read(progress[0], wrote, std::min<size_t>(sizeof wrote, round * 3 - read));
                // The parent has closed its own write end, so a child that died gives end of file,
                // got == 0, instead of a read that blocks for ever.
                QVERIFY2(got > 0, "the writer stopped");
                read += int(got);
            }
            ::kill(child, SIGKILL);
            ::waitpid(child, nullptr, 0);
            ::close(progress[0]);

            // The child is reaped by now, so nothing writes to the file while it is read. The next
            // round's child starts from what this one left.
            Defaults defaults(path, test::plainCommandLine);
            PageEditing editing(offers);
            NotchPages pages(defaults, editing, offers);
            QCOMPARE(pages.pages().size(), 1);
            const QString stored = test::describe(pages.pages()).section(u':', 1);
            QVERIFY2(committed.contains(stored), qPrintable(stored));
        }
    }
};

KELTO_TEST(PageStoreKillTest)
#include "PageStoreKillTest.moc"
