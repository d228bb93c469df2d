/*
 * Game code reports an event by name and parameters through Send; SDK services join through
 * AddListener as IAnalytics, whose Send has the same signature.
 */
#pragma once
#include "game/services/IAnalytics.h"
#include "game/services/IService.h"

#include <memory>
#include <string_view>

// Fans every game event out to its listeners.
class IAnalyticsService : public IService {
public:
    static constexpr std::string_view ServiceName = "IAnalyticsService";
    virtual void AddListener(std::shared_ptr<IAnalytics> analytics) = 0;
    virtual void Send(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};
