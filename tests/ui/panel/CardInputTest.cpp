#include "model/chat/NotchModel.h"
#include "model/chat/NotchModelSource.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchPanelSurface.h"
#include "model/panel/NotchScrollInput.h"
#include "model/sessions/SessionMirror.h"
#include "support/DescribedPages.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"
#include "ui/cards/ChatCard.h"
#include "ui/kit/ComposeBox.h"
#include "ui/panel/TaggedWheelEvent.h"
#include "ui/pill/PillContent.h"
#include "ui/pill/TabItem.h"
#include "ui/pill/TabPill.h"
#include "ui/settings/window/SettingsWindow.h"
#include "ui/widgets/timer/TimerDurationEditor.h"
#include "ui/widgets/timer/TimerWidget.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace kelto;

namespace {

// The notch's windows with the card pinned open on the given pages.
struct OpenCard : test::NotchWindowsFixture {
    explicit OpenCard(const QString& pages) {
        services.pages().replace(test::pagesFrom(pages));
        panel.setPinned(true, true);
        frames(90);
        // One agent connected, and the chat in place of the session mirror.
        NotchModelSource source;
        ProviderStatus claude;
        claude.id = QStringLiteral("claude");
        claude.label = QStringLiteral("Claude");
        source.providers = {claude};
        services.notchModel().sync(source);
        services.sessionMirror().setOpen(false);
        frames(30);
    }

    QWidget& window() { return *view().window(); }
    // Types as the keyboard does: through the window, to whatever it
    // gives the keys to.
    void type(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(window().windowHandle(), c.toLatin1());
    }
};

}  // namespace

