#pragma once

#include "core/CappedGet.h"
#include "model/providers/setup/ProviderSetupCheck.h"

#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QObject;

namespace kelto {

// A trial request to a provider's chat address while it is set up: a plain
// GET without the token, that tells whether a web server answers there at
// all. It stops at its limits (the deadline, the size cap), follows no
// redirect (the chat follows none either) and sends nothing of the user's.
namespace ProviderAddressProbe {

// The limits of the trial: a server that hangs or answers without end is
// given up on.
inline constexpr CappedLimits limits{std::chrono::seconds(10), qint64(1024) * 1024};

// Asks `url` and calls `done` once on `context`'s thread with the finding
// (never blocking), unless `context` goes first.
void probe(QNetworkAccessManager& network, const QUrl& url, const CappedLimits& limits, QObject* context,
           std::function<void(const ProviderSetupCheck::Finding&)> done);

}  // namespace ProviderAddressProbe
}  // namespace kelto
