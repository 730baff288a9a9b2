#include "model/providers/setup/ProviderAddressProbe.h"

#include "core/Localization.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace kelto::ProviderAddressProbe {

namespace {

using ProviderSetupCheck::Finding;

// Where a redirect would lead, without what could identify the user.
QString shownTarget(const QUrl& target) {
    return target.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

Finding answered(const CappedTransfer& transfer, const QUrl& redirect) {
    // An answer that is not HTTP at all leaves no status.
    if (transfer.status < 100 || transfer.status > 599)
        return {L("Der Server antwortet nicht mit HTTP."), false, true};
    if (transfer.status >= 300 && transfer.status <= 399 && redirect.isValid())
        return {L("Die Adresse leitet nach %@ weiter — der Chat folgt keiner Weiterleitung.", shownTarget(redirect)),
                false, true};
    // A server error is a problem; any other answer shows the server is there.
    return {L("Der Server antwortet (HTTP %lld).", qint64(transfer.status)), false, transfer.status >= 500};
}

// What the transport reported beyond its description.
struct Seen {
    QUrl redirect;  // where a redirect would lead, resolved against the address
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

// A server that sends something other than HTTP, or hangs up before it
// answers, is reached but does not speak HTTP there.
bool isNotHttp(QNetworkReply::NetworkError error) {
    return error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ProtocolFailure ||
           error == QNetworkReply::ProtocolUnknownError;
}

Finding findingOf(const CappedTransfer& transfer, const Seen& seen, const CappedLimits& limits) {
    switch (transfer.failure) {
    case CappedTransfer::Failure::TimedOut:
        return {L("Der Server antwortet nicht — nach %lld s abgebrochen.",
                  qint64(std::chrono::duration_cast<std::chrono::seconds>(limits.timeout).count())),
                false, true};
    case CappedTransfer::Failure::TooLarge:
        return {L("Die Antwort des Servers ist größer als %lld KB — abgebrochen.", qint64(limits.maxBytes / 1024)),
                false, true};
    case CappedTransfer::Failure::Transport:
        if (isNotHttp(seen.error))
            return {L("Der Server antwortet nicht mit HTTP."), false, true};
        return {L("Der Server ist nicht erreichbar: %@", transfer.error), false, true};
    case CappedTransfer::Failure::None:
        break;
    }
    return answered(transfer, seen.redirect);
}

}  // namespace

void probe(QNetworkAccessManager& network, const QUrl& url, const CappedLimits& limits, QObject* context,
           std::function<void(const Finding&)> done) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QNetworkReply* reply = network.get(request);
    auto seen = std::make_shared<Seen>();
    QObject::connect(reply, &QNetworkReply::metaDataChanged, context, [reply, seen, url] {
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (target.isValid())
            seen->redirect = url.resolved(target);
    });
    QObject::connect(reply, &QNetworkReply::errorOccurred, context,
                     [seen](QNetworkReply::NetworkError error) { seen->error = error; });
    cappedTransfer(reply, limits, context, [seen, limits, done = std::move(done)](const CappedTransfer& transfer) {
        done(findingOf(transfer, *seen, limits));
    });
}

}  // namespace kelto::ProviderAddressProbe
