#pragma once
// A text element that shows a timer's time left: the timer found by its tag before the first
// frame, and again whenever a timer of that tag is added (a display may start before its
// timer exists, as the wheel's does before its first free spin). Every frame it shows the
// timer's RemainingTimeText, or nothing once the timer has finished; without a timer the
// text is left as it is.
//
//     {"type": "TimerDisplayText", "timerTag": "SpinningWheel", "_displayText": "wheel/Timer:Text"}
#include "engine/core/Connection.h"
#include "engine/scene/Behaviour.h"
#include "game/core/Timer.h"

#include <memory>
#include <string>

namespace vz {
class Text;
}

class TimerDisplayText final : public vz::Behaviour {
    VZ_TYPE(TimerDisplayText, vz::Behaviour)
public:
    static void Describe(vz::Schema<TimerDisplayText>& s);

    // The timer shown (null: none, or removed since).
    const Timer* ShownTimer() const { return _timer.lock().get(); }

protected:
    void OnEnabled() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override;

private:
    void OnTimerAdded(const std::string& tag);
    void FetchTimer();

    std::string timerTag;
    vz::Ref<vz::Text> _displayText;
    // A handle that reads as empty once the manager removes the timer.
    std::weak_ptr<Timer> _timer;
    vz::Connection _onTimerAdded;
};
