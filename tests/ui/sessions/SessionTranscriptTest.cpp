#include "core/Localization.h"
#include "model/panel/NotchChrome.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "model/shell/HapticFeedback.h"
#include "support/ManualMotion.h"
#include "support/MirrorFixture.h"
#include "support/TestRegistry.h"
#include "ui/kit/PressableButton.h"
#include "ui/sessions/MessageView.h"
#include "ui/sessions/MirrorButton.h"
#include "ui/kit/ComposeBox.h"
#include "ui/sessions/SessionTranscript.h"
#include "ui/sessions/SessionWorkingRow.h"
#include "ui/sessions/TranscriptList.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace kelto;
using test::MirrorFixture;

namespace {

const QString transcriptFirstId = QStringLiteral("11111111-2222-4333-8444-555555555555");
const QString transcriptSecondId = QStringLiteral("66666666-7777-4888-8999-aaaaaaaaaaaa");

QStringList transcriptTexts(const TranscriptList& list) {
    QStringList texts;
    for (const MessageView* row : list.liveRows())
        texts << row->message().text;
    return texts;
}

// The panel's shared view state, on fakes.
struct TranscriptChrome {
    TranscriptChrome(test::ManualMotion& motion, Defaults& defaults) : motion(motion), defaults(defaults) {}

    test::ManualMotion& motion;
    Defaults& defaults;
    FakeHaptics haptics;
    HapticFeedback feedback{defaults, haptics};
    FakeProcessActivities activities;
    NotchChrome chrome{defaults, motion.frames, motion.clock, feedback, activities};
};

}  // namespace

class SessionTranscriptTest : public QObject {
    Q_OBJECT

    test::ManualMotion m_motion;

    // A quiet Claude session in an existing folder, opened in the mirror.
    static ArchiveSession openSession(MirrorFixture& f, const QString& id, const QStringList& texts) {
        const ArchiveSession session = f.claudeSession(id, f.folder(QStringLiteral("app")), texts, 600);
        if (!f.mirror)
            f.make({session});
        f.mirror->show(session);
        f.settle();
        return session;
    }

    std::unique_ptr<SessionTranscript> view(MirrorFixture& f, const ArchiveSession& session,
                                            NotchChrome* chrome = nullptr, std::function<void()> release = {}) {
        auto made = std::make_unique<SessionTranscript>(*f.mirror, session, m_motion.animator, chrome,
                                                        std::move(release));
        made->resize(420, 320);
        made->show();
        return made;
    }

    static void type(SessionTranscript& shown, const QString& text) {
        shown.replyBox()->field()->setFocus();
        QTest::keyClicks(shown.replyBox()->field(), text);
    }

private Q_SLOTS:
    // The mirror's messages in order, the latest in view, and the back
    // button returning to the list.
    void showsTheStoresTranscriptAndGoesBack() {
        MirrorFixture f;
        const ArchiveSession session = openSession(f, transcriptFirstId, {"asks", "answers **bold**", "asks again"});
        const auto shown = view(f, session);
        QCOMPARE(transcriptTexts(*shown->list()), (QStringList{"asks", "answers **bold**", "asks again"}));
        QVERIFY(shown->list()->isAtEnd());
        QVERIFY(shown->list()->liveRows()[1]->body());
        QVERIFY(shown->replyBox()->isVisible());

        QTest::mouseClick(shown->backButton(), Qt::LeftButton, {},
                          shown->backButton()->rect().center());
        QVERIFY(!f.mirror->selected());
        QVERIFY(shown->list()->messages().isEmpty());
    }

    void theOrigin_data() {
        QTest::addColumn<bool>("codex");
        QTest::addColumn<bool>("fromApp");
        QTest::addColumn<QString>("origin");
        QTest::newRow("Claude app") << false << true << L(" · aus der %@", L("Claude-App"));
        QTest::newRow("Codex app") << true << true << L(" · aus der %@", L("Codex-App"));
        QTest::newRow("terminal") << true << false << L(" · aus dem Terminal");
    }
    void theOrigin() {
        QFETCH(bool, codex);
        const ArchiveAgent agent = codex ? ArchiveAgent::Codex : ArchiveAgent::Claude;
        QFETCH(bool, fromApp);
        QFETCH(QString, origin);
        const ArchiveSession session{agent, transcriptFirstId, {}, QStringLiteral("/w/kelto"), {}, {}, fromApp};
        QCOMPARE(SessionTranscript::origin(session), QStringLiteral("kelto") + origin);
    }

