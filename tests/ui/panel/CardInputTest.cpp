#include "model/chat/NotchModel.h"
#include "model/chat/NotchModelSource.h"
#include "model/pages/NotchPages.h"
#include "model/pages/PageEditing.h"
#include "model/panel/NotchCardState.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchPanelScrolling.h"
#include "model/panel/NotchScrollInput.h"
#include "model/sessions/SessionMirror.h"
#include "support/DescribedPages.h"
#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"
#include "ui/cards/ChatCard.h"
#include "ui/kit/ComposeBox.h"
#include "ui/panel/TaggedWheelEvent.h"

#include <QApplication>
#include <QLabel>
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
};

KELTO_TEST(CardInputTest)
#include "CardInputTest.moc"
