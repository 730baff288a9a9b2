#include "core/Clock.h"
#include "core/Localization.h"
#include "core/settings/ChatSettings.h"
#include "model/archives/ArchiveRoot.h"
#include "model/archives/ClaudeCodeArchive.h"
#include "model/chat/NotchModel.h"
#include "model/panel/NotchChrome.h"
#include "model/sessions/SessionMirror.h"
#include "model/shell/HapticFeedback.h"
#include "model/widgetdata/NotchProjects.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeHaptics.h"
#include "platform/fake/FakeProcessActivities.h"
#include "platform/fake/FakeProcessTable.h"
#include "support/ManualMotion.h"
#include "support/QueuedWork.h"
#include "support/TestRegistry.h"
#include "ui/cards/ChatCard.h"
#include "ui/kit/ComposeBox.h"
#include "ui/cards/ChatLineList.h"
#include "ui/chat/ChatLine.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/PressableButton.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"
#include "unit/chat/ChatRig.h"
#include "model/pages/WidgetFrame.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using namespace kelto;
using test::ChatRig;

namespace {

// The chat card on a page of its own over real stores: the chat with a turn
// runner answered by hand, a session mirror that reads nothing, the panel's
// view state on fakes and, unless told otherwise, one connected provider.
struct CardRig {
    ChatRig chat;
    test::ManualMotion motion;
    FakeProcessTable processes;
    ArchiveRoot claudeRoot{ClaudeCodeArchive::folderBelowHome};
    NotchProjects projects{processes, motion.clock, chat.pool, claudeRoot};
    SessionMirror mirror{*chat.defaults, motion.clock, chat.pool, chat.projectTurns, SessionMirror::Functions{}};
    FakeHaptics haptics;
    HapticFeedback feedback{*chat.defaults, haptics};
    FakeProcessActivities activities;
    NotchChrome chrome{*chat.defaults, motion.frames, motion.clock, feedback, activities};
    FakeAppDirectory apps;
    NotchModel status{apps};
    int released = 0;
    QList<SettingsPage> settingsShown;
    int mirrorPanesMade = 0;
    QWidget page;
    ChatCard* card = nullptr;

    explicit CardRig(bool withMirrorPane = true, bool connected = true) {
        setConnected(connected);
        ChatCard::Links links{.roster = {},
                              .status = &status,
                              .chrome = &chrome,
                              .icons = nullptr,
                              .showSettings = [this](SettingsPage shown) { settingsShown << shown; },
                              .releaseKeyboard = [this] { ++released; },
                              .makeMirrorPane = {}};
        if (withMirrorPane)
            links.makeMirrorPane = [this](QWidget* parent) {
                ++mirrorPanesMade;
                auto* pane = new QWidget(parent);
                pane->setObjectName(QStringLiteral("mirrorPane"));
                return pane;
            };
        card = new ChatCard({*chat.chat, *chat.options, projects, mirror, *chat.defaults}, std::move(links),
                            motion.animator, &page);
        PageActivity::set(page, true);
        card->resize(card->sizeHint());
        page.resize(card->size());
        page.show();
        settle();
    }
    ~CardRig() {
        delete card;
        chat.pool.drain();
    }

    void setConnected(bool connected) {
        NotchModelSource source;
        if (connected) {
            ProviderStatus claude;
            claude.id = QStringLiteral("claude");
            claude.label = QStringLiteral("Claude");
            source.providers = {claude};
        }
        status.sync(source);
    }

    void settle() {
        test::finishWork(chat.pool);
        ChatRig::settle();
        motion.clock.advance(1.0);
        ChatRig::settle();
    }

    // The one-line chat, as after the mirror's pane switched to it.
    void showChat() {
        mirror.setOpen(false);
        settle();
    }

    QPlainTextEdit& field() const { return *card->input()->field(); }
    void type(const QString& text) {
        field().setFocus();
        QTest::keyClicks(&field(), text);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&field(), key, modifiers);
        settle();
    }

    QStringList shownLines() const {
        QStringList texts;
        for (const ChatLine* line : card->lineList()->lineViews())
            texts << toRaw(line->line().role) + u':' + line->line().text;
        return texts;
    }
    void answer(int call, const NotchChatLine& line) {
        chat.turns.calls[call].done(line);
        settle();
    }
};

