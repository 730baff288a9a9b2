/*
 * Keeps one type-erased service per type in a mutex-guarded map that installing, finding and
 * clearing all share.
 */
#include "platform/Platform.h"

#include <QtGlobal>

#include <mutex>
#include <unordered_map>

namespace kelto {

namespace {
struct Registry {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
};

Registry& registry() {
    static Registry instance;
    return instance;
}
}  // namespace

void Platform::clear() {
    // Declared outside the locked scope, so the services are destroyed after the mutex is
    // released; a destructor calling back into Platform would otherwise deadlock.
    std::unordered_map<std::type_index, std::shared_ptr<void>> old;
    {
        std::lock_guard lock(registry().mutex);
        old.swap(registry().services);
    }
}

void* Platform::find(const std::type_info& type) {
    std::lock_guard lock(registry().mutex);
    auto it = registry().services.find(type);
    // The raw pointer shares no ownership, so it can dangle once the service is replaced or
    // cleared.
    return it == registry().services.end() ? nullptr : it->second.get();
}

void Platform::store(const std::type_info& type, std::shared_ptr<void> service) {
    // Outlives the lock for the same reason as in clear().
    std::shared_ptr<void> old;
    {
        std::lock_guard lock(registry().mutex);
        auto& slot = registry().services[type];
        old = std::exchange(slot, std::move(service));
    }
}

void Platform::missing(const char* typeName) {
    qFatal("Platform service not installed: %s", typeName);
}

}  // namespace kelto
