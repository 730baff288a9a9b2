/*
 * Checks how the address of a sign-in page is picked out of the text that agent command line tools
 * print. Some tests hand a whole text to the static firstUrl and compare its result. The others
 * feed byte chunks to a finder object, which has to remember an unfinished address or character
 * from one call to the next. Each streamed case therefore builds its own finder, because leftovers
 * of one stream would change the result of the next. A feed that completes no page is expected to
 * give an empty optional.
 */
#include "model/providers/AgentSignInLinkFinder.h"
#include "support/TestMetaTypes.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QTest>

using namespace kelto;

using OptionalUrl = std::optional<QUrl>;

namespace {
// The state value ends in a hyphen, so rows that put a full stop or an escape sequence behind this
// page also check that trimming stops before the hyphen, which belongs to the address.
const QString claudePage = QStringLiteral(
    "https://claude.ai/oauth/authorize?code=true&client_id=9d1c250a&response_type=code"
    "&redirect_uri=https%3A%2F%2Fconsole.anthropic.com%2Foauth%2Fcode%2Fcallback&scope=user%3Ainference"
    "&state=Zm9v_YmFy-");
const QString codexPage = QStringLiteral(
    "https://auth.openai.com/oauth/authorize?response_type=code&client_id=app_EMoa"
    "&redirect_uri=http%3A%2F%2Flocalhost%3A1455%2Fauth%2Fcallback&state=abc");

// How `codex login` prints its local server and then the page.
QByteArray codexOutput() {
    // The localhost address in the first line must be passed over. The newline at the end is the
    // last byte of the output, and it is what ends the page in linkSplitAcrossChunks.
    return "Starting local login server on http://localhost:1455.\n"
           "If your browser did not open, navigate to this URL to authenticate:\n\n" +
           codexPage.toUtf8() + "\n";
}
}  // namespace

class AgentSignInLinkFinderTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstUrl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalUrl>("page");

        QTest::newRow("codex output") << QString::fromUtf8(codexOutput()) << OptionalUrl(QUrl(codexPage));
        // Localhost is skipped even over https, and the search goes on to the next address instead
        // of giving up.
        QTest::newRow("secure localhost first")
            << "https://localhost:8443/start then " + claudePage << OptionalUrl(QUrl(claudePage));
        QTest::newRow("host beginning with localhost")
            << QString("https://localhost.example.org/x") << OptionalUrl();
        QTest::newRow("two pages: the first") << "Visit " + claudePage + " or https://example.org/other"
                                              << OptionalUrl(QUrl(claudePage));
        QTest::newRow("plain http") << QString("http://example.org/login") << OptionalUrl();
        QTest::newRow("scheme in capitals") << QString("HTTPS://example.org/login") << OptionalUrl();
        QTest::newRow("other schemes")
            << QString("javascript://x%0Aalert(1) file:///etc/passwd ftp://example.org") << OptionalUrl();
        QTest::newRow("sentence punctuation")
            << "Open " + claudePage + "." << OptionalUrl(QUrl(claudePage));
        // The full stop and the outer bracket are cut off, but the bracket that closes "(b" has
        // its partner inside the address and stays.
        QTest::newRow("in brackets") << "(see https://example.org/a_(b))." << OptionalUrl(QUrl("https://example.org/a_(b)"));
        QTest::newRow("coloured") << "\x1b[4m" + claudePage + "\x1b[24m" << OptionalUrl(QUrl(claudePage));
        QTest::newRow("after a colon") << "URL:" + claudePage << OptionalUrl(QUrl(claudePage));
        QTest::newRow("malformed host") << QString("https://[::1/x") << OptionalUrl();
        QTest::newRow("none") << QString("Paste code here if prompted > ") << OptionalUrl();
        // Each cut-off bracket is weighed against the others: a long run of
        // them takes a moment, not minutes.
        QTest::newRow("a million closing brackets")
            << "https://example.org/a" + QString(1000000, u')') + QString(1000000, u']')
            << OptionalUrl(QUrl("https://example.org/a"));
    }

    void firstUrl() {
        QFETCH(QString, text);
        QFETCH(OptionalUrl, page);
        QCOMPARE(AgentSignInLinkFinder::firstUrl(text), page);
    }

    // Output split at any byte still yields the whole page, and only once
    // something has ended it.
    void linkSplitAcrossChunks() {
        const QByteArray output = codexOutput();
        const qsizetype pageStart = output.indexOf("https://auth");
        for (qsizetype cut = 1; cut < output.size(); ++cut) {
            AgentSignInLinkFinder finder;
            const OptionalUrl first = finder.feed(output.left(cut));
            const OptionalUrl second = finder.feed(output.mid(cut));
            const OptionalUrl page = first ? first : second;
            QVERIFY2(page == OptionalUrl(QUrl(codexPage)), qPrintable(QString("cut at %1").arg(cut)));
            // The page fills the bytes from pageStart to pageStart + size - 1, so the first chunk
            // holds the newline behind it just when cut is greater than pageStart + size. The
            // largest cut equals that sum, so for this output the first feed has to stay empty at
            // each cut.
            QVERIFY2(!first || cut > pageStart + codexPage.size(), qPrintable(QString("cut at %1").arg(cut)));
        }
    }

    // Output that arrives a byte at a time is looked at once, not again with
    // every byte: 64 KiB take a moment whatever they hold, and a page among
    // them is still found.
    void bytePiecesAreScannedOnce_data() {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<OptionalUrl>("page");
        const qsizetype size = 64 * 1024;
        QTest::newRow("dots") << QByteArray(size, '.') << OptionalUrl();
        QTest::newRow("one long word") << QByteArray(size, 'a') << OptionalUrl();
        // 61440 letters come before the page, so the finder has to get past a long word that is no
        // address and still recognise the one after the space.
        QTest::newRow("a long word, then the page")
            << QByteArray(size - 4096, 'a') + " " + claudePage.toUtf8() + "\n" << OptionalUrl(QUrl(claudePage));
    }

    void bytePiecesAreScannedOnce() {
        QFETCH(QByteArray, output);
        QFETCH(OptionalUrl, page);
        AgentSignInLinkFinder finder;
        OptionalUrl found;
        QElapsedTimer elapsed;
        elapsed.start();
        for (const char byte : std::as_const(output)) {
            // Most feeds give nothing, so a result is kept when it appears and later empty ones do
            // not wipe it out.
            if (const OptionalUrl next = finder.feed(QByteArray(1, byte)))
                found = next;
        }
        // A wide bound, so a loaded machine cannot trip it: scanned once, the
        // pieces take milliseconds even in the sanitizer build; scanned again
        // with every piece, they took minutes.
        QVERIFY2(elapsed.elapsed() < 30000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(found, page);
    }

    void pageAtTheEndWaitsForWhatEndsIt() {
        AgentSignInLinkFinder finder;
        // The text stops right after the address, and more of it could still follow, so nothing
        // may be reported until the carriage return of the next chunk ends it.
        QCOMPARE(finder.feed("Open " + claudePage.toUtf8()), OptionalUrl());
        QCOMPARE(finder.feed("\r\nPaste code here if prompted > "), OptionalUrl(QUrl(claudePage)));
    }

    void laterPageReplacesEarlierOne() {
        AgentSignInLinkFinder finder;
        QCOMPARE(finder.feed(claudePage.toUtf8() + "\n"), OptionalUrl(QUrl(claudePage)));
        // A page is reported once: a later chunk without an address must not bring the earlier one
        // back.
        QCOMPARE(finder.feed("nothing new\n"), OptionalUrl());
        QCOMPARE(finder.feed("retry: " + codexPage.toUtf8() + "\n"), OptionalUrl(QUrl(codexPage)));
    }

    void characterSplitBetweenChunks() {
        const QByteArray text = QString::fromUtf8("Öffne » ").toUtf8() + claudePage.toUtf8() + " «\n";
        AgentSignInLinkFinder finder;
        // "Ö" takes two bytes in UTF-8, so the first chunk is not valid text by itself and its
        // byte has to be held until the second arrives.
        QCOMPARE(finder.feed(text.left(1)), OptionalUrl());  // half of "Ö"
        QCOMPARE(finder.feed(text.mid(1)), OptionalUrl(QUrl(claudePage)));
    }
};

KELTO_TEST(AgentSignInLinkFinderTest)
#include "AgentSignInLinkFinderTest.moc"
