#include "platform/fake/FakePasteboard.h"
#include "platform/fake/FakeWorkspace.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/chat/ChatLine.h"
#include "ui/chat/ChatMessageBody.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/PressableButton.h"

#include <QTest>

using namespace kelto;

namespace {

// Every point of `body` on a 2-point grid.
QList<QPoint> grid(const QWidget& body) {
    QList<QPoint> points;
    for (int y = 1; y < body.height(); y += 2)
        for (int x = 1; x < body.width(); x += 2)
            points << QPoint(x, y);
    return points;
}

const QString chatBodyLinks = QStringLiteral(
    "[web](https://example.org/a) [script](javascript:alert(1)) [file](file:///etc/passwd) "
    "<a href=\"https://evil.example\">html</a> <javascript:alert(2)>");

}  // namespace

class ChatMessageBodyTest : public QObject {
    Q_OBJECT

    test::ManualMotion m_motion;

private Q_SLOTS:
    // Wherever the body is clicked, only the web link opens, and only on a
    // click that starts and ends on it.
    void onlyWebLinksOpenAndOnlyOnAClick() {
        QList<QUrl> opened;
        ChatMessageBody body(m_motion.animator, chatBodyLinks,
                             {[&opened](const QUrl& url) { opened << url; }, [](const QString&) {}});
        body.resize(600, body.heightForWidth(600));
        body.show();
        std::optional<QPoint> onLink;
        for (const QPoint& point : grid(body)) {
            if (const std::optional<QUrl> link = body.linkAt(point)) {
                QCOMPARE(*link, QUrl(QStringLiteral("https://example.org/a")));
                onLink = onLink.value_or(point);
            }
        }
        QVERIFY(onLink);
        QTest::mousePress(&body, Qt::LeftButton, {}, *onLink);
        QTest::mouseRelease(&body, Qt::LeftButton, {}, QPoint(body.width() - 2, body.height() - 2));
        QVERIFY(opened.isEmpty());

        for (const QPoint& point : grid(body))
            QTest::mouseClick(&body, Qt::LeftButton, {}, point);
        QVERIFY(!opened.isEmpty());
        QCOMPARE(QSet<QUrl>(opened.begin(), opened.end()), QSet<QUrl>{QUrl(QStringLiteral("https://example.org/a"))});
    }

    // Handed to the desktop, a clicked web link goes to the workspace and a
    // code block to the clipboard; without a handoff neither happens.
    void theDesktopHandoffOpensAndCopies() {
        FakeWorkspace workspace;
        FakePasteboard pasteboard;
        const QString text =
            chatBodyLinks + QStringLiteral("\n```sh\nls -la\n  cd /tmp\n```\nend\n~~~\nsecond\n~~~");
        ChatMessageBody body(m_motion.animator, text, TextHandoff::toDesktop(&workspace, &pasteboard));
        ChatMessageBody inert(m_motion.animator, text);
        for (ChatMessageBody* shown : {&body, &inert}) {
            shown->resize(600, shown->heightForWidth(600));
            shown->show();
            for (const QPoint& point : grid(*shown))
                if (shown->linkAt(point)) {
                    QTest::mouseClick(shown, Qt::LeftButton, {}, point);
                    break;
                }
            QCOMPARE(shown->copyButtons().size(), 2);
            PressableButton* copy = shown->copyButtons().first();
            QVERIFY(shown->rect().contains(copy->geometry()));
            QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        }
        QCOMPARE(workspace.openedUrls(), QList<QUrl>{QUrl(QStringLiteral("https://example.org/a"))});
        QCOMPARE(pasteboard.changeCount(), 1);
        QCOMPARE(pasteboard.content()->text(), QStringLiteral("ls -la\n  cd /tmp"));
        PressableButton* copy = body.copyButtons().last();
        QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
        QCOMPARE(pasteboard.content()->text(), QStringLiteral("second"));
    }

