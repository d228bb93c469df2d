#pragma once
// Where game code finds the services: each is registered under the short name of the type
// it is asked for by (`T::ServiceName`: "IAdService", "FirebaseService" …). The first
// registration under a name wins; later ones are ignored. Services live as long as the
// locator, i.e. for the whole run.
//
//     if (auto analytics = ServiceLocator::Lookup<IAnalyticsService>()) analytics->Send(name, parameters);
#include "game/services/IService.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

class ServiceLocator {
public:
    // A new, empty locator becomes the instance (the old one and its services go).
    static void Initiailze();
    static ServiceLocator* Instance() { return _instance.get(); }
    // No locator any more (tests; the end of a run).
    static void Shutdown() { _instance.reset(); }

    template <class T> void Register(std::shared_ptr<T> service) {
        static_assert(std::is_base_of_v<IService, T>, "services are IService");
        RegisterAs(T::ServiceName, std::move(service));
    }
    // The service registered under T's name, or none.
    template <class T> std::shared_ptr<T> Get() const { return std::dynamic_pointer_cast<T>(Find(T::ServiceName)); }
    // Get on the instance; none when there is no locator.
    template <class T> static std::shared_ptr<T> Lookup() {
        ServiceLocator* locator = Instance();
        return locator ? locator->Get<T>() : nullptr;
    }

private:
    void RegisterAs(std::string_view name, std::shared_ptr<IService> service);
    std::shared_ptr<IService> Find(std::string_view name) const;

    std::map<std::string, std::shared_ptr<IService>, std::less<>> _services;
    static inline std::unique_ptr<ServiceLocator> _instance;
};
