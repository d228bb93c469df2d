#pragma once
// Fans every event out to the listeners, in the order they were added: the attribution
// service from start-up, the cloud service once it has signed in. The list is guarded by
// one lock shared by all instances, since the cloud service adds itself from a task's
// continuation; a send copies the list under the lock and calls the listeners outside it,
// so a listener may add another without a deadlock. The service does not keep its
// listeners alive: they belong to the locator.
#include "game/services/IAnalyticsService.h"

#include <mutex>
#include <vector>

class AnalyticsService final : public IAnalyticsService {
public:
    void AddListener(std::shared_ptr<IAnalytics> analytics) override;
    // No listener: the event is dropped.
    void Send(const std::string& eventName, const AnalyticsParameters& parameters) override;
    std::size_t ListenerCount() const;

private:
    static inline std::mutex _lock;
    std::vector<std::weak_ptr<IAnalytics>> _analytics;
};