    // The draft goes to the mirror as typed and the field empties at once;
    // while the reply runs the field and button are disabled and the list
    // ends in the working row.
    void aReplyGoesInAsTyped() {
        MirrorFixture f;
        const ArchiveSession session = openSession(f, transcriptFirstId, {"asks", "answers"});
        const auto shown = view(f, session);
        type(*shown, QStringLiteral("  go on"));
        QCOMPARE(f.mirror->draft(session), QStringLiteral("  go on"));
        QVERIFY(shown->replyBox()->sendButton()->isEnabled());

        QTest::keyClick(shown->replyBox()->field(), Qt::Key_Return);
        QVERIFY(f.mirror->isSending());
        QVERIFY(shown->replyBox()->text().isEmpty());
        QVERIFY(f.mirror->draft(session).isEmpty());
        QVERIFY(!shown->replyBox()->field()->isEnabled());
        QVERIFY(!shown->replyBox()->sendButton()->isEnabled());
        QVERIFY(shown->workingRow());
        QCOMPARE(shown->workingRow()->text(), L("%@ arbeitet …", L("Claude")));
        QCOMPARE(shown->list()->trailing(), shown->workingRow());
        // The mirror shows the person's line at once: the list ends in it
        // and the working row, in view.
        QCOMPARE(shown->list()->messages().last().text, QStringLiteral("go on"));
        QVERIFY(shown->list()->isAtEnd());

        f.settle();
        QCOMPARE(f.sentReplies().size(), 1);
        // The mirror trims what it is handed.
        QCOMPARE(f.sentReplies()[0].second, QStringLiteral("go on"));
        QVERIFY(!shown->workingRow());
        QVERIFY(shown->replyBox()->field()->isEnabled());
    }

