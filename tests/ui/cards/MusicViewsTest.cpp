/*
 * Checks the music views against a player whose reads are answered by hand, partly through their
 * accessors and partly by sampling pixels of rendered pictures. An answer goes from the fake
 * player into SpotifyNow, and the views built over that source follow it; covers come separately
 * from ArtworkStore, which loads them on a work pool, so a test waits for the picture before it
 * samples one. Time moves only when a test advances the manual clock. A test that uses a rig
 * declares it before its views, so that the views are destroyed first.
 */
#include "core/WorkPool.h"
#include "model/cards/ArtworkStore.h"
#include "model/cards/SpotifyNow.h"
#include "model/pages/WidgetFrame.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakeMusicPlayer.h"
#include "support/ManualMotion.h"
#include "support/TestRegistry.h"
#include "ui/cards/SpotifyCard.h"
#include "ui/cards/SpotifyControlButton.h"
#include "ui/cards/SpotifyPage.h"
#include "ui/kit/EmptyNotice.h"
#include "ui/kit/Ink.h"
#include "ui/kit/KitPixels.h"
#include "ui/kit/NoticeChip.h"
#include "ui/kit/PageActivity.h"
#include "ui/kit/SymbolButton.h"
#include "ui/slots/SlotContent.h"
#include "ui/slots/SlotSources.h"
#include "ui/slots/SlotStyle.h"
#include "ui/slots/SpotifySlot.h"
#include "ui/widgets/MusicCompact.h"
#include "ui/widgets/MusicWidget.h"
#include "ui/widgets/WidgetContent.h"
#include "ui/widgets/WidgetContexts.h"

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

// The music source over a hand-driven player, a cover on disk, and the
// stores the views read.
struct MusicRig {
    // The order of the members matters: artwork takes the pool and the folder's path, and spotify
    // takes the player, the app directory and the clock, so those have to be built first.
    // Destruction runs in reverse, so the folder is removed only after the store over it is gone.
    test::ManualMotion motion;
    FakeMusicPlayer player;
    FakeAppDirectory apps;
    WorkPool pool{"music-views", 1};
    QTemporaryDir folder;
    ArtworkStore artwork{pool, folder.path()};
    SpotifyNow spotify{player, apps, motion.clock};
    QUrl cover;

    MusicRig() {
        // The flat 220, 40, 40 lies well inside the limits of isReddish, so a sampled pixel of the
        // cover can be told from the black ground and from anything grey.
        QImage picture(64, 64, QImage::Format_ARGB32);
        picture.fill(QColor(220, 40, 40));
        cover = QUrl::fromLocalFile(folder.filePath("cover.png"));
        picture.save(cover.toLocalFile(), "PNG");
        // The source has not read the player yet. Until the first show() the views take Spotify as
        // not running, and pageNotices and compactWithoutATrack begin in that state.
        player.setRunning(true);
    }
    // The body runs before any member is destroyed, so cover loads still queued finish while the
    // store and the folder exist.
    ~MusicRig() { pool.drain(); }

    // A refresh only asks; the read stays pending until answerReads delivers it. The answer
    // therefore has to be set first, and the source holds it when this returns.
    void show(const MusicPlayerAnswer& answer) {
        player.setAnswer(answer);
        spotify.refresh();
        player.answerReads();
    }
    // The default of 83 s out of 214 s reads as 1:23. Without a cover the artwork URL is empty,
    // which is what makes sidePlace show the waveform.
    MusicPlayerReading track(bool playing, double position = 83, bool withCover = true) const {
        MusicPlayerReading reading;
        reading.playback = playing ? MusicPlayerReading::Playback::Playing : MusicPlayerReading::Playback::Paused;
        reading.hasTrack = true;
        reading.title = "Blue Hour";
        reading.artist = "Nova Coast";
        reading.artworkUrl = withCover ? cover.toString() : QString();
        reading.position = position;
        reading.duration = 214;
        return reading;
    }
    MusicContext context() {
        return {.spotify = spotify, .artwork = artwork, .animator = motion.animator, .clock = motion.clock};
    }
};

