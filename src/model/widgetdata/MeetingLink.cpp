#include "model/widgetdata/MeetingLink.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace kelto::MeetingLink {

namespace {

// Zoom, Google Meet, Teams for business, Teams for personal use, Webex, FaceTime.
constexpr std::array<QStringView, 6> meetingHosts = {
    u"zoom.us", u"meet.google.com", u"teams.microsoft.com", u"teams.live.com", u"webex.com", u"facetime.apple.com",
};

// Links as people write them in free text: with a scheme, or starting with
// "www." (which, having no scheme, is taken as plain http).
const QRegularExpression& linkPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b[A-Za-z][A-Za-z0-9+.\-]*://|\bwww\.)[^\s<>"]+)"));
    return pattern;
}

// Punctuation that closes the sentence around a link rather than the link.
QString withoutTrailingPunctuation(QString link) {
    while (!link.isEmpty() && QStringView(u".,;:!?)]}'").contains(link.back()))
        link.chop(1);
    return link;
}

QUrl detectedUrl(const QString& text) {
    const QString link = withoutTrailingPunctuation(text);
    if (link.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + link, QUrl::StrictMode);
    return QUrl(link, QUrl::StrictMode);
}

}  // namespace

bool isMeetingUrl(const QUrl& url) {
    if (url.scheme().toLower() != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return false;
    for (QStringView meetingHost : meetingHosts) {
        if (host == meetingHost)
            return true;
        if (host.endsWith(meetingHost) && host.at(host.size() - meetingHost.size() - 1) == u'.')
            return true;
    }
    return false;
}

std::optional<QUrl> find(const QUrl& eventUrl, const QString& location, const QString& notes) {
    if (isMeetingUrl(eventUrl))
        return eventUrl;
    QStringList parts;
    if (!location.isNull())
        parts << location;
    if (!notes.isNull())
        parts << notes;
    const QString text = parts.join(u' ');
    QRegularExpressionMatchIterator matches = linkPattern().globalMatch(text);
    while (matches.hasNext()) {
        const QUrl url = detectedUrl(matches.next().captured());
        if (url.isValid() && isMeetingUrl(url))
            return url;
    }
    return std::nullopt;
}

}  // namespace kelto::MeetingLink
