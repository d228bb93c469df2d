#pragma once
// The village, as the autoplay bot plays it: on a milestone visit it builds the first choice
// it is offered (a tap on the card, then on its build button); then, once per visit, it
// tries to build the first open slot of the strip, which asks for an ad — when an ad comes
// up (ScreenPilot waits it out) the slot is built with its reward, when none does ("Ad not
// available") it lets it be — and it goes back to the menu with the close button.
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"

namespace vz {

class VillagePilot {
public:
    VillagePilot(BotEyes& eyes, BotHands& hands) : _eyes(eyes), _hands(hands) {}
    // False outside the village.
    bool Step(double now);

private:
    // A new visit: nothing tried yet.
    void Begin();
    bool Press(const SceneObject& object, double now, const char* what);
    bool ChooseMilestone(double now);
    bool BuildSlot(double now);
    // The first slot of the strip a person can press (open, not built), or null.
    SceneObject* FirstOpenSlot() const;

    BotEyes& _eyes;
    BotHands& _hands;
    double _visit = -1;          // the village's load time, one per visit
    double _lastPress = -1;
    bool _slotTried = false;     // the strip's build was tried this visit
    ObjectRef _slot;             // the slot being built
    double _buildPressedAt = -1; // its build button was pressed
    bool _adCame = false;        // and an ad came up for it
    double _adGoneAt = -1;       // which has closed since
};

} // namespace vz
