#include "app/AppModel.h"
#include "app/AppServices.h"
#include "model/chat/ChatOptions.h"
#include "model/chat/NotchChat.h"
#include "support/ServicesFixture.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

using namespace kelto;
using namespace kelto::test;

// The program's chat store as the services make it: over the program's
// options, account check and turn runner.
class NotchChatWiringTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aTurnRunsThroughTheProgramsServices() {
        ServicesFixture fixture;
        AppServices& services = fixture.services();
        NotchChat& chat = services.model().notchChat();
        const NotchChatProvider claude{QStringLiteral("claude")};
        services.chatOptions().set(QStringLiteral("code"), ChatOptions::Field::Mode, claude);

        QSignalSpy busy(&chat, &NotchChat::busyChanged);
        chat.send(QStringLiteral("Hallo"));
        QVERIFY(chat.busy());
        QTRY_VERIFY(!chat.busy());
        QCOMPARE(chat.lines().size(), 2);
        QCOMPARE(chat.lines()[0], (NotchChatLine{chat.lines()[0].id, NotchChatLine::Role::User, "Hallo"}));
        QCOMPARE(chat.lines()[1].role, NotchChatLine::Role::Error);
        QCOMPARE(chat.lines()[1].text, QStringLiteral("Wähle zuerst einen vorhandenen Projektordner für Code."));
        QCOMPARE(busy.size(), 2);
    }
};

KELTO_TEST(NotchChatWiringTest)
#include "NotchChatWiringTest.moc"
