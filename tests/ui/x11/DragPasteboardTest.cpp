#include "support/X11Client.h"
#include "platform/linux/LinuxDragPasteboard.h"
#include "support/TestRegistry.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using namespace kelto;
using kelto::test::X11Client;

namespace {

// The source of a drag in another program: owns the drag selection and
// answers requests for its data the way it is told to.
class DragSource {
public:
    enum class Answer { Data, Refuse, Incremental, Silent };

    DragSource() : m_window(m_client.createWindow(false)) {}

    bool connected() const { return m_client.connected(); }

    void take() {
        xcb_set_selection_owner(m_client.get(), m_window, m_client.atom("XdndSelection"), XCB_CURRENT_TIME);
        m_client.sync();
    }
    void giveUp() {
        xcb_set_selection_owner(m_client.get(), XCB_WINDOW_NONE, m_client.atom("XdndSelection"), XCB_CURRENT_TIME);
        m_client.sync();
    }

    void answerWith(Answer answer, const QByteArray& uriList = {}) {
        m_answer = answer;
        m_uriList = uriList;
    }

    // Answers the requests that have arrived; silent requests are kept.
    void serve() {
        m_client.drainEvents([this](const xcb_generic_event_t& event) {
            if ((event.response_type & 0x7f) == XCB_SELECTION_REQUEST)
                handle(reinterpret_cast<const xcb_selection_request_event_t&>(event));
        });
    }
    int requestCount() const { return m_requests; }
    // Answers the requests kept while silent, with data.
    void answerKeptRequests() {
        const QList<xcb_selection_request_event_t> kept = std::exchange(m_kept, {});
        for (const xcb_selection_request_event_t& request : kept)
            respond(request, Answer::Data);
    }

private:
    void handle(const xcb_selection_request_event_t& request) {
        ++m_requests;
        if (m_answer == Answer::Silent)
            m_kept.append(request);
        else
            respond(request, m_answer);
    }

    void respond(const xcb_selection_request_event_t& request, Answer answer) {
        xcb_selection_notify_event_t notify = kelto::test::refusal(request);
        if (answer == Answer::Data && request.target == m_client.atom("text/uri-list")) {
            xcb_change_property(m_client.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                request.target, 8, uint32_t(m_uriList.size()), m_uriList.constData());
            notify.property = request.property;
        } else if (answer == Answer::Incremental) {
            const uint32_t size = 1 << 20;
            xcb_change_property(m_client.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                m_client.atom("INCR"), 32, 1, &size);
            notify.property = request.property;
        }
        xcb_send_event(m_client.get(), 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        m_client.sync();
    }

    X11Client m_client;
    xcb_window_t m_window;
    Answer m_answer = Answer::Data;
    QByteArray m_uriList;
    int m_requests = 0;
    QList<xcb_selection_request_event_t> m_kept;
};

// What one request for files came back with.
struct Fetched {
    int calls = 0;
    QList<QUrl> files;
};

}  // namespace

Q_DECLARE_METATYPE(DragSource::Answer)

// The drag pasteboard on a private X server, with the test playing the
// drag's source from a connection of its own.
class DragPasteboardTest : public QObject {
    Q_OBJECT

private:
    static constexpr int kTimeoutMs = 2000;
    // A time-out no test outlasts: what comes back was an answer.
    static constexpr int kNeverMs = 3'600'000;
    static constexpr int kPatienceMs = 10'000;

    // Asks for the files and serves the request until `done` has run.
    static bool fetch(LinuxDragPasteboard& pasteboard, DragSource& source, QObject& context, Fetched& fetched,
                      int timeoutMs = kTimeoutMs) {
        pasteboard.fetchFiles(&context, timeoutMs, [&fetched](QList<QUrl> files) {
            ++fetched.calls;
            fetched.files = files;
        });
        return QTest::qWaitFor(
            [&] {
                source.serve();
                return fetched.calls > 0;
            },
            qMin(timeoutMs, kPatienceMs) + 5000);
    }

