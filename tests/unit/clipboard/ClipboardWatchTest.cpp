/*
 * Drives the clipboard watch with a fake pasteboard, a fake application directory and a clock
 * moved by hand, and checks what reaches the history. Most tests put content on the pasteboard,
 * call poll(), and then settle(), because copied text is worked out on a pool and lands later.
 * Images are expected in the history as soon as poll() returns. A semaphore can block the pool,
 * which lets a test look at the state while a text is still under way.
 */
#include "core/Clock.h"
#include "core/Defaults.h"
#include "core/settings/RawDefaults.h"
#include "model/clipboard/ClipboardDocument.h"
#include "model/clipboard/ClipboardWatch.h"
#include "model/clipboard/NotchClipboard.h"
#include "platform/fake/FakeAppDirectory.h"
#include "platform/fake/FakePasteboard.h"
#include "support/QueuedWork.h"
#include "support/TestHome.h"
#include "support/TestRegistry.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kelto;

namespace {

using FrontApplication = ClipboardWatch::FrontApplication;

// Declare the fixture before the store that open() returns: the store is then destroyed first,
// while the defaults, clock, pasteboard and pool it was given still exist.
struct WatchFixture {
    test::TestHome home;
    Defaults defaults{home.configHome() + "/kelto/defaults.json", {QStringLiteral("kelto")}};
    ManualClock clock;
    std::optional<FrontApplication> front;
    FakeAppDirectory applications;
    FakePasteboard pasteboard;
    // Members are destroyed in reverse order, so the gate has to stand before the pool: a job
    // waiting in acquire() needs the semaphore to outlive it.
    QSemaphore poolGate;
    // holdPool() blocks later work with a single job, which relies on this pool running one job at
    // a time.
    WorkPool pool{QStringLiteral("clipboard"), 1};

    // A test that fails early returns before releasePool(). The surplus permits let a job still
    // waiting at the gate finish before the members are destroyed.
    ~WatchFixture() { poolGate.release(1000); }