// An answer without a track, shown as "Spielt nichts". It differs from MusicPlayerSilent, which
// gives "Keine Freigabe".
MusicPlayerReading stopped() { return {}; }

// Grey can never pass, since its three channels are equal and red must be above 150 while the
// others stay below 90.
bool isReddish(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

}  // namespace

class MusicViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Seconds are rounded before they are split into minutes, so 59.5 gives 1:00 and not 0:60.
    // Minutes run on past an hour, and a value that is not a number counts as zero.
    void timeTexts_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("83 s") << 83.0 << "1:23";
        QTest::newRow("214 s") << 214.0 << "3:34";
        QTest::newRow("half rounds up") << 59.5 << "1:00";
        QTest::newRow("125.4 s") << 125.4 << "2:05";
        QTest::newRow("0 s") << 0.0 << "0:00";
        QTest::newRow("4 s") << 4.0 << "0:04";
        QTest::newRow("an hour") << 3600.0 << "60:00";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "0:00";
    }
    void timeTexts() {
        QFETCH(double, seconds);
        QTEST(SpotifyCard::time(seconds), "text");
    }

    // The card's progress: a paused track stands still with its bar filled
    // to its share; a playing one advances from its reading while the page
    // is shown, stops at the end, and stands still on a hidden page.
    void cardProgress() {
        MusicRig rig;
        rig.show(rig.track(false));
        QWidget page;
        PageActivity::set(page, true);
        SpotifyPage spotifyPage(rig.spotify, &rig.artwork, rig.motion.animator, rig.motion.clock, &page);
        spotifyPage.resize(WidgetFrame::size(NotchWidget::Music, WidgetSize::Large).toSize());
        page.show();
        SpotifyCard* card = spotifyPage.card();
        QVERIFY(card);
        QCOMPARE(card->shownPosition(), 83.0);
        QCOMPARE(card->playPauseButton()->face().symbol, QString("play.fill"));
        QCOMPARE(card->playPauseButton()->toolTip(), QString("Abspielen"));
        QCOMPARE(card->shuffleButton()->face().lit, false);
        // The cover is loaded on the pool; a picture drawn before the store has it would fail the
        // check of the cover's colour below.
        QTRY_VERIFY(rig.artwork.image(rig.cover));

        const QImage paused = test::renderedOnBlack(spotifyPage);
        // The bar's frame is in the card's coordinates, while the picture is of the whole page
        // widget, so the card's position is added.
        const QRectF bar = card->barFrame().translated(card->pos());
        const int middle = int(bar.center().y());
        // The share is about 0.39. On a bar 200 pixels wide starting at 0 the fill would end at
        // 77, with samples at 74, which must be bright, and at 80, which must be dim.
        const qreal share = 83.0 / 214.0;
        QVERIFY(test::greyAt(paused, int(bar.left() + bar.width() * share) - 3, middle) > 180);
        QVERIFY(test::greyAt(paused, int(bar.left() + bar.width() * share) + 3, middle) < 90);
        QVERIFY(isReddish(paused.pixel(card->coverFrame().center().toPoint() + card->pos())));

        rig.show(rig.track(true));
        QVERIFY(card->isTicking());
        // The reading says 83 s, so ten seconds later the card shows 93 s, or 1:33. The next 500 s
        // would make 593 s, and the position is held at the track's 214 s.
        rig.motion.clock.advance(10);
        QCOMPARE(SpotifyCard::time(card->shownPosition()), QString("1:33"));
        rig.motion.clock.advance(500);
        QCOMPARE(card->shownPosition(), 214.0);

        // Another page is shown: the line stops and the source stops polling.
        PageActivity::set(page, false);
        QVERIFY(!card->isTicking());
        QVERIFY(!rig.spotify.isPolling());
    }

    // The notices of the states without a track.
    void pageNotices() {
        MusicRig rig;
        QWidget page;
        SpotifyPage spotifyPage(rig.spotify, &rig.artwork, rig.motion.animator, rig.motion.clock, &page);
        spotifyPage.resize(229, 129);
        page.show();
        QVERIFY(spotifyPage.notice());
        // Not running: its chip opens Spotify.
        rig.apps.install(SpotifyNow::appId, {"Spotify", "spotify", "/usr/share/applications/spotify.desktop"});
        auto* chip = spotifyPage.notice()->findChild<NoticeChip*>();
        QVERIFY(chip);
        chip->click();
        QCOMPARE(rig.apps.launches().size(), 1);

        rig.show(stopped());
        // Once Spotify runs there is nothing to open, so the notice stays but loses its chip.
        QVERIFY(!spotifyPage.notice()->findChild<NoticeChip*>());
        rig.show(MusicPlayerSilent{});
        QVERIFY(spotifyPage.notice());
    }

    // Every size of the widget, playing with a cover: the cover is drawn
    // where the size puts it; the icon carries its dark badge.
    void everySizeDrawsTheTrack() {
        MusicRig rig;
        rig.show(rig.track(true));
        QImage sheet(480, 7 * 140, QImage::Format_ARGB32);
        sheet.fill(Qt::black);
        QPainter painter(&sheet);
        int top = 0;
        for (const WidgetSize size : allCases<WidgetSize>()) {
            QWidget* made = WidgetContent::make(NotchWidget::Music, size, {.music = rig.context()});
            // The widget is made without a parent, so this pointer owns it and frees it at the end
            // of each round.
            std::unique_ptr<QWidget> view(made);
            auto* widget = qobject_cast<MusicWidget*>(made);
            QVERIFY(widget);
            widget->resize(widget->sizeHint());
            widget->show();
            QTRY_VERIFY(rig.artwork.image(rig.cover));
            const QImage image = test::renderedOnBlack(*widget);
            painter.drawImage(0, top, image);
            top += 140;
            if (auto* compact = qobject_cast<MusicCompact*>(widget->content())) {
                const QPoint centre = compact->coverFrame().center().toPoint();
                if (size == WidgetSize::Icon) {
                    // Two samples bound the badge: it must still darken the cover 9 pixels below
                    // the centre and must have ended 15 pixels to the right, where the plain cover
                    // shows.
                    QVERIFY(qRed(image.pixel(centre + QPoint(0, 9))) < 150);  // the badge, below its symbol
                    QVERIFY(isReddish(image.pixel(centre + QPoint(15, 0))));
                    // The accessible name tells what a click does, which is to pause while
                    // playing; the tooltip names the track, as this size has no room for titles.
                    QCOMPARE(compact->iconButton()->accessibleName(), QString("Pause"));
                    QCOMPARE(compact->iconButton()->toolTip(), QString("Blue Hour · Nova Coast"));
                } else {
                    QVERIFY2(isReddish(image.pixel(centre)), qPrintable(toRaw(size)));
                }
            } else {
                // A size that is not drawn by MusicCompact has to be a large one, and its page has
                // to show the card and not a notice.
                QVERIFY(isLarge(size));
                QVERIFY(qobject_cast<SpotifyPage*>(widget->content())->card());
            }
        }
        painter.end();
    }

    // Without a track: the state line over "Spotify", the placeholder, and
    // at the small size controls that work only while Spotify is not running.
    void compactWithoutATrack() {
        MusicRig rig;
        MusicCompact small(WidgetSize::Small, rig.spotify, &rig.artwork, rig.motion.animator);
        small.resize(WidgetFrame::size(NotchWidget::Music, WidgetSize::Small).toSize());
        QCOMPARE(small.titleLine(), QString("Spotify läuft nicht"));
        for (SpotifyControlButton* control : small.controls())
            QVERIFY(control->isEnabled());
        small.controls()[1]->click();
        QVERIFY(rig.player.commands().isEmpty());  // opens Spotify instead

        rig.show(stopped());
        QCOMPARE(small.titleLine(), QString("Spielt nichts"));
        for (SpotifyControlButton* control : small.controls())
            QVERIFY(!control->isEnabled());
        const QImage idle = test::renderedOnBlack(small);
        const int placeholder = test::greyAt(idle, 4, 4);
        // The placeholder must stand out from the black ground and yet stay far darker than a
        // cover.
        QVERIFY(placeholder > 5 && placeholder < 40);

        rig.show(MusicPlayerSilent{});
        QCOMPARE(small.titleLine(), QString("Keine Freigabe"));

        MusicCompact icon(WidgetSize::Icon, rig.spotify, &rig.artwork, rig.motion.animator);
        icon.resize(67, 59);
        rig.show(stopped());
        const QImage noBadge = test::renderedOnBlack(icon);
        // No badge: the centre shows the placeholder's symbol or its fill.
        QVERIFY(test::greyAt(noBadge, int(icon.coverFrame().left()) + 3, int(icon.coverFrame().top()) + 3) > 5);
        // The icon still sends its command without a track, where the small size's controls are
        // disabled. The list holds just this one because the earlier click, made before Spotify
        // was seen running, sent none.
        icon.iconButton()->click();
        QCOMPARE(rig.player.commands(), QList<MusicCommand>{MusicCommand::PlayPause});
    }

    // Beside the notch: the dim note unless a track plays, a waveform for a
    // playing track without a cover, else the cover (with the titles in a
    // large place).
    void sidePlace() {
        MusicRig rig;
        SlotSources sources;
        sources.spotify = &rig.spotify;
        sources.artwork = &rig.artwork;
        SlotStyle large = SlotStyle::of(true, true, true);
        std::unique_ptr<QWidget> made(SlotContent::make(NotchSlot::Spotify, large, sources, nullptr));
        auto* place = qobject_cast<SpotifySlot*>(made.get());
        QVERIFY(place);
        QCOMPARE(place->row().words(), QString());
        // QColor keeps alpha in 16-bit steps, so 0.3 is not stored exactly and is compared with a
        // tolerance.
        QVERIFY(qAbs(place->row().leadingColor().alphaF() - 0.3f) < 0.01f);
        rig.show(rig.track(false));
        QVERIFY(!place->row().isEmpty());  // paused: still the note
        rig.show(rig.track(true, 83, false));
        QCOMPARE(place->row().leadingColor(), Ink::green());
        rig.show(rig.track(true));
        // This stands before the wait for the picture, so the row has to empty on the reading that
        // names a cover, whether or not it has loaded.
        QVERIFY(place->row().isEmpty());
        QTRY_VERIFY(rig.artwork.image(rig.cover));
        QCOMPARE(place->artworkSide(), 28.0);  // band height 34 less 6
        place->resize(place->sizeHint());
        QVERIFY(place->width() > 28 + 8 + 40);
        const QImage image = test::renderedOnBlack(*place);
        // The cover is 28 pixels wide at the left edge, so 14 is its middle. Bright pixels beyond
        // 40 lie past the cover and have to come from the titles.
        QVERIFY(isReddish(image.pixel(14, place->height() / 2)));
        QVERIFY(test::brightArea(image, 150).right() > 40);
    }

    // Showing the widget's page polls; leaving it reads once more and stops.
    void pagePollsWhileShown() {
        MusicRig rig;
        QWidget page;
        PageActivity::set(page, true);
        // The page owns the view as its parent. No pointer is kept, since the polling is watched
        // on the source.
        new MusicCompact(WidgetSize::HalfSmall, rig.spotify, &rig.artwork, rig.motion.animator, &page);
        page.show();
        QVERIFY(rig.spotify.isPolling());
        // The read begun by showing the page is answered first, so the one pending after a full
        // poll interval comes from the poll alone.
        rig.player.answerReads();
        rig.motion.clock.advance(SpotifyNow::pollSeconds);
        QCOMPARE(rig.player.pendingReads(), 1);
        rig.player.answerReads();
        PageActivity::set(page, false);
        QVERIFY(!rig.spotify.isPolling());
        // Nothing was pending when the page was left, so this read was asked for by leaving it.
        QCOMPARE(rig.player.pendingReads(), 1);
    }
};

KELTO_TEST(MusicViewsTest)
#include "MusicViewsTest.moc"
