#pragma once
// A number on a text field that counts to a new value instead of jumping there: the room's
// coins on the level-completed screen ("X220") and the wallet they are paid into. The
// count runs in real time (a paused game still sees it) and lands exactly on its target.
//
//     counter->ShowValue(120);            // "120" at once
//     counter->CountTo(340, 0.8f);        // 120 … 340 over 0.8 s
//     counter->CountTo(340, 0.8f, 0.3f);  // the same, starting 0.3 s from now
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "engine/ui/Text.h"

#include <string>

class CountingText final : public vz::Behaviour {
    VZ_TYPE(CountingText, vz::Behaviour)
public:
    static void Describe(vz::Schema<CountingText>& s) {
        s.Field("_text", &CountingText::_text).Field("_prefix", &CountingText::_prefix);
    }

    // Stops a count and shows `value`.
    void ShowValue(int value);
    // Counts from the value shown to `target` over `seconds` after `delay` seconds (at once,
    // for 0 seconds or less); a count already running is taken over from where it stands.
    void CountTo(int target, float seconds, float delay = 0.f);

    int Value() const { return _value; }
    int Target() const { return _target; }
    bool Counting() const { return _value != _target; }

protected:
    void OnBeforeFirstFrame() override;

private:
    vz::Sequence Count(int from, int to, float seconds, float delay);
    void Write(int value);

    vz::Ref<vz::Text> _text;      // its own object's text unless set
    std::string _prefix;
    int _value = 0;
    int _target = 0;
};
