#pragma once
// A listener of the analytics service: an SDK's service that forwards every game event.
#include "game/services/AnalyticsParameters.h"

#include <string>

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};
