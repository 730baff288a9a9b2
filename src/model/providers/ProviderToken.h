#pragma once

#include <QString>

#include <optional>

namespace kelto {

class SecretStore;

// The API tokens of user-defined providers' endpoints, kept in the secret
// service (one item per provider id), never in a file and never in a log.
// Each call waits on the secret service: call them off the main thread.
namespace ProviderToken {

// The service under which every provider token is filed; the account is the
// provider's id.
inline constexpr char service[] = "app.kelto.mac.provider-token";

// The token, untrimmed; none when there is no item, the secret service
// refuses, or the stored bytes are not UTF-8 text.
std::optional<QString> read(SecretStore& secrets, const QString& id);
// Stores `token` as UTF-8, replacing the provider's item; true when the
// secret service took it.
bool store(SecretStore& secrets, const QString& token, const QString& id);
// Deletes the provider's item, if any.
void remove(SecretStore& secrets, const QString& id);

}  // namespace ProviderToken
}  // namespace kelto
