/*
 * Stores services by name; the header's typed templates pass through RegisterAs and Find.
 */
#include "game/services/ServiceLocator.h"

#include "platform/Log.h"

void ServiceLocator::Initiailze() { _instance = std::make_unique<ServiceLocator>(); }

void ServiceLocator::RegisterAs(std::string_view name, std::shared_ptr<IService> service) {
    // A null service is dropped without taking the name, so a later registration can still claim
    // it.
    if (!service) return;
    if (_services.find(name) != _services.end()) {
        vz::Log::Warning("A service is already registered as {}; the new one is ignored", name);
        return;
    }
    _services.emplace(std::string(name), std::move(service));
}

std::shared_ptr<IService> ServiceLocator::Find(std::string_view name) const {
    auto it = _services.find(name);
    return it == _services.end() ? nullptr : it->second;
}
