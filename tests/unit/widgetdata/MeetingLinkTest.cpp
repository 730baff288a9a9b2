/*
 * Checks how a video meeting link is recognised and how one is picked from a calendar event. The
 * first pair of methods judges single addresses by scheme and host; the second feeds an event's
 * own URL, its location and its notes to the search and expects the first acceptable link or none.
 * The search has to apply the same host and https rules as the single check.
 */
#include "model/widgetdata/MeetingLink.h"
#include "support/TestRegistry.h"

#include <QTest>

using namespace kelto;

class MeetingLinkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void meetingUrls_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("meeting");
        QTest::newRow("zoom") << "https://zoom.us/j/123" << true;
        QTest::newRow("subdomain") << "https://acme.zoom.us/j/123" << true;
        // Scheme and host ignore case; QUrl lowercases both when it parses.
        QTest::newRow("capitals") << "HTTPS://Meet.Google.COM/abc-defg-hij" << true;
        QTest::newRow("teams business") << "https://teams.microsoft.com/l/meetup-join/x" << true;
        QTest::newRow("teams personal") << "https://teams.live.com/meet/1" << true;
        QTest::newRow("webex") << "https://acme.webex.com/meet/x" << true;
        QTest::newRow("facetime") << "https://facetime.apple.com/join#v=1" << true;
        QTest::newRow("plain http") << "http://zoom.us/j/123" << false;
        // A subdomain must be separated by a dot; comparing the bare ending "zoom.us" would let
        // this host through.
        QTest::newRow("same letters without dot") << "https://notzoom.us/j/123" << false;
        // The known host has to stand at the end of the name, not at its start.
        QTest::newRow("meeting host as a subdomain elsewhere") << "https://zoom.us.example.com/j/1" << false;
        QTest::newRow("other host") << "https://example.com/zoom.us" << false;
        // Without a scheme QUrl reads the text as a relative path, so there is no host to compare.
        QTest::newRow("no scheme") << "zoom.us/j/123" << false;
    }

    void meetingUrls() {
        QFETCH(QString, url);
        QFETCH(bool, meeting);
        QCOMPARE(MeetingLink::isMeetingUrl(QUrl(url)), meeting);
    }

    void linkOfAnEvent_data() {
        QTest::addColumn<QString>("eventUrl");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("link");  // empty: none
        QTest::newRow("own url") << "https://acme.zoom.us/j/1" << QString() << "https://meet.google.com/x" << "https://acme.zoom.us/j/1";
        // An own URL that is no meeting does not end the search.
        QTest::newRow("own url not a meeting, notes hold one")
            << "https://example.com/agenda" << QString() << "Join: https://meet.google.com/abc" << "https://meet.google.com/abc";
        // Within one text the search goes on past links that don't qualify.
        QTest::newRow("unrelated link first")
            << QString() << QString() << "See https://example.com/doc and https://zoom.us/j/9 today" << "https://zoom.us/j/9";
        QTest::newRow("location before notes")
            << QString() << "https://teams.live.com/meet/1" << "https://zoom.us/j/9" << "https://teams.live.com/meet/1";
        // The closing bracket and full stop belong to the sentence and must not end up in the
        // link.
        QTest::newRow("sentence punctuation") << QString() << QString() << "Dial in (https://zoom.us/j/9)." << "https://zoom.us/j/9";
        QTest::newRow("unsecured meeting link") << QString() << QString() << "http://zoom.us/j/9" << QString();
        QTest::newRow("written without scheme") << QString() << QString() << "www.zoom.us/j/9" << QString();
        QTest::newRow("look-alike host") << QString() << QString() << "https://notzoom.us/j/9" << QString();
        QTest::newRow("nothing") << QString() << QString() << QString() << QString();
    }

    void linkOfAnEvent() {
        QFETCH(QString, eventUrl);
        QFETCH(QString, location);
        QFETCH(QString, notes);
        QFETCH(QString, link);
        const std::optional<QUrl> found = MeetingLink::find(QUrl(eventUrl), location, notes);
        // No result becomes an empty QUrl, whose text is empty and so matches the rows that expect
        // none.
        QCOMPARE(found.value_or(QUrl()).toString(), link);
    }
};

KELTO_TEST(MeetingLinkTest)
#include "MeetingLinkTest.moc"
