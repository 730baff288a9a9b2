#include "model/providers/AgentSignInLinkFinder.h"

namespace kelto {

namespace {

// The characters a URL may hold (RFC 3986: unreserved, reserved and "%").
bool isUrlCharacter(QChar c) {
    if (c.unicode() >= 0x80)
        return false;
    const char a = char(c.unicode());
    return (a >= 'a' && a <= 'z') || (a >= 'A' && a <= 'Z') || (a >= '0' && a <= '9') ||
           QByteArrayView("-._~:/?#[]@!$&'()*+,;=%").contains(a);
}

// Punctuation that ends a sentence around a link is not part of it; a
// closing bracket is, when the link opened it. The brackets are counted once
// and the counts follow each character cut off.
QString withoutTrailingPunctuation(QString link) {
    qsizetype opened = link.count(u'(');
    qsizetype closed = link.count(u')');
    qsizetype openedSquare = link.count(u'[');
    qsizetype closedSquare = link.count(u']');
    qsizetype end = link.size();
    while (end > 0) {
        const QChar last = link.at(end - 1);
        const bool unbalancedParen = last == u')' && closed > opened;
        const bool unbalancedBracket = last == u']' && closedSquare > openedSquare;
        if (!QStringView(u".,;:!?'").contains(last) && !unbalancedParen && !unbalancedBracket)
            break;
        closed -= last == u')' ? 1 : 0;
        closedSquare -= last == u']' ? 1 : 0;
        --end;
    }
    link.truncate(end);
    return link;
}

bool isLoginPage(const QString& link) {
    const QUrl url(link, QUrl::StrictMode);
    return url.isValid() && !url.host().startsWith(QLatin1String("localhost"));
}

}  // namespace

std::optional<QUrl> AgentSignInLinkFinder::firstUrl(const QString& text) {
    // Only secure links count, so their scheme is all there is to look for;
    // the text before it may be anything (a colour code, a word, a colon).
    const QLatin1String scheme("https://");
    qsizetype start = text.indexOf(scheme);
    while (start >= 0) {
        qsizetype end = start + scheme.size();
        while (end < text.size() && isUrlCharacter(text.at(end)))
            ++end;
        const QString link = withoutTrailingPunctuation(text.mid(start, end - start));
        if (isLoginPage(link))
            return QUrl(link, QUrl::StrictMode);
        start = text.indexOf(scheme, end);
    }
    return std::nullopt;
}

// Each piece is looked at once: what is pending is a run of URL characters
// (the possible start of a link), so only the new text can end it.
std::optional<QUrl> AgentSignInLinkFinder::feed(const QByteArray& chunk) {
    const QString text = m_decoder.decode(chunk);
    qsizetype ended = text.size();
    while (ended > 0 && isUrlCharacter(text.at(ended - 1)))
        --ended;
    std::optional<QUrl> found;
    if (ended > 0) {
        found = firstUrl(m_pending + QStringView(text).left(ended));
        m_pending = text.mid(ended);
    } else {
        m_pending += text;
    }
    if (m_pending.size() <= pendingLimit)
        return found;
    const std::optional<QUrl> inLongRun = firstUrl(m_pending);
    m_pending.clear();
    return found ? found : inLongRun;
}

}  // namespace kelto
