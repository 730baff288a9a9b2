#pragma once

#include <QString>

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace kelto {

// The registry through which the program obtains its platform services.
// The program installs the Linux backends at start; tests install fakes or
// real backends wired to private services. A service is an abstract class;
// asking for one that nobody installed is a programming error.
class Platform {
public:
    template <class Service>
    static Service& get() {
        auto* service = static_cast<Service*>(find(typeid(Service)));
        if (!service)
            missing(typeid(Service).name());
        return *service;
    }

    template <class Service>
    static bool has() {
        return find(typeid(Service)) != nullptr;
    }

    // Installs a service, replacing (and destroying) an earlier one.
    template <class Service>
    static void install(std::shared_ptr<Service> service) {
        store(typeid(Service), std::static_pointer_cast<void>(std::move(service)));
    }

    // Removes every installed service (tests call this between cases).
    static void clear();

private:
    static void* find(const std::type_info& type);
    static void store(const std::type_info& type, std::shared_ptr<void> service);
    [[noreturn]] static void missing(const char* typeName);
};

}  // namespace kelto
