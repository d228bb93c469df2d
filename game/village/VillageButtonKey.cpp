/*
 * Keeps a button's used mark in the preferences store. Reading and writing both get their key from
 * Of, so a button whose name is refused reads as unused and stores nothing.
 */
#include "game/village/VillageButtonKey.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/WarnOnce.h"
#include "game/core/GameKeys.h"
#include "platform/Log.h"
#include "platform/Platform.h"

#include <map>

std::optional<std::string> VillageButtonKey::Of(const vz::Behaviour& button) {
    const std::string& name = button.Name();
    if (!name.empty() && !IsGameKey(name)) return name;
    // Only the message is limited to once per scene; the key is refused on each call.
    if (vz::WarningsTold::Current().FirstInScene(button, "village button key")) {
        if (name.empty())
            vz::Log::Error("A village button ({}) has no name, so it cannot keep that it was used; it works for this visit only",
                           button.Object().PathName());
        else
            vz::Log::Error("The village button {} is named like the game's stored value \"{}\"; it would write over it, so it "
                           "keeps nothing and works for this visit only",
                           button.Object().PathName(), name);
    }
    return std::nullopt;
}

bool VillageButtonKey::Stored(const vz::Behaviour& button) {
    const auto key = Of(button);
    // Differs from Used when the stored value is 0: here that counts as stored, there as not used.
    return key && vz::Platform::Prefs().HasKey(*key);
}

bool VillageButtonKey::Used(const vz::Behaviour& button) {
    const auto key = Of(button);
    return key && vz::Platform::Prefs().GetInt(*key, 0) != 0;
}

void VillageButtonKey::MarkUsed(const vz::Behaviour& button) {
    if (const auto key = Of(button)) vz::Platform::Prefs().SetInt(*key, 1);
}

// Null and unnamed buttons are not counted. Three buttons named \"House\" and one named \"Pool\"
// give a single warning, with the count 3.
void VillageButtonKey::WarnSharedNames(const std::vector<const vz::Behaviour*>& buttons) {
    std::map<std::string, int> count;
    for (const vz::Behaviour* b : buttons)
        if (b && !b->Name().empty()) ++count[b->Name()];
    for (const auto& [name, n] : count)
        if (n > 1) vz::Log::Warning("{} village buttons are named \"{}\": using one of them marks them all as used", n, name);
}
