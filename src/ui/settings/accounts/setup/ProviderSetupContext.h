#pragma once

namespace kelto {

class ProviderControl;
class SecretStore;
class WorkPool;

// What the setup of a user-defined provider saves through: the roster that
// reloads the providers' documents, the keyring that keeps its key, and the
// pool its checks run on off the main thread. All must outlive the sheet.
struct ProviderSetupContext {
    ProviderControl& providers;
    SecretStore& secrets;
    WorkPool& pool;
};

}  // namespace kelto
