#pragma once
// The mark of everything the service locator holds. Each interface (or class) a service is
// registered under names its locator key in `ServiceName`: the type's short name.
class IService {
public:
    virtual ~IService() = default;
};