// Pictures of the card for whoever wants to look at them.
void saveCardPicture(QWidget& card, const char* name) {
    const QByteArray folder = qgetenv("KELTO_CARD_PICTURES");
    if (!folder.isEmpty())
        test::renderedOnBlack(card).save(QString::fromUtf8(folder) + u'/' + QLatin1String(name) + u".png");
}

}  // namespace

class ChatCardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The mirror starts open; the chat shows once the mirror closes and
    // gives way to it again when it reopens, with the same conversation and
    // draft. Without a pane maker nothing stands in the mirror's place.
    void theMirrorTakesTheCardWhileOpen() {
        CardRig rig;
        QCOMPARE(rig.card->pane(), ChatCard::Pane::Mirror);
        QCOMPARE(rig.mirrorPanesMade, 1);
        QVERIFY(rig.card->findChild<QWidget*>(QStringLiteral("mirrorPane"))->isVisible());
        QVERIFY(!rig.card->input()->isVisible());

        rig.showChat();
        QCOMPARE(rig.card->pane(), ChatCard::Pane::Chat);
        QVERIFY(!rig.card->findChild<QWidget*>(QStringLiteral("mirrorPane")));
        QVERIFY(rig.card->input()->isVisible());
        rig.type(QStringLiteral("Entwurf"));

        rig.mirror.setOpen(true);
        rig.settle();
        QCOMPARE(rig.card->pane(), ChatCard::Pane::Mirror);
        QCOMPARE(rig.mirrorPanesMade, 2);
        rig.showChat();
        QCOMPARE(rig.card->input()->text(), QStringLiteral("Entwurf"));

        CardRig bare(false);
        QCOMPARE(bare.card->pane(), ChatCard::Pane::Mirror);
        QVERIFY(!bare.card->input()->isVisible());
    }

    // Without a provider only the notice shows, whatever the mirror says,
    // and its chip opens the providers' settings.
    void withoutProviderOnlyTheNoticeShows() {
        CardRig rig(true, false);
        QCOMPARE(rig.card->pane(), ChatCard::Pane::NoProvider);
        QCOMPARE(rig.mirrorPanesMade, 0);
        rig.showChat();
        QCOMPARE(rig.card->pane(), ChatCard::Pane::NoProvider);
        auto* chip = rig.card->findChild<QAbstractButton*>(QStringLiteral("setUpProviders"));
        QVERIFY(chip && chip->isVisible());
        QTest::mouseClick(chip, Qt::LeftButton, {}, chip->rect().center());
        QCOMPARE(rig.settingsShown, QList<SettingsPage>{SettingsPage::Accounts});

        rig.setConnected(true);
        rig.settle();
        QCOMPARE(rig.card->pane(), ChatCard::Pane::Chat);
    }

    // The card's states as drawn: the new-chat notice in the middle of an
    // empty conversation; the capsule of the input lighter while it has the
    // focus; the user's bubble against the right edge with the busy row
    // under it.
    void theStatesAsDrawn() {
        CardRig rig;
        rig.showChat();
        rig.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        ChatCard& card = *rig.card;
        const auto drawnIn = [&card](const QImage& image, const QWidget& part, int threshold) {
            const QRect frame(part.mapTo(&card, QPoint()), part.size());
            return test::brightArea(image.copy(frame), threshold).translated(frame.topLeft());
        };
        const QImage empty = test::renderedOnBlack(card);
        const QRect notice = drawnIn(empty, *card.newChatNotice(), 100);
        QVERIFY(!notice.isEmpty());
        QVERIFY(qAbs(notice.center().x() - card.width() / 2) <= 12);

        const QWidget& input = *card.input();
        const QPoint capsule = input.mapTo(&card, QPoint(input.width() - 60, input.height() / 2));
        rig.field().setFocus();
        QVERIFY(card.input()->isFocused());
        const QImage focused = test::renderedOnBlack(card);
        QVERIFY(test::greyAt(focused, capsule.x(), capsule.y()) > test::greyAt(empty, capsule.x(), capsule.y()));

        rig.type(QStringLiteral("Wie spaet ist es?"));
        rig.press(Qt::Key_Return);
        const QImage busy = test::renderedOnBlack(card);
        // The bubble's faint fill, not only its text.
        const QRect question = drawnIn(busy, *card.lineList()->lineViews().first(), 20);
        QVERIFY(question.right() >= card.width() - 2);
        QVERIFY(question.left() > card.width() / 2);
        const QRect busyRow = drawnIn(busy, *card.lineList()->busyLabel(), 60);
        QVERIFY(!busyRow.isEmpty());
        QVERIFY(busyRow.top() > question.bottom());
        QVERIFY(busyRow.left() < card.width() / 4);
        saveCardPicture(card, "chat-states");
    }

    // Return sends the draft through the store and clears the field; the
    // user's line shows at once, the busy text after it, then the reply in
    // its place. While busy the field and the button are disabled and the
    // end of the conversation is in view.
    void returnSendsAndTheReplyFollows() {
        CardRig rig;
        rig.showChat();
        QVERIFY(rig.card->newChatNotice());
        QVERIFY(!rig.card->input()->sendButton()->isEnabled());
        rig.type(QStringLiteral("  Wie viel Uhr ist es?  "));
        QVERIFY(rig.card->input()->sendButton()->isEnabled());
        rig.press(Qt::Key_Return);

        QCOMPARE(rig.chat.turns.calls.size(), 1);
        QCOMPARE(rig.chat.turns.calls[0].message, QStringLiteral("Wie viel Uhr ist es?"));
        QCOMPARE(rig.card->input()->text(), QString());
        QCOMPARE(rig.shownLines(), QStringList{QStringLiteral("user:Wie viel Uhr ist es?")});
        QVERIFY(!rig.card->newChatNotice());
        QVERIFY(rig.card->input()->isBusy());
        QVERIFY(!rig.field().isEnabled());
        QVERIFY(!rig.card->input()->sendButton()->isEnabled());
        QLabel* busy = rig.card->lineList()->busyLabel();
        QVERIFY(busy);
        QCOMPARE(busy->text(), L("%@ schreibt …", QStringLiteral("Claude")));
        saveCardPicture(*rig.card, "chat-busy");

        rig.answer(0, NotchChatLine::agent(QStringLiteral("Zeit für Kaffee.")));
        QCOMPARE(rig.shownLines(),
                 (QStringList{QStringLiteral("user:Wie viel Uhr ist es?"), QStringLiteral("agent:Zeit für Kaffee.")}));
        QVERIFY(!rig.card->lineList()->busyLabel());
        QVERIFY(rig.field().isEnabled());

        // Shift+Return breaks the draft's line and the input grows with it.
        const int oneLine = rig.card->input()->height();
        rig.type(QStringLiteral("Zeile eins"));
        rig.press(Qt::Key_Return, Qt::ShiftModifier);
        rig.type(QStringLiteral("Zeile zwei"));
        rig.press(Qt::Key_Return, Qt::ShiftModifier);
        rig.type(QStringLiteral("Zeile drei"));
        QCOMPARE(rig.card->input()->shownLines(), 3);
        QTRY_VERIFY(rig.card->input()->height() > oneLine);
        saveCardPicture(*rig.card, "chat-draft");
    }

    // A long conversation glides to its end as lines arrive.
    void newLinesScrollIntoView() {
        CardRig rig;
        rig.showChat();
        for (int turn = 0; turn < 6; ++turn) {
            rig.type(QStringLiteral("Frage %1 mit etwas mehr Text, damit die Zeilen den Platz ausfuellen").arg(turn));
            rig.press(Qt::Key_Return);
            rig.answer(turn, NotchChatLine::agent(QStringLiteral("Antwort %1").arg(turn)));
        }
        const QScrollBar* bar = rig.card->lineList()->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());
    }

    // Lines that came while the mirror covered the chat, and lines the user
    // scrolled away from: the chat opens at its newest line.
    void theChatOpensAtItsNewestLine() {
        CardRig rig;
        for (int turn = 0; turn < 6; ++turn) {
            rig.chat.send(QStringLiteral("Frage %1 mit etwas mehr Text, damit die Zeilen den Platz ausfuellen").arg(turn));
            rig.answer(turn, NotchChatLine::agent(QStringLiteral("Antwort %1").arg(turn)));
        }
        QScrollBar& bar = *rig.card->lineList()->verticalScrollBar();
        rig.showChat();
        QVERIFY(bar.maximum() > 0);
        QCOMPARE(bar.value(), bar.maximum());

        // A card made over the conversation, on a page not yet laid out.
        rig.mirror.setOpen(true);
        QWidget page;
        ChatCard::Links links;
        links.status = &rig.status;
        auto* made = new ChatCard({*rig.chat.chat, *rig.chat.options, rig.projects, rig.mirror, *rig.chat.defaults},
                                  std::move(links), rig.motion.animator, &page);
        PageActivity::set(page, true);
        page.show();
        rig.settle();
        made->resize(rig.card->size());
        rig.showChat();
        QScrollBar& madeBar = *made->lineList()->verticalScrollBar();
        QVERIFY(madeBar.maximum() > 0);
        QCOMPARE(madeBar.value(), madeBar.maximum());

        bar.triggerAction(QAbstractSlider::SliderToMinimum);
        rig.mirror.setOpen(true);
        rig.settle();
        rig.showChat();
        QCOMPARE(bar.value(), bar.maximum());
    }

    // A card that goes with its page while it shows the chat leaves the
    // mirror as the setting says (back at its list) and builds no pane on
    // the way out.
    void aCardGoesWithItsPage() {
        CardRig rig;
        rig.showChat();
        auto* page = new QWidget;
        ChatCard::Links links;
        int panesMade = 0;
        links.makeMirrorPane = [&panesMade](QWidget* parent) {
            ++panesMade;
            return new QWidget(parent);
        };
        new ChatCard({*rig.chat.chat, *rig.chat.options, rig.projects, rig.mirror, *rig.chat.defaults},
                     std::move(links), rig.motion.animator, page);
        PageActivity::set(*page, true);
        page->show();
        rig.settle();
        delete page;
        QVERIFY(rig.mirror.isOpen());
        QCOMPARE(panesMade, 0);
    }

    // Long replies keep the height their wrapped text needs, so the end of
    // the conversation is the last reply's end and the busy row below it.
    void longRepliesKeepTheirHeight() {
        CardRig rig;
        rig.showChat();
        const QString paragraph =
            QStringLiteral("Ein **langer** Absatz mit `code` und viel Text, der umbricht. ").repeated(12);
        for (int turn = 0; turn < 3; ++turn) {
            rig.type(QStringLiteral("Frage %1").arg(turn));
            rig.press(Qt::Key_Return);
            rig.answer(turn, NotchChatLine::agent(paragraph + QStringLiteral("\n\n- eins\n- zwei\n\n") + paragraph));
        }
        rig.type(QStringLiteral("Noch eine"));
        rig.press(Qt::Key_Return);
        rig.settle();
        const QList<ChatLine*> views = rig.card->lineList()->lineViews();
        QCOMPARE(views.size(), 7);
        for (const ChatLine* view : views)
            QVERIFY2(view->height() >= view->heightForWidth(view->width()), qPrintable(view->line().text.left(20)));
        for (qsizetype index = 1; index < views.size(); ++index)
            QVERIFY(views[index]->geometry().top() >= views[index - 1]->geometry().bottom());
        const QLabel* busy = rig.card->lineList()->busyLabel();
        QVERIFY(busy && busy->geometry().top() >= views.last()->geometry().bottom());
        // Scrolled to the end, the busy row is in view.
        const QScrollBar* bar = rig.card->lineList()->verticalScrollBar();
        QCOMPARE(bar->value(), bar->maximum());
        const QRect seen = rig.card->lineList()->viewport()->rect().translated(0, bar->value());
        QVERIFY(seen.contains(busy->geometry()));
    }

    // A reply that arrives while the chat is out of sight (its page away,
    // or the mirror in its place) is laid out like any other once the chat
    // shows again: the user's bubble keeps its height and the code block
    // wraps within the card.
    void aReplyWhileHiddenIsLaidOutWhenShown_data() {
        QTest::addColumn<bool>("pageAway");
        QTest::newRow("page away") << true;
        QTest::newRow("mirror in its place") << false;
    }
    void aReplyWhileHiddenIsLaidOutWhenShown() {
        QFETCH(bool, pageAway);
        CardRig rig;
        ChatSettings::rememberOpen.set(*rig.chat.defaults, true);
        rig.showChat();
        rig.type(QStringLiteral("Eine Frage mit genug Text, dass sie im Kaertchen umbricht, und noch etwas mehr"));
        rig.press(Qt::Key_Return);
        if (pageAway)
            rig.page.hide();
        else
            rig.mirror.setOpen(true);
        rig.settle();
        const QString code = QStringLiteral("x = 1  # ").repeated(40);
        rig.answer(0, NotchChatLine::agent(QStringLiteral("Hier:\n```py\n") + code + QStringLiteral("\n```")));
        if (pageAway)
            rig.page.show();
        else
            rig.mirror.setOpen(false);
        rig.settle();

        const QList<ChatLine*> views = rig.card->lineList()->lineViews();
        QCOMPARE(views.size(), 2);
        const int width = rig.card->lineList()->viewport()->width();
        for (const ChatLine* view : views) {
            QCOMPARE(view->width(), width);
            QVERIFY(view->height() > 0);
            QCOMPARE(view->height(), view->heightForWidth(width));
        }
        QVERIFY(views[0]->plainFrame().height() > 0);
        QVERIFY(views[0]->rect().toRectF().contains(views[0]->plainFrame()));
        const ChatMessageBody* body = views[1]->body();
        QCOMPARE(body->width(), width - int(ChatLine::kReplyInset));
        QCOMPARE(body->height(), body->heightForWidth(body->width()));
        saveCardPicture(*rig.card, pageAway ? "chat-reply-while-away" : "chat-reply-behind-mirror");
    }

    // Blank drafts, Return while busy and Ctrl+Return: what reaches the
    // store and what stays in the field.
    void draftsThatAreNotSent() {
        CardRig rig;
        rig.showChat();
        rig.type(QStringLiteral("   "));
        QVERIFY(!rig.card->input()->sendButton()->isEnabled());
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.card->input()->text(), QString());
        QVERIFY(rig.chat.turns.calls.isEmpty());

        rig.type(QStringLiteral("Erste"));
        rig.press(Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(rig.chat.turns.calls.size(), 1);
        // Busy: the field is disabled, and a Return reaching it anyway keeps
        // the draft.
        rig.field().setEnabled(true);
        rig.field().setPlainText(QStringLiteral("Zweite"));
        rig.press(Qt::Key_Return);
        QCOMPARE(rig.field().toPlainText(), QStringLiteral("Zweite"));
        QCOMPARE(rig.chat.turns.calls.size(), 1);
    }

    // Focus takes the panel's keyboard; Escape gives it back; the panel
    // losing the keyboard takes the focus from the field.
    void theKeyboardFollowsTheField() {
        CardRig rig;
        rig.showChat();
        rig.page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&rig.page));
        rig.type(QStringLiteral("Hallo"));
        QVERIFY(rig.chrome.card().typing());
        QVERIFY(rig.card->input()->isFocused());

        rig.press(Qt::Key_Escape);
        QVERIFY(!rig.chrome.card().typing());
        QVERIFY(!rig.card->input()->isFocused());
        QCOMPARE(rig.released, 1);
        QCOMPARE(rig.card->input()->text(), QStringLiteral("Hallo"));

        rig.field().setFocus();
        QVERIFY(rig.chrome.card().typing());
        rig.chrome.card().setTyping(false);
        QVERIFY(!rig.card->input()->isFocused());
    }

    // Hiding the page takes the focus from the field and leaves the mirror
    // as "notchChatRememberOpen" says: back to its list when off, as it was
    // when on.
    void hidingThePageLeavesTheMirror() {
        for (const bool remember : {false, true}) {
            CardRig rig;
            ChatSettings::rememberOpen.set(*rig.chat.defaults, remember);
            rig.showChat();
            rig.page.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&rig.page));
            rig.type(QStringLiteral("Hallo"));
            PageActivity::set(rig.page, false);
            rig.settle();
            QVERIFY(!rig.card->input()->isFocused());
            QCOMPARE(rig.mirror.isOpen(), !remember);
            QCOMPARE(rig.card->pane(), remember ? ChatCard::Pane::Chat : ChatCard::Pane::Mirror);
        }
    }

    // The chat kind draws the card once its stores are there, in the room
    // the page grid gives it.
    void theChatKindDrawsTheCard() {
        CardRig rig;
        const WidgetContexts contexts{
            .chat = ChatCardContext{
                .stores = {*rig.chat.chat, *rig.chat.options, rig.projects, rig.mirror, *rig.chat.defaults},
                .links = {},
                .animator = rig.motion.animator}};
        QWidget host;
        auto* card =
            qobject_cast<ChatCard*>(WidgetContent::make(NotchWidget::Chat, WidgetSize::WideLarge, contexts, &host));
        QVERIFY(card);
        QCOMPARE(QSizeF(card->sizeHint()), WidgetFrame::size(NotchWidget::Chat, WidgetSize::WideLarge));
    }
};

KELTO_TEST(ChatCardTest)
#include "ChatCardTest.moc"