    // Dragging over a block selects its text as shown, without the
    // markers, and never beyond that block.
    void draggingSelectsTheShownText() {
        ChatMessageBody body(m_motion.animator, QStringLiteral("**bold** and `code`\n```\nx = 1\n```"));
        body.resize(400, body.heightForWidth(400));
        body.show();
        const int y = 8;
        QTest::mousePress(&body, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(&body, QPoint(399, y));
        QTest::mouseRelease(&body, Qt::LeftButton, {}, QPoint(399, y));
        QCOMPARE(body.selectedText(), QStringLiteral("bold and code"));
        QTest::mousePress(&body, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(&body, QPoint(399, body.height() - 2));
        QTest::mouseRelease(&body, Qt::LeftButton, {}, QPoint(399, body.height() - 2));
        QCOMPARE(body.selectedText(), QStringLiteral("bold and code"));
        QTest::mouseClick(&body, Qt::LeftButton, {}, QPoint(0, y));
        QVERIFY(body.selectedText().isEmpty());
    }

    // A narrower body wraps its prose and code onto more lines.
    void theBodyWrapsToItsWidth() {
        ChatMessageBody body(m_motion.animator,
                             QStringLiteral("word ").repeated(40) + QStringLiteral("\n```\n") +
                                 QStringLiteral("x").repeated(200) + QStringLiteral("\n```"));
        QVERIFY(body.heightForWidth(150) > body.heightForWidth(600));
        body.resize(150, body.heightForWidth(150));
        const QImage image = test::renderedOnBlack(body);
        // The code's box ends at the body's bottom, and nothing is drawn
        // beyond the body.
        const QRect drawn = test::brightArea(image, 10);
        QVERIFY(QRect(QPoint(), body.size()).contains(drawn));
        QVERIFY(drawn.bottom() >= body.height() - 2);
    }

    // A long message is laid out only where it is painted: its end lays out
    // a few parts of hundreds, and so does its beginning.
    void aLongMessageIsLaidOutWhereItShows() {
        const QString prose = QStringLiteral("Ein Absatz mit **fett**, `code` und [Link](https://e.org). ").repeated(30);
        const QString text = QString(prose + QStringLiteral("\n\n")).repeated(400) + QStringLiteral("```\n") +
                             QStringLiteral("x = 1\n").repeated(4000) + QStringLiteral("```\n") +
                             QStringLiteral("a").repeated(100000);
        ChatMessageBody body(m_motion.animator, text);
        body.resize(400, body.heightForWidth(400));
        QVERIFY(body.parts() > 100);
        QCOMPARE(body.laidOutParts(), 0);
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        body.render(&image, QPoint(), QRegion(0, body.height() - 300, 400, 300));
        QVERIFY2(body.laidOutParts() > 0 && body.laidOutParts() < 5, qPrintable(QString::number(body.laidOutParts())));
        body.render(&image, QPoint(), QRegion(0, 0, 400, 300));
        QVERIFY(body.laidOutParts() < 10);
    }

    // The user's line sits in a bubble on the right, at least 40 points from
    // the left; a reply fills all but 20 points on the right; an error is
    // plain and toned down.
    void linesSitOnTheirSide() {
        ChatLine user(m_motion.animator, NotchChatLine::user(QStringLiteral("list my files ").repeated(8)),
                      TextStyle::Design::Default);
        user.resize(300, user.heightForWidth(300));
        QCOMPARE(user.plainFrame().right(), 300.0);
        QVERIFY(user.plainFrame().left() >= ChatLine::kUserInset);
        QVERIFY(!user.body());

        ChatLine agent(m_motion.animator, NotchChatLine::agent(QStringLiteral("**done**")), TextStyle::Design::Default);
        agent.resize(300, agent.heightForWidth(300));
        agent.show();
        QVERIFY(agent.body());
        QCOMPARE(agent.body()->width(), 300 - int(ChatLine::kReplyInset));

        ChatLine error(m_motion.animator, NotchChatLine::error(QStringLiteral("<b>Keine Antwort</b>")),
                       TextStyle::Design::Default);
        error.resize(300, error.heightForWidth(300));
        QCOMPARE(error.plainFrame().left(), 0.0);
        int brightest = 0;
        const QImage image = test::renderedOnBlack(error);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                brightest = std::max(brightest, test::greyAt(image, x, y));
        QVERIFY2(brightest <= 0.65 * 255 + 2, qPrintable(QString::number(brightest)));
        QVERIFY(brightest > 100);
    }
};

KELTO_TEST(ChatMessageBodyTest)
#include "ChatMessageBodyTest.moc"
