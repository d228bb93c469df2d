/*
 * Keeps weak references to listeners and passes each event to those still alive.
 */
#include "game/services/AnalyticsService.h"

void AnalyticsService::AddListener(std::shared_ptr<IAnalytics> analytics) {
    if (!analytics) return;
    std::lock_guard lock(_lock);
    _analytics.push_back(analytics);
}

void AnalyticsService::Send(const std::string& eventName, const AnalyticsParameters& parameters) {
    std::vector<std::weak_ptr<IAnalytics>> listeners;
    {
        std::lock_guard lock(_lock);
        listeners = _analytics;
    }
    // lock() keeps a listener alive for the length of its call; expired ones are skipped.
    for (const auto& weak : listeners)
        if (auto listener = weak.lock()) listener->Send(eventName, parameters);
}

std::size_t AnalyticsService::ListenerCount() const {
    std::lock_guard lock(_lock);
    // Expired listeners are counted too, as entries are not removed.
    return _analytics.size();
}
