/*
 * Copies the remaining-time text of a weakly held timer into a text element each frame. FetchTimer
 * is the one place that sets the handle; it runs before the first frame and again from the
 * manager's added event, so OnFrame never searches by tag.
 */
#include "game/core/TimerDisplayText.h"

#include "engine/core/Schema.h"
#include "engine/ui/Text.h"
#include "game/core/TimerManager.h"
#include "platform/Log.h"

void TimerDisplayText::Describe(vz::Schema<TimerDisplayText>& s) {
    s.Field("timerTag", &TimerDisplayText::timerTag).Field("_displayText", &TimerDisplayText::_displayText);
}

void TimerDisplayText::OnEnabled() { _onTimerAdded = TimerManager::OnTimerAdded.Connect<&TimerDisplayText::OnTimerAdded>(this); }

void TimerDisplayText::OnBeforeFirstFrame() {
    if (!_displayText) vz::Log::Warning("{} has no text to show the timer \"{}\" in", Object().PathName(), timerTag);
    FetchTimer();
}

void TimerDisplayText::OnTimerAdded(const std::string& tag) {
    if (tag == timerTag) FetchTimer();
}

void TimerDisplayText::FetchTimer() {
    const TimerManager* manager = TimerManager::Instance.Get();
    // Without a manager the handle is emptied, and OnFrame leaves the text alone until a later
    // fetch.
    _timer = manager ? manager->TimerHandle(timerTag) : std::weak_ptr<Timer>();
}

void TimerDisplayText::OnFrame() {
    const std::shared_ptr<Timer> timer = _timer.lock();
    vz::Text* text = _displayText.Get();
    if (!timer || !text) return;
    if (timer->IsTimerFinished()) text->SetText("");
    else text->SetText(timer->RemainingTimeText().value_or(""));
}
