/*
 * Drives a NotchDropView with hand-built Qt drag events and checks which callbacks it calls, in
 * what order, and what the events say afterwards. RecordingView turns each recorded callback into
 * a short string, so a test compares a whole sequence at once. The tests send a drag enter first,
 * then a move, a drop or a leave, because the view keeps a session between events that
 * incomingSession() exposes. No window system is involved: sendEvent delivers each event
 * synchronously, so results can be read on the next line.
 */
#include "support/TestRegistry.h"

#include "ui/panel/NotchDropView.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QTest>

using namespace kelto;

namespace {
// Two entries, which is where the 2 in "track 2" and "perform 2" comes from.
const QList<QUrl> kFiles{QUrl::fromLocalFile(QStringLiteral("/tmp/a.txt")),
                         QUrl::fromLocalFile(QStringLiteral("/tmp/b.png"))};

// A drop view that records what its callbacks were told.
struct RecordingView {
    // The callbacks set below capture `this`, so a RecordingView has to stay where it was
    // constructed.
    NotchDropView view;
    QStringList calls;
    bool takes = true;
    bool keeps = true;

    RecordingView() {
        // Large enough to contain every point the tests use, the furthest being (20, 10).
        view.resize(300, 200);
        view.keeps = [this] { return keeps; };
        view.tracking = [this](const QList<QUrl>& files, QPointF) {
            calls << QStringLiteral("track %1").arg(files.size());
        };
        view.entered = [this](const QList<QUrl>&) { calls << QStringLiteral("enter"); };
        view.moved = [this](std::optional<QPointF> p) {
            calls << (p ? QStringLiteral("move") : QStringLiteral("move none"));
        };
        view.exited = [this] { calls << QStringLiteral("exit"); };
        view.perform = [this](const QList<QUrl>& files, QPointF) {
            calls << QStringLiteral("perform %1").arg(files.size());
            // Read when the drop happens, so a test may change `takes` after construction.
            return takes;
        };
    }
};

// The caller owns the result. The events keep only the raw pointer, so the tests declare the
// owning unique_ptr before the event, and it is destroyed after it.
QMimeData* mime(const QList<QUrl>& urls, const QString& text = {}) {
    auto* data = new QMimeData;
    // An empty list sets nothing, so the data then offers no URL format at all.
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (!text.isEmpty())
        data->setText(text);
    return data;
}
}  // namespace

class NotchDropViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filesAreFollowedAndAnnouncedOnce() {
        RecordingView r;
        std::unique_ptr<QMimeData> data(mime(kFiles));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &enter);
        QVERIFY(enter.isAccepted());
        QVERIFY(r.view.incomingSession());
        QDragMoveEvent move(QPoint(20, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &move);
        // The enter yields "track 2", "enter" and "move"; the later move adds only "track 2" and
        // "move", with no second "enter".
        QCOMPARE(r.calls, (QStringList{"track 2", "enter", "move", "track 2", "move"}));
    }

    void aDragWithoutLocalFilesIsNotTaken() {
        RecordingView r;
        // Both a web URL and plain text are present, so having URLs is not enough: they must be
        // local files.
        std::unique_ptr<QMimeData> data(mime({QUrl(QStringLiteral("https://example.org/x"))}, QStringLiteral("hi")));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &enter);
        QVERIFY(!enter.isAccepted());
        QVERIFY(!r.view.incomingSession());
        // A refused drag still clears the position and reports an exit, though "enter" was never
        // recorded.
        QCOMPARE(r.calls, (QStringList{"move none", "exit"}));
    }

    void aDropReportsWhetherTheFilesWereTaken_data() {
        QTest::addColumn<bool>("takes");
        QTest::newRow("taken") << true;
        QTest::newRow("refused") << false;
    }

    void aDropReportsWhetherTheFilesWereTaken() {
        QFETCH(bool, takes);
        RecordingView r;
        r.takes = takes;
        std::unique_ptr<QMimeData> data(mime(kFiles));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &enter);
        QDropEvent drop(QPointF(12, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        // Starts the event as not accepted, so a true result below must come from its delivery.
        drop.setAccepted(false);
        QCoreApplication::sendEvent(&r.view, &drop);
        QCOMPARE(drop.isAccepted(), takes);
        QVERIFY(!r.view.incomingSession());
        QVERIFY(r.calls.contains(QStringLiteral("perform 2")));
        // The exit comes after the perform, whether the files were taken or refused.
        QCOMPARE(r.calls.last(), QStringLiteral("exit"));
    }

    // The drag is followed whatever it offers; the source hears of a taken
    // drop only for a copy that is kept, and a drop that would be a move is
    // not handed on at all.
    void onlyACopyThatIsKeptIsTaken_data() {
        QTest::addColumn<Qt::DropActions>("offered");
        QTest::addColumn<bool>("keeps");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("handedOn");
        // QTest checks that a streamed value has the column's exact type, so a single action is
        // wrapped in Qt::DropActions; the `|` in the next row already yields that type.
        QTest::newRow("copy, kept") << Qt::DropActions(Qt::CopyAction) << true << true << true;
        QTest::newRow("copy or move, kept") << (Qt::CopyAction | Qt::MoveAction) << true << true << true;
        QTest::newRow("copy, not kept") << Qt::DropActions(Qt::CopyAction) << false << false << true;
        QTest::newRow("move only, kept") << Qt::DropActions(Qt::MoveAction) << true << false << false;
    }
    void onlyACopyThatIsKeptIsTaken() {
        QFETCH(Qt::DropActions, offered);
        QFETCH(bool, keeps);
        QFETCH(bool, taken);
        QFETCH(bool, handedOn);
        RecordingView r;
        r.keeps = keeps;
        // The perform callback gives the same answer as `keeps`. In "copy, not kept" the files are
        // handed on, refused, and the drop stays unaccepted.
        r.takes = keeps;
        std::unique_ptr<QMimeData> data(mime(kFiles));
        QDragEnterEvent enter(QPoint(10, 10), offered, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &enter);
        QDragMoveEvent move(QPoint(20, 10), offered, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &move);
        // Holds in every row, including "move only, kept", whose events are not accepted.
        QVERIFY(r.view.incomingSession());
        QCOMPARE(move.isAccepted(), taken);
        QCOMPARE(move.dropAction(), taken ? Qt::CopyAction : Qt::IgnoreAction);
        QDropEvent drop(QPointF(20, 10), offered, data.get(), Qt::LeftButton, Qt::NoModifier);
        drop.setAccepted(false);
        QCoreApplication::sendEvent(&r.view, &drop);
        QCOMPARE(drop.isAccepted(), taken);
        if (taken)
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QCOMPARE(r.calls.contains(QStringLiteral("perform 2")), handedOn);
    }

    void leavingResetsTheDrag() {
        RecordingView r;
        std::unique_ptr<QMimeData> data(mime(kFiles));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&r.view, &enter);
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(&r.view, &leave);
        QVERIFY(!r.view.incomingSession());
        // A new drag is announced again.
        r.calls.clear();
        // The calls were cleared first, since the "enter" of the first drag would otherwise
        // satisfy the check.
        QCoreApplication::sendEvent(&r.view, &enter);
        QVERIFY(r.calls.contains(QStringLiteral("enter")));
    }
};

KELTO_TEST(NotchDropViewTest)
#include "NotchDropViewTest.moc"