// The open card's input as the panel window hands it on: a wheel turn the
// notch took reaches what scrolls under the pointer, and what is typed
// while the card shows a text field goes into the field.
class CardInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The turn comes back to the window as a copy of the notch's own; the
    // row under the pointer has no use for it, the list holding the row
    // scrolls.
    void aTurnTheNotchTookScrollsTheListUnderThePointer() {
        OpenCard card(QStringLiteral("a: timer@0,0"));
        QVERIFY(card.warmedUp);
        QTRY_VERIFY(card.panel.scrolling().input().isRunning());
        auto* list = new QScrollArea(&card.view());
        auto* rows = new QWidget;
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        for (int row = 0; row < 30; ++row)
            column->addWidget(new QLabel(QStringLiteral("Zeile %1").arg(row)));
        list->setWidgetResizable(true);
        list->setWidget(rows);
        list->setGeometry(card.view().width() / 2 - 100, 60, 200, 80);
        list->show();
        list->raise();
        QCoreApplication::processEvents();
        const QPointF point = list->mapTo(&card.window(), QPoint(100, 40));
        QVERIFY(qobject_cast<QLabel*>(card.window().childAt(point.toPoint())));

        QWindow& window = *card.window().windowHandle();
        QCoreApplication::postEvent(&window, new TaggedWheelEvent(point, window.mapToGlobal(point), {}, {0, -120},
                                                                  NotchScrollInput::tag));
        QTRY_VERIFY(list->verticalScrollBar()->value() > 0);
    }

    // Keys go to the chat's field wherever the window had put the focus;
    // while a reply is pending they go nowhere, not to a control of the
    // panel; a control the user moved to with Tab keeps them.
    void typedTextGoesToTheShownField() {
        OpenCard card(QStringLiteral("a: chat@0,0"));
        QVERIFY(card.warmedUp);
        card.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&card.window()));
        auto* chat = card.view().findChild<ChatCard*>();
        QVERIFY(chat && chat->input()->isVisible());
        ComposeBox& input = *chat->input();
        const qsizetype pages = card.services.pages().pages().size();

        card.type(QStringLiteral("Hallo du"));
        QCOMPARE(input.text(), QStringLiteral("Hallo du"));
        QVERIFY(card.panel.chrome().card().typing());

        input.setBusy(true);
        QVERIFY(QApplication::focusWidget() != input.field());
        card.type(QStringLiteral(" da"));
        input.setBusy(false);
        card.type(QStringLiteral("!"));
        QCOMPARE(input.text(), QStringLiteral("Hallo du!"));
        QCOMPARE(card.services.pages().pages().size(), pages);
        QVERIFY(!card.services.pageEditing().pageId());

        QTest::keyClick(card.window().windowHandle(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != input.field());
        card.type(QStringLiteral("x"));
        QCOMPARE(input.text(), QStringLiteral("Hallo du!"));
    }

    // A pop-up of the card takes Escape first: the pop-up closes (the
    // timer's editor cancelling), the card stays open under it; the next
    // Escape closes the card.
    void aPopUpOfTheCardTakesEscapeFirst_data() {
        QTest::addColumn<bool>("menu");
        QTest::newRow("the timer's duration editor") << false;
        QTest::newRow("a menu") << true;
    }
    void aPopUpOfTheCardTakesEscapeFirst() {
        QFETCH(bool, menu);
        OpenCard card(QStringLiteral("a: timer@0,0"));
        QVERIFY(card.warmedUp);
        auto* timer = card.view().findChild<TimerWidget*>();
        QVERIFY(timer && timer->isVisible());
        QPointer<QWidget> popUp;
        if (menu) {
            auto* options = new QMenu(timer);
            options->addAction(QStringLiteral("Eins"));
            options->popup(timer->mapToGlobal(QPoint(10, 10)));
            popUp = options;
        } else {
            timer->editTime();
            popUp = timer->editor();
        }
        QTRY_VERIFY(popUp && popUp->isVisible() && popUp->windowHandle());
        QCOMPARE(QApplication::activePopupWidget(), popUp.data());

        QTest::keyClick(popUp->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!popUp || !popUp->isVisible());
        if (!menu)
            QVERIFY(!timer->editor());
        card.frames(10);
        QVERIFY(card.panel.chrome().cardOpen());

        QTest::keyClick(card.window().windowHandle(), Qt::Key_Escape);
        card.frames(10);
        QVERIFY(!card.panel.chrome().cardOpen());
    }

    // The panel's window goes (the program quits) while the timer's editor
    // is open: the editor closes with it, and nothing reaches the views
    // already gone.
    void theWindowGoesWithAPopUpOpen() {
        OpenCard card(QStringLiteral("a: timer@0,0"));
        QVERIFY(card.warmedUp);
        auto* timer = card.view().findChild<TimerWidget*>();
        QVERIFY(timer);
        timer->editTime();
        QPointer<TimerDurationEditor> editor = timer->editor();
        QVERIFY(editor && editor->isVisible());
        card.panel.surface().destroyWindow();
        QTRY_VERIFY(!editor);
        QVERIFY(!card.panel.chrome().card().presenting());
    }

    // A window opened from the card, pinned or hovered open, comes up in
    // front of it, and the card closes.
    void aWindowOpenedFromTheCardClosesIt_data() {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("pinned") << true;
        QTest::newRow("hovered") << false;
    }
    void aWindowOpenedFromTheCardClosesIt() {
        QFETCH(bool, pinned);
        OpenCard card(QStringLiteral("a: timer@0,0 | b: clipboard@0,0"));
        QVERIFY(card.warmedUp);
        if (!pinned) {
            card.panel.setPinned(false, false);
            card.panel.chrome().card().setHovering(true);
            card.frames(60);
        }
        QVERIFY(card.panel.chrome().cardOpen());
        TabItem& gear = card.view().pill().content().gearItem();
        QVERIFY(gear.isVisible());
        QTest::mouseClick(&gear, Qt::LeftButton, {}, gear.rect().center());
        SettingsWindow* settings = card.windows.settingsWindow();
        QVERIFY(settings && settings->isVisible());
        QVERIFY(!card.panel.chrome().cardOpen());
        QVERIFY(!card.panel.chrome().card().pinned() && !card.panel.chrome().card().hovering());
    }
};

KELTO_TEST(CardInputTest)
#include "CardInputTest.moc"