    // Blank drafts, a busy mirror and a session the mirror does not hold
    // open send nothing; Ctrl+Return and Shift+Return do what they say.
    void whatSendsNothing() {
        MirrorFixture f;
        const ArchiveSession session = openSession(f, transcriptFirstId, {"asks"});
        const auto shown = view(f, session);
        type(*shown, QStringLiteral(" "));
        QTest::keyClick(shown->replyBox()->field(), Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(shown->replyBox()->text(), QStringLiteral(" \n"));
        QVERIFY(!shown->replyBox()->sendButton()->isEnabled());
        QTest::keyClick(shown->replyBox()->field(), Qt::Key_Return);
        QVERIFY(!f.mirror->isSending());
        QCOMPARE(shown->replyBox()->text(), QStringLiteral(" \n"));

        ArchiveSession other = session;
        other.id = transcriptSecondId;
        const auto stale = view(f, other);
        type(*stale, QStringLiteral("not here"));
        stale->send();
        QVERIFY(!f.mirror->isSending());

        QTest::keyClicks(shown->replyBox()->field(), QStringLiteral("x"));
        QTest::keyClick(shown->replyBox()->field(), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(f.mirror->isSending());
        f.settle();
        QCOMPARE(f.sentReplies().size(), 1);
        QCOMPARE(f.sentReplies()[0].second, QStringLiteral("x"));
    }

    // A reply into another session leaves this box shown but disabled and
    // this list without a working row.
    void anotherSessionsReplyDisablesOnly() {
        MirrorFixture f;
        const ArchiveSession first = openSession(f, transcriptFirstId, {"asks"});
        const ArchiveSession second =
            f.claudeSession(transcriptSecondId, f.folder(QStringLiteral("other")), {"b"}, 600);
        f.mirror->reply(QStringLiteral("into the first"));
        QVERIFY(f.mirror->isSending());
        const auto shown = view(f, second);
        QVERIFY(shown->replyBox()->isVisible());
        QVERIFY(!shown->replyBox()->field()->isEnabled());
        QVERIFY(!shown->workingRow());
        f.settle();
        QVERIFY(shown->replyBox()->field()->isEnabled());
        Q_UNUSED(first);
    }

    // Drafts belong to their session: typed in one, back when it opens
    // again, absent from another.
    void draftsStayWithTheirSession() {
        MirrorFixture f;
        const ArchiveSession first = openSession(f, transcriptFirstId, {"asks"});
        auto shown = view(f, first);
        type(*shown, QStringLiteral("half a thought"));
        shown.reset();

        const ArchiveSession second = openSession(f, transcriptSecondId, {"other"});
        shown = view(f, second);
        QVERIFY(shown->replyBox()->text().isEmpty());
        shown.reset();

        f.mirror->show(first);
        f.settle();
        shown = view(f, first);
        QCOMPARE(shown->replyBox()->text(), QStringLiteral("half a thought"));
    }

    // A session written elsewhere a moment ago shows why, in place of the
    // box; the mirror's problem shows above it.
    void theReasonReplacesTheBox() {
        MirrorFixture f;
        const ArchiveSession session = f.claudeSession(transcriptFirstId, f.folder(QStringLiteral("app")), {"a"}, 10);
        f.make({session}).show(session);
        f.settle();
        const auto shown = view(f, session);
        QVERIFY(!shown->replyBox()->isVisible());
        QVERIFY(!shown->reasonShown().isEmpty());
        QCOMPARE(shown->reasonShown(), f.mirror->unavailableReason(session));
    }

    // Focus in the field makes the card typing; Escape ends typing, drops
    // the focus and hands the keyboard back; typing ended elsewhere drops
    // the focus too.
    void typingFollowsTheField() {
        MirrorFixture f;
        TranscriptChrome panel(m_motion, f.defaults);
        const ArchiveSession session = openSession(f, transcriptFirstId, {"asks"});
        int released = 0;
        const auto shown = view(f, session, &panel.chrome, [&released] { ++released; });
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown.get()));
        QPlainTextEdit& field = *shown->replyBox()->field();
        field.setFocus();
        QTRY_VERIFY(field.hasFocus());
        QVERIFY(panel.chrome.card().typing());
        QVERIFY(shown->replyBox()->isFocused());

        QTest::keyClick(&field, Qt::Key_Escape);
        QVERIFY(!field.hasFocus());
        QVERIFY(!panel.chrome.card().typing());
        QCOMPARE(released, 1);

        field.setFocus();
        QVERIFY(panel.chrome.card().typing());
        panel.chrome.card().setTyping(false);
        QVERIFY(!field.hasFocus());
        QCOMPARE(released, 1);
    }

    // Thousands of messages, one of them huge: opening builds only the rows
    // near the end, scrolling to the top only the rows there, and a huge
    // message of the person is cut to twelve lines.
    void aLongTranscriptBuildsOnlyWhatShows() {
        QList<ArchiveMessage> messages;
        for (int index = 0; index < 5000; ++index) {
            const auto role = ArchiveMessage::Role(index % 3);
            messages << ArchiveMessage{QString::number(index), role,
                                       QStringLiteral("message %1 with `code` and *prose*").arg(index), {}};
        }
        messages[4998].role = ArchiveMessage::Role::User;
        messages[4998].text = QStringLiteral("word ").repeated(40000);
        TranscriptList list(m_motion.animator);
        list.resize(400, 300);
        list.setMessages(messages);
        list.show();
        QVERIFY(list.isAtEnd());
        QVERIFY2(list.builtRows() < 40, qPrintable(QString::number(list.builtRows())));
        QCOMPARE(list.liveRows().last()->message().id, QStringLiteral("4999"));
        const MessageView* huge = list.liveRows()[list.liveRows().size() - 2];
        QCOMPARE(huge->bubbleLines(), MessageView::kUserMaximumLines);

        const int built = list.builtRows();
        list.verticalScrollBar()->setValue(0);
        QCOMPARE(list.liveRows().first()->message().id, QStringLiteral("0"));
        QVERIFY(list.builtRows() - built < 40);
        QVERIFY(list.measuredRows() < 100);
        for (const MessageView* row : list.liveRows())
            QVERIFY(row->geometry().intersects(list.viewport()->rect().adjusted(0, -TranscriptList::kReach, 0,
                                                                                 TranscriptList::kReach)));
    }

