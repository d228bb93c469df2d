#pragma once
// Keeps the named timers and saves them whole to timers.txt at each change.
#include "engine/scene/Behaviour.h"
#include "game/core/Timer.h"

#include <memory>
#include <string>
#include <vector>

class TimerManager final : public vz::Behaviour {
    VZ_TYPE(TimerManager, vz::Behaviour)
public:
    static inline vz::Ref<TimerManager> Instance;
    static inline vz::OwnedEvent<TimerManager, const std::string&> OnTimerAdded{"TimerManager", "OnTimerAdded"};
    static constexpr std::string_view FileName = "timers.txt";

    void AddTimer(Timer newTimer);
    void RemoveTimer(const std::string& timerTag);
    // Forgets every timer (the developer's wipe, delete-all) and saves the empty list, also
    // over a timers.txt that could not be read.
    void RemoveAllTimers();
    // The first timer with that tag, or null. Stays valid while the timer is in the list.
    Timer* GetTimer(const std::string& timerTag) const;
    // The same timer as a handle that reads as empty once it is removed (for displays that
    // keep it across frames).
    std::weak_ptr<Timer> TimerHandle(const std::string& timerTag) const;
    std::size_t Count() const { return _timers.size(); }

    // timers.txt as text, and back. Reading drops entries with a bad date (warned) and
    // keeps the first of duplicate tags; nothing when the text is not a timer list.
    static std::string Serialize(const std::vector<std::shared_ptr<Timer>>& timers);
    static std::optional<std::vector<std::shared_ptr<Timer>>> Deserialize(const std::string& text);

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void Save();
    std::vector<std::shared_ptr<Timer>> _timers;
    bool _duplicate = false;
    bool _saveRefused = false;   // timers.txt could not be read: it is not written over
};