    std::unique_ptr<NotchClipboard> open() {
        auto store = std::make_unique<NotchClipboard>(home.dataHome() + "/kelto/Kopiert.json", defaults, clock,
                                                      pasteboard, pool);
        // The source reads `front` at the time it is called, so a test can change the front
        // application after opening the store.
        store->watch().setFrontApplicationSource([this] { return front; });
        store->watch().setApplicationDirectory(&applications);
        return store;
    }
    // Lets the texts under way reach the history.
    void settle() { test::finishWork(pool); }
    // Keeps the work pool busy until release().
    void holdPool() {
        pool.start([this] { poolGate.acquire(); });
    }
    // Gives one permit, enough for one holdPool(). The held job uses it up, so a later hold blocks
    // again.
    void releasePool() { poolGate.release(); }
};

void copyToClipboard(Pasteboard& pasteboard, const QString& text, const QStringList& markers = {}) {
    auto* content = new QMimeData;
    content->setText(text);
    // A marker counts by being present as a format; the data under it is only filler.
    for (const QString& marker : markers)
        content->setData(marker, "secret");
    pasteboard.setContent(content);
}

QByteArray pngBytes() {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QStringList entryTexts(const QList<ClipboardEntry>& entries) {
    QStringList list;
    for (const ClipboardEntry& entry : entries)
        list.append(entry.text);
    return list;
}

}  // namespace

// Every test builds its own WatchFixture, so no history, setting or clipboard content passes from
// one test or row to the next.
class ClipboardWatchTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Two limits apply together: 8192 characters as a reader counts them, and 256 KiB in UTF-8.
    // The rows sit on each limit and just past it.
    void keepsOnlyAllowedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("markers");
        QTest::addColumn<bool>("kept");
        const QString flag = QStringLiteral("\U0001F1E9\U0001F1EA");  // one character of four code units
        QTest::newRow("plain") << "hallo" << QStringList{} << true;
        QTest::newRow("surrounding blanks stay") << " hallo \n" << QStringList{} << true;
        QTest::newRow("only blanks and line breaks") << " \n\t\u2028 " << QStringList{} << false;
        QTest::newRow("8192 characters") << QString(8192, 'a') << QStringList{} << true;
        QTest::newRow("8193 characters") << QString(8193, 'a') << QStringList{} << false;
        // 8192 flags are 32,768 code units but only 65,536 bytes, so counting code units instead
        // of characters would wrongly refuse this row.
        QTest::newRow("8192 flags") << flag.repeated(8192) << QStringList{} << true;
        QTest::newRow("8193 flags") << flag.repeated(8193) << QStringList{} << false;
        // Few characters, many bytes: "c" with a pile of accents is one.
        const QString accents = QString(131071, QChar(0x0301));  // 262,142 bytes in UTF-8
        // The accents join the second "c", which makes two characters. The bytes are 2 + 262,142 =
        // 262,144, exactly 256 KiB, and one more "c" goes over.
        QTest::newRow("256 KiB") << QStringLiteral("cc") + accents << QStringList{} << true;
        QTest::newRow("256 KiB and a byte") << QStringLiteral("ccc") + accents << QStringList{} << false;
        // Each character takes 1 + 50 × 2 = 101 bytes, so 8000 of them make 808,000: within the
        // character limit, far over the byte limit.
        QTest::newRow("800 KB in 8000 characters")
            << QString(u'c' + QString(50, QChar(0x0301))).repeated(8000) << QStringList{} << false;
        // The rows come from the list itself, so a marker added there is tested without a change
        // here.
        for (const QString& marker : Pasteboard::privacyMarkers())
            QTest::newRow(qPrintable(marker)) << "password" << QStringList{marker} << false;
    }

    void keepsOnlyAllowedText() {
        QFETCH(QString, text);
        QFETCH(QStringList, markers);
        QFETCH(bool, kept);
        QMimeData content;
        content.setText(text);
        for (const QString& marker : markers)
            content.setData(marker, "secret");
        const std::optional<QString> keepable = ClipboardWatch::keepableText(content);
        QCOMPARE(keepable.has_value(), kept);
        // Kept text has to come back unchanged; blanks matter for the decision but are not
        // trimmed.
        if (kept)
            QCOMPARE(*keepable, text);
    }

    // Removing the entry makes a second capture visible: if poll() took the same copy again, "one"
    // would return to the history. The second copy then shows that the watch still takes new
    // content.
    void eachCopyIsLookedAtOnce() {
        WatchFixture fixture;
        auto store = fixture.open();
        copyToClipboard(fixture.pasteboard, QStringLiteral("one"));
        store->watch().poll();
        fixture.settle();
        store->remove(store->entries().first());
        store->watch().poll();
        fixture.settle();
        QVERIFY(store->entries().isEmpty());

        copyToClipboard(fixture.pasteboard, QStringLiteral("two"));
        store->watch().poll();
        fixture.settle();
        QCOMPARE(entryTexts(store->entries()), QStringList{"two"});
    }

    void ignoresCopiesFromExcludedApplications_data() {
        QTest::addColumn<QString>("front");
        QTest::addColumn<QString>("activatedBefore");
        // An invalid QVariant means that no list is stored and the built-in one applies. A stored
        // empty list is a different case: it excludes nothing.
        QTest::addColumn<QVariant>("storedList");
        QTest::addColumn<bool>("kept");
        const QString keepass = QStringLiteral("org.keepassxc.keepassxc");
        const QString terminal = QStringLiteral("org.gnome.Terminal");
        QTest::newRow("password manager in front") << keepass << QString() << QVariant() << false;
        QTest::newRow("id in another case") << QStringLiteral("org.KeePassXC.keepassxc") << QString() << QVariant()
                                            << false;
        QTest::newRow("another packaging of it") << QStringLiteral("keepassxc_keepassxc") << QString() << QVariant()
                                                 << false;
        // The terminal is in front when the poll runs, but the password manager was activated
        // since the poll before, so the copy may have come from it.
        QTest::newRow("switched away before the poll") << terminal << keepass << QVariant() << false;
        QTest::newRow("other application") << terminal << QString() << QVariant() << true;
        QTest::newRow("stored empty list") << keepass << QString() << QVariant(QVariantList{}) << true;
        QTest::newRow("stored own list") << terminal << QString() << QVariant(QVariantList{terminal}) << false;
        // The stored id belongs to another system. It excludes the front application only through
        // the desktop ids mapped to it in the test below.
        QTest::newRow("earlier list of other systems' ids")
            << QStringLiteral("org.gnome.seahorse.Application") << QString()
            << QVariant(QVariantList{QStringLiteral("com.apple.keychainaccess")}) << false;
    }

    void ignoresCopiesFromExcludedApplications() {
        QFETCH(QString, front);
        QFETCH(QString, activatedBefore);
        QFETCH(QVariant, storedList);
        QFETCH(bool, kept);
        WatchFixture fixture;
        // These mappings let one application be recognised under several ids. The ids in the rows
        // are the desktop file names without ".desktop".
        fixture.applications.mapDesktopIds(
            QStringLiteral("org.keepassxc.KeePassXC"),
            {QStringLiteral("org.keepassxc.KeePassXC.desktop"), QStringLiteral("keepassxc_keepassxc.desktop")});
        fixture.applications.mapDesktopIds(QStringLiteral("com.apple.keychainaccess"),
                                           {QStringLiteral("org.gnome.seahorse.Application.desktop")});
        if (storedList.isValid())
            RawDefaults(fixture.defaults).set("notchClipboardExcludedApps", storedList);
        RawDefaults(fixture.defaults).set("notchClipboardEnabled", true);
        auto store = fixture.open();
        // This poll comes before the activation, so the activation falls between two polls, just
        // as when a user switches applications between them.
        store->watch().poll();
        store->watch().applicationActivated(activatedBefore);
        fixture.front = FrontApplication{QStringLiteral("Front"), front};

        copyToClipboard(fixture.pasteboard, QStringLiteral("copied"));
        store->watch().poll();
        fixture.settle();
        QCOMPARE(store->entries().size(), kept ? 1 : 0);
        if (kept) {
            QCOMPARE(store->entries().first().app, QStringLiteral("Front"));
            QCOMPARE(store->entries().first().bundle, front);
        }

        // The skipped copy counts as seen.
        fixture.front.reset();
        // No excluded application is in front any more, so a skipped copy that was still pending
        // would be taken now. The count has to stay as it was.
        store->watch().poll();
        fixture.settle();
        QCOMPARE(store->entries().size(), kept ? 1 : 0);
    }

    void markedImagesAreNeverKept() {
        WatchFixture fixture;
        auto store = fixture.open();
        // The reader is set by the test and accepts any PNG, so only the marker can keep the first
        // image out.
        store->watch().setImageReader([](const QMimeData& content) -> std::optional<ClipboardWatch::Image> {
            if (!content.hasFormat("image/png"))
                return std::nullopt;
            return ClipboardWatch::Image{content.data("image/png"), QStringLiteral("png"), QStringLiteral("Bild")};
        });
        auto* marked = new QMimeData;
        marked->setData("image/png", pngBytes());
        // The marker carries no data here, so its presence alone has to be enough.
        marked->setData("org.nspasteboard.TransientType", "");
        fixture.pasteboard.setContent(marked);
        store->watch().poll();
        QVERIFY(store->entries().isEmpty());

        // The same bytes without the marker are kept, which shows that the empty history above was
        // not due to a reader that finds nothing.
        auto* unmarked = new QMimeData;
        unmarked->setData("image/png", pngBytes());
        fixture.pasteboard.setContent(unmarked);
        store->watch().poll();
        QCOMPARE(store->entries().size(), 1);
        QVERIFY(store->entries().first().isImage());
    }

    // Checking a copied text and comparing it with the history take long
    // for a long text of accents: the look at the clipboard hands that to
    // the work pool and returns, and the text lands once it is done, in
    // place of an equivalent stored entry whose pin it keeps.
    void aCopiedTextIsWorkedOutOffTheMainThread() {
        WatchFixture fixture;
        // 2500 × 101 bytes stays below 262,144, and 2500 characters below 8192, so the text is
        // long to compare but still allowed.
        const QString copied = QString(u'c' + QString(50, QChar(0x0301))).repeated(2500);  // 252,500 bytes
        QList<ClipboardEntry> stored;
        for (int i = 0; i < 75; ++i)
            stored.append({QUuid::createUuid(), QStringLiteral("text %1").arg(i), fixture.clock.now()});
        // Composing turns each "c" and its first accent into one code point. The stored text
        // therefore differs from the copy in its code units but is canonically equivalent to it.
        const QString composed = copied.normalized(QString::NormalizationForm_C);
        stored.append({QUuid::createUuid(), composed, fixture.clock.now(), true});
        fixture.home.writeFile(".local/share/kelto/Kopiert.json", ClipboardDocument::encode(stored));
        // The limit lies above the 76 stored entries, so a changed count cannot come from
        // trimming.
        RawDefaults(fixture.defaults).set("notchClipboardLimit", 100);
        auto store = fixture.open();
        fixture.holdPool();

        copyToClipboard(fixture.pasteboard, copied);
        store->watch().poll();
        // Delivers any result already queued for this thread. The unchanged history afterwards
        // shows that the text is really waiting for the pool.
        QCoreApplication::processEvents();
        QCOMPARE(store->entries(), stored);

        fixture.releasePool();
        fixture.settle();
        // 75 plain entries and the pinned one make 76. A count of 77 would mean that the copy was
        // added beside its equivalent instead of replacing it.
        QCOMPARE(store->entries().size(), 76);
        QCOMPARE(store->entries().first().text, copied);
        QVERIFY(store->entries().first().pinned);
    }

    // A text still under way when a newer copy comes, or the history is
    // cleared, is dropped: it never lands before what came after it.
    void aTextOvertakenIsDropped() {
        WatchFixture fixture;
        auto store = fixture.open();
        // The pool is held before the first copy, so both texts are polled before either is worked
        // out, and "older" finishes when it is already out of date.
        fixture.holdPool();
        copyToClipboard(fixture.pasteboard, QStringLiteral("older"));
        store->watch().poll();
        copyToClipboard(fixture.pasteboard, QStringLiteral("newer"));
        store->watch().poll();
        fixture.releasePool();
        fixture.settle();
        QCOMPARE(entryTexts(store->entries()), QStringList{"newer"});

        fixture.holdPool();
        copyToClipboard(fixture.pasteboard, QStringLiteral("before clearing"));
        store->watch().poll();
        // Clearing happens while the text waits at the gate; its later result must not refill the
        // emptied history.
        store->clear();
        fixture.releasePool();
        fixture.settle();
        QVERIFY(store->entries().isEmpty());
    }

    void copyingBackIsNotCapturedAgain() {
        WatchFixture fixture;
        auto store = fixture.open();
        store->add(QStringLiteral("a"), std::nullopt, std::nullopt);
        store->add(QStringLiteral("b"), std::nullopt, std::nullopt);
        // The newest entry comes first, so last() is "a". Capturing it again would move it in
        // front of "b".
        store->copy(store->entries().last());
        QCOMPARE(fixture.pasteboard.content()->text(), QStringLiteral("a"));
        store->watch().poll();
        QCOMPARE(entryTexts(store->entries()), (QStringList{"b", "a"}));
    }

    void copyingBackAnImageOffersItsBytesAndTheImage() {
        WatchFixture fixture;
        auto store = fixture.open();
        const QByteArray png = pngBytes();
        store->addImage(png, QStringLiteral("png"), QStringLiteral("Bild"), std::nullopt, std::nullopt);
        // Lets pending writes end before the image is copied back, so the result does not depend
        // on timing.
        store->waitForWrites();
        store->copy(store->entries().first());

        const QMimeData* content = fixture.pasteboard.content();
        QCOMPARE(content->data("image/png"), png);
        // Qt keeps image data under a format of its own, so PNG bytes alone would not make
        // hasImage() true. Both forms have to be offered.
        QVERIFY(content->hasImage());
        store->watch().poll();
        QCOMPARE(store->entries().size(), 1);
    }

    void switchingOnCapturesWhatWasCopiedWhileOff() {
        WatchFixture fixture;
        auto store = fixture.open();
        QVERIFY(!store->watch().isWatching());
        copyToClipboard(fixture.pasteboard, QStringLiteral("copied while off"));
        store->setEnabled(true);
        QCOMPARE(RawDefaults(fixture.defaults).storedValue("notchClipboardEnabled"), QVariant(true));
        fixture.clock.advance(1);  // past the first poll, 0.6 s after switching on
        fixture.settle();
        QCOMPARE(entryTexts(store->entries()), QStringList{"copied while off"});
    }

    void switchingOffStopsTheWatch() {
        WatchFixture fixture;
        RawDefaults(fixture.defaults).set("notchClipboardEnabled", true);
        auto store = fixture.open();
        QVERIFY(store->watch().isWatching());
        store->setEnabled(false);
        QVERIFY(!store->watch().isWatching());
        QCOMPARE(RawDefaults(fixture.defaults).storedValue("notchClipboardEnabled"), QVariant(false));

        copyToClipboard(fixture.pasteboard, QStringLiteral("copied while off"));
        // Three intervals of 0.6 s pass, so a timer left running would have polled and captured
        // the text.
        fixture.clock.advance(3 * 0.6);  // the watch polls on the store's clock
        fixture.settle();
        QVERIFY(store->entries().isEmpty());
    }

    void settingTheSameValueChangesNothing() {
        WatchFixture fixture;
        auto store = fixture.open();
        QSignalSpy settings(&fixture.defaults, &Defaults::changed);
        QSignalSpy enabled(store.get(), &NotchClipboard::enabledChanged);
        // Off is already the value when nothing is stored, so this call must not write a `false`
        // into the defaults.
        store->setEnabled(false);
        QVERIFY(!RawDefaults(fixture.defaults).storedValue("notchClipboardEnabled").isValid());
        store->setEnabled(true);
        store->setEnabled(true);
        // Of the three calls only the first setEnabled(true) changes anything, hence one signal
        // from the defaults and one from the store.
        QCOMPARE(settings.size(), 1);
        QCOMPARE(enabled.size(), 1);
    }

    void onlyAStoredTrueSwitchesOnAtStart_data() {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("watching");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        // Text is not converted to a bool: only a real `true` switches the watch on.
        QTest::newRow("text YES") << QVariant(QStringLiteral("YES")) << false;
    }

    void onlyAStoredTrueSwitchesOnAtStart() {
        QFETCH(QVariant, stored);
        QFETCH(bool, watching);
        WatchFixture fixture;
        // The value is stored before open(), because the test is about what the store reads as it
        // starts.
        RawDefaults(fixture.defaults).set("notchClipboardEnabled", stored);
        auto store = fixture.open();
        QCOMPARE(store->enabled(), watching);
        QCOMPARE(store->watch().isWatching(), watching);
    }
};

KELTO_TEST(ClipboardWatchTest)

#include "ClipboardWatchTest.moc"
