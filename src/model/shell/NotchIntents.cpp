#include "model/shell/NotchIntents.h"

#include <QUrlQuery>

namespace kelto::NotchIntents {

QUrl messageUrl(const QString& title, const QString& subtitle, const QString& symbol) {
    QUrlQuery query;
    // Encode everything that could end or split a query item, so the parser
    // gets back exactly the texts given here.
    const auto encoded = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    query.setQueryItems({{QStringLiteral("title"), encoded(title)},
                         {QStringLiteral("subtitle"), encoded(subtitle)},
                         {QStringLiteral("symbol"), encoded(symbol)}});
    QUrl url;
    url.setScheme(QStringLiteral("kelto"));
    url.setHost(QStringLiteral("notify"));
    url.setQuery(query.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return url;
}

}  // namespace kelto::NotchIntents
