#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QUrl>

#include <optional>

namespace kelto {

// Finds the address of the login page in a login tool's output while it
// arrives in chunks. A link is taken only once something after it ends it (a
// blank or line break at the latest), so a link split across two chunks is
// found whole.
class AgentSignInLinkFinder {
public:
    // Text left waiting for the end of a link is at most this long; a longer
    // run without a break is searched as it stands and dropped.
    static constexpr qsizetype pendingLimit = 64 * 1024;

    // The first link in `text` whose scheme is exactly "https" and whose host
    // does not begin with "localhost" (so the local server a tool starts for
    // its callback is never taken for the login page); none when there is no
    // such link.
    static std::optional<QUrl> firstUrl(const QString& text);

    // Takes the next chunk of output (UTF-8, invalid bytes replaced); returns
    // the first login page among the links this chunk completes.
    std::optional<QUrl> feed(const QByteArray& chunk);

private:
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_pending;
};

}  // namespace kelto
