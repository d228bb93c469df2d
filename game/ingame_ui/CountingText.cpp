/*
 * Writes a number to a text and steps it towards a target once a frame. ShowValue and CountTo stop
 * running sequences first, so two counts never write in turn, and _value keeps the last number
 * written as the start of the next count.
 */
#include "game/ingame_ui/CountingText.h"

#include "engine/time/Time.h"
#include "engine/ui/Text.h"

#include <cmath>

void CountingText::OnBeforeFirstFrame() {
    if (!_text) _text = GetComponent<vz::Text>();
}

void CountingText::Write(int value) {
    _value = value;
    // Looked up here too, as a write may come before the first frame.
    if (!_text) _text = GetComponent<vz::Text>();
    if (vz::Text* text = _text.Get()) text->SetText(_prefix + std::to_string(value));
}

void CountingText::ShowValue(int value) {
    StopAllSequences();
    _target = value;
    Write(value);
}

void CountingText::CountTo(int target, float seconds, float delay) {
    StopAllSequences();
    _target = target;
    if (!(seconds > 0.f) && !(delay > 0.f)) {
        Write(target);
        return;
    }
    Start(Count(_value, target, seconds, delay));
}

vz::Sequence CountingText::Count(int from, int to, float seconds, float delay) {
    if (delay > 0.f) co_await vz::RealSeconds(delay);
    float elapsed = 0.f;
    while (seconds > 0.f && elapsed < seconds) {
        // From 120 to 340 over 0.8 seconds, k is 0.25 at 0.2 seconds and 175 is shown.
        const double k = elapsed / seconds;
        Write(from + static_cast<int>(std::lround((static_cast<double>(to) - from) * k)));
        co_await vz::NextFrame();
        elapsed += vz::Time::RealDeltaTime();
    }
    Write(to);
}
