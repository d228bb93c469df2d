#pragma once
#include "engine/async/Task.h"
#include "game/services/IService.h"

#include <string_view>

// Whether the device is online, asked once (the cloud service at start-up).
class INetService : public IService {
public:
    static constexpr std::string_view ServiceName = "INetService";
    // True when a probe of the network ends without error in time; `timeOut` in seconds.
    virtual vz::Task<bool> IsConnectedAsync(float timeOut) = 0;
};