    // Everything the pasteboard's connection has received so far has been
    // handled: the server sends in order, so once the answer to a request
    // made now is in, every earlier event is too.
    static bool handledEverythingSoFar(LinuxDragPasteboard& pasteboard, DragSource& source) {
        source.answerWith(DragSource::Answer::Data, "file:///tmp/drag/later\r\n");
        QObject context;
        Fetched later;
        return fetch(pasteboard, source, context, later, kNeverMs) &&
               later.files == QList<QUrl>{QUrl::fromLocalFile("/tmp/drag/later")};
    }

private Q_SLOTS:
    // Each drag takes the selection anew, also from the same window; a
    // selection given up starts no drag.
    void eachNewDragRaisesTheChangeCount() {
        LinuxDragPasteboard pasteboard;
        QVERIFY(pasteboard.isAvailable());
        QSignalSpy changed(&pasteboard, &DragPasteboard::changed);
        const int before = pasteboard.changeCount();
        DragSource source;
        QVERIFY(source.connected());

        source.take();
        QTRY_COMPARE(pasteboard.changeCount(), before + 1);
        source.take();
        QTRY_COMPARE(pasteboard.changeCount(), before + 2);
        source.giveUp();
        DragSource next;
        next.take();
        QTRY_COMPARE(changed.size(), 3);
        QVERIFY(handledEverythingSoFar(pasteboard, next));
        QCOMPARE(changed.size(), 3);
        QCOMPARE(pasteboard.changeCount(), before + 3);
        QCOMPARE(changed.at(0).at(0).toInt(), before + 1);
        QCOMPARE(changed.at(2).at(0).toInt(), before + 3);
    }

    void filesOfTheDragArrive_data() {
        QTest::addColumn<QByteArray>("uriList");
        QTest::addColumn<QList<QUrl>>("files");
        QTest::newRow("two files")
            << QByteArray("file:///tmp/drag/a.txt\r\nfile:///tmp/drag/b%20c.png\r\n")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/drag/a.txt"), QUrl::fromLocalFile("/tmp/drag/b c.png")};
        QTest::newRow("web links beside a file are left out")
            << QByteArray("https://example.org/page\r\nfile:///tmp/drag/kept\r\n")
            << QList<QUrl>{QUrl::fromLocalFile("/tmp/drag/kept")};
        QTest::newRow("only web links") << QByteArray("https://example.org/page\r\n") << QList<QUrl>();
    }
    void filesOfTheDragArrive() {
        QFETCH(QByteArray, uriList);
        QFETCH(QList<QUrl>, files);
        LinuxDragPasteboard pasteboard;
        DragSource source;
        source.take();
        source.answerWith(DragSource::Answer::Data, uriList);
        QObject context;
        Fetched fetched;
        QVERIFY(fetch(pasteboard, source, context, fetched));
        QCOMPARE(fetched.files, files);
        QCOMPARE(fetched.calls, 1);
    }

    void noFilesWhenTheSourceHasNone_data() {
        QTest::addColumn<bool>("owned");
        QTest::addColumn<DragSource::Answer>("answer");
        QTest::newRow("nobody owns the drag selection") << false << DragSource::Answer::Data;
        QTest::newRow("the source has no file list") << true << DragSource::Answer::Refuse;
        QTest::newRow("the source answers incrementally") << true << DragSource::Answer::Incremental;
    }
    void noFilesWhenTheSourceHasNone() {
        QFETCH(bool, owned);
        QFETCH(DragSource::Answer, answer);
        LinuxDragPasteboard pasteboard;
        DragSource source;
        if (owned)
            source.take();
        source.answerWith(answer, "file:///tmp/drag/a.txt\r\n");
        QObject context;
        Fetched fetched;
        // An answer, not the time-out, which no test waits for.
        QVERIFY(fetch(pasteboard, source, context, fetched, kNeverMs));
        QVERIFY(fetched.files.isEmpty());
        QCOMPARE(source.requestCount(), owned ? 1 : 0);
    }

    // A source that does not answer in time counts as carrying nothing;
    // its late answer changes nothing.
    void silentSourceTimesOut() {
        LinuxDragPasteboard pasteboard;
        DragSource source;
        source.take();
        source.answerWith(DragSource::Answer::Silent, "file:///tmp/drag/a.txt\r\n");
        QObject context;
        Fetched fetched;
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(fetch(pasteboard, source, context, fetched, 300));
        QVERIFY(elapsed.elapsed() >= 300);
        QVERIFY(fetched.files.isEmpty());
        QCOMPARE(source.requestCount(), 1);

        source.answerKeptRequests();
        QVERIFY(handledEverythingSoFar(pasteboard, source));
        QCOMPARE(fetched.calls, 1);
        QVERIFY(fetched.files.isEmpty());
    }