    // The person's bubble sits on the right and its text is selected by
    // dragging and copied; a tool call speaks as one.
    void theBubbleIsSelectable() {
        QStringList copied;
        MessageView bubble(m_motion.animator,
                           {QStringLiteral("u"), ArchiveMessage::Role::User, QStringLiteral("hello world"), {}},
                           {.copy = [&copied](const QString& text) { copied << text; }});
        bubble.resize(300, bubble.heightForWidth(300));
        bubble.show();
        const QRectF frame = bubble.bubbleFrame();
        QCOMPARE(frame.right(), 300.0);
        QVERIFY(frame.left() >= MessageView::kUserInset);
        const QPoint start = (frame.topLeft() + QPointF(MessageView::kBubbleHorizontalPadding, frame.height() / 2))
                                 .toPoint();
        QTest::mousePress(&bubble, Qt::LeftButton, {}, start);
        QTest::mouseMove(&bubble, QPoint(299, start.y()));
        QMouseEvent drag(QEvent::MouseMove, QPointF(299, start.y()), bubble.mapToGlobal(QPointF(299, start.y())),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&bubble, &drag);
        QTest::mouseRelease(&bubble, Qt::LeftButton, {}, QPoint(299, start.y()));
        QCOMPARE(bubble.selectedText(), QStringLiteral("hello world"));
        QTest::keyClick(&bubble, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(copied, QStringList{QStringLiteral("hello world")});

        MessageView tool(m_motion.animator,
                         {QStringLiteral("t"), ArchiveMessage::Role::Tool, QStringLiteral("Bash"), {}});
        QCOMPARE(tool.accessibleName(), L("Werkzeug: %@", QStringLiteral("Bash")));
    }

    // The person's line breaks stand in the bubble, up to its twelve lines,
    // and a selection across them copies them.
    void theBubbleKeepsLineBreaks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lines");
        QTest::newRow("two lines") << "first\nsecond" << 2;
        QTest::newRow("a blank line between") << "first\n\nthird" << 3;
        QTest::newRow("twenty lines") << QStringLiteral("x\n").repeated(20) << MessageView::kUserMaximumLines;
    }
    void theBubbleKeepsLineBreaks() {
        QFETCH(QString, text);
        QFETCH(int, lines);
        MessageView bubble(m_motion.animator, {QStringLiteral("u"), ArchiveMessage::Role::User, text, {}});
        bubble.resize(300, bubble.heightForWidth(300));
        QCOMPARE(bubble.bubbleLines(), lines);
    }

    // A new message scrolls to the end; the same number of messages keeps
    // the reader's place.
    void newMessagesScrollToTheEnd() {
        QList<ArchiveMessage> messages;
        for (int index = 0; index < 200; ++index)
            messages << ArchiveMessage{QString::number(index), ArchiveMessage::Role::Tool,
                                       QStringLiteral("tool %1").arg(index), {}};
        TranscriptList list(m_motion.animator);
        list.resize(300, 200);
        list.setMessages(messages);
        list.show();
        list.verticalScrollBar()->setValue(100);
        const int place = list.verticalScrollBar()->value();
        messages[199].text = QStringLiteral("changed");
        list.setMessages(messages);
        QCOMPARE(list.verticalScrollBar()->value(), place);
        QVERIFY(!list.isAtEnd());
        messages << ArchiveMessage{QStringLiteral("new"), ArchiveMessage::Role::User, QStringLiteral("hi"), {}};
        list.setMessages(messages);
        QVERIFY(list.isAtEnd());
        QCOMPARE(list.liveRows().last()->message().text, QStringLiteral("hi"));
    }
};

KELTO_TEST(SessionTranscriptTest)
#include "SessionTranscriptTest.moc"
