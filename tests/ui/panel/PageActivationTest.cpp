#include "support/NotchWindowsFixture.h"
#include "support/TestRegistry.h"

#include "model/cards/SpotifyNow.h"
#include "model/notchview/SectionState.h"
#include "model/pages/NotchPages.h"
#include "model/panel/NotchChrome.h"
#include "model/panel/NotchSectionRequest.h"

#include <QTest>

using namespace kelto;

// The views of the card's pages do their work while their page is the one
// shown in the open card.
class PageActivationTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The music widget polls the player while its page is shown, and stops
    // when another page comes or the card closes.
    void musicPollsOnlyWhileItsPageIsShown() {
        test::NotchWindowsFixture f;
        QVERIFY(f.warmedUp);
        f.services.pages().replace({NotchPage(QStringLiteral("m"), {NotchWidget::Music}),
                                    NotchPage(QStringLiteral("t"), {NotchWidget::Timer})});
        QCoreApplication::processEvents();
        const SpotifyNow& music = f.services.spotify();
        auto showPage = [&f](int number) {
            f.panel.chrome().section().request(NotchSectionRequest::jump(number));
            f.frames(60);
        };

        f.panel.setPinned(true, false);
        f.frames(30);
        showPage(1);
        QCOMPARE(f.view().section().current(), QStringLiteral("m"));
        QVERIFY(music.isPolling());

        showPage(2);
        QCOMPARE(f.view().section().current(), QStringLiteral("t"));
        QVERIFY(!music.isPolling());

        showPage(1);
        QVERIFY(music.isPolling());
        f.panel.setPinned(false, false);
        f.frames(30);
        QVERIFY(!music.isPolling());
    }
};

KELTO_TEST(PageActivationTest)
#include "PageActivationTest.moc"