    // Requests under way at the same time each get their own answer.
    void overlappingRequestsEachGetTheFiles() {
        LinuxDragPasteboard pasteboard;
        DragSource source;
        source.take();
        source.answerWith(DragSource::Answer::Silent, "file:///tmp/drag/a.txt\r\n");
        QObject context;
        Fetched first;
        Fetched second;
        for (Fetched* fetched : {&first, &second})
            pasteboard.fetchFiles(&context, kTimeoutMs, [fetched](QList<QUrl> files) {
                ++fetched->calls;
                fetched->files = files;
            });
        QVERIFY(QTest::qWaitFor(
            [&] {
                source.serve();
                return source.requestCount() == 2;
            },
            5000));
        source.answerKeptRequests();
        QTRY_VERIFY(first.calls == 1 && second.calls == 1);
        const QList<QUrl> files{QUrl::fromLocalFile("/tmp/drag/a.txt")};
        QCOMPARE(first.files, files);
        QCOMPARE(second.files, files);
    }

    void answerAfterTheContextIsGoneIsDropped() {
        LinuxDragPasteboard pasteboard;
        DragSource source;
        source.take();
        source.answerWith(DragSource::Answer::Data, "file:///tmp/drag/a.txt\r\n");
        Fetched dropped;
        {
            QObject context;
            pasteboard.fetchFiles(&context, kTimeoutMs, [&dropped](QList<QUrl>) { ++dropped.calls; });
        }
        // The next request's answer comes after the first one's.
        QObject context;
        Fetched later;
        QVERIFY(fetch(pasteboard, source, context, later));
        QCOMPARE(source.requestCount(), 2);
        QCOMPARE(later.files.size(), 1);
        QCOMPARE(dropped.calls, 0);
    }
};

KELTO_TEST_X11(DragPasteboardTest)

// Reading the file list a drag carries.
class DragUriListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void localFilesFromUriList_data() {
        QTest::addColumn<QByteArray>("uriList");
        QTest::addColumn<QStringList>("paths");
        const QByteArray thisHost = QHostInfo::localHostName().toUtf8();
        QTest::newRow("CR LF lines") << QByteArray("file:///a/b\r\nfile:///c\r\n") << QStringList{"/a/b", "/c"};
        QTest::newRow("bare LF, no final line end") << QByteArray("file:///a\nfile:///b") << QStringList{"/a", "/b"};
        QTest::newRow("percent-encoded") << QByteArray("file:///a/%C3%A4%20b%0Ac\r\n") << QStringList{"/a/ä b\nc"};
        QTest::newRow("comments and blank lines")
            << QByteArray("# dragged\r\n\r\nfile:///a\r\n") << QStringList{"/a"};
        QTest::newRow("localhost and this host") << QByteArray("file://localhost/a\r\nfile://" + thisHost + "/b\r\n")
                                                 << QStringList{"/a", "/b"};
        QTest::newRow("another machine's file") << QByteArray("file://elsewhere.example/a\r\n") << QStringList();
        QTest::newRow("other schemes")
            << QByteArray("https://example.org/a\r\nsmb://server/share/a\r\nmailto:a@example.org\r\n")
            << QStringList();
        QTest::newRow("relative file URL") << QByteArray("file:a/b\r\n") << QStringList();
        QTest::newRow("scheme in capitals") << QByteArray("FILE:///a\r\n") << QStringList{"/a"};
        QTest::newRow("nothing") << QByteArray() << QStringList();
        // A path that starts with "//" would name a host once made a file URL
        // again; the slashes collapse into one.
        QTest::newRow("empty authority, path after two slashes")
            << QByteArray("file:////server/share/x\r\n") << QStringList{"/server/share/x"};
        QTest::newRow("empty authority, path after three slashes")
            << QByteArray("file://///etc/passwd\r\n") << QStringList{"/etc/passwd"};
        QTest::newRow("localhost, path after two slashes")
            << QByteArray("file://localhost//srv/x\r\n") << QStringList{"/srv/x"};
        // A NUL ends the path wherever the system reads it: "/tmp/a%00b"
        // would open /tmp/a, another file than the one named.
        QTest::newRow("NUL inside the path") << QByteArray("file:///tmp/a%00b\r\nfile:///c\r\n")
                                             << QStringList{"/c"};
    }
    void localFilesFromUriList() {
        QFETCH(QByteArray, uriList);
        QFETCH(QStringList, paths);
        QList<QUrl> expected;
        for (const QString& path : paths)
            expected.append(QUrl::fromLocalFile(path));
        const QList<QUrl> files = DragPasteboard::localFilesFromUriList(uriList);
        QCOMPARE(files, expected);
        for (const QUrl& file : files)
            QVERIFY(file.host().isEmpty());
    }
};

KELTO_TEST(DragUriListTest)
#include "DragPasteboardTest.moc"
