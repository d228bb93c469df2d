#pragma once
// Where a village button keeps that it has been used (a slot built): the integer 1 in the
// preferences store under the button's own scene-object name. Villages stored by earlier
// runs rely on that bare name, so it stays the key; but a name that is empty or one of the
// game's own keys ("CoinsCollected", "Music", …) would write over that value, so such a
// button is refused its key (an error, once per scene): it works for this visit and is not
// remembered.
#include <optional>
#include <string>
#include <vector>

namespace vz {
class Behaviour;
class SceneObject;
}

class VillageButtonKey {
public:
    // The button's key, or nothing (told) when its name may not be one.
    static std::optional<std::string> Of(const vz::Behaviour& button);
    // The store holds a key for the button (any value).
    static bool Stored(const vz::Behaviour& button);
    // The store holds a non-zero value for it: used in an earlier visit.
    static bool Used(const vz::Behaviour& button);
    // Stores 1 under its key (nothing when it has none).
    static void MarkUsed(const vz::Behaviour& button);
    // A warning for every name two or more of these buttons share: using one of them marks
    // them all.
    static void WarnSharedNames(const std::vector<const vz::Behaviour*>& buttons);
};
