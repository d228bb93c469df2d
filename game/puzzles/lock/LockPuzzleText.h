#pragma once
// The counter in the lock: the number of targets left, written whenever it changes.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"


class LockPuzzleText final : public vz::Behaviour {
    VZ_TYPE(LockPuzzleText, vz::Behaviour)
public:
    static inline vz::Ref<LockPuzzleText> Instance;
    static void Describe(vz::Schema<LockPuzzleText>& s) { s.Field("_text", &LockPuzzleText::_text); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    vz::Ref<vz::Text> _text;
    // Below any count, so the first frame always writes the text.
    int _currentNumForText = -1;
};
