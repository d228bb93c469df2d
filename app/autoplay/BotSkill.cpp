#include "app/autoplay/BotSkill.h"

#include <algorithm>
#include <cmath>

namespace vz {

const std::vector<std::string>& BotSkillNames() {
    static const std::vector<std::string> names{"perfect", "human"};
    return names;
}

std::optional<BotSkill> ParseBotSkill(std::string_view name) {
    if (name == "perfect") return BotSkill::Perfect;
    if (name == "human") return BotSkill::Human;
    return std::nullopt;
}

std::string_view BotSkillName(BotSkill skill) { return skill == BotSkill::Human ? "human" : "perfect"; }

// The bot's own generator (splitmix64), so that its timing never changes the game's draws.
BotReflexes::BotReflexes(BotSkill skill, std::uint64_t seed) : _skill(skill), _seed(seed), _state(seed ^ 0x6a09e667f3bcc909ull) {}

void BotReflexes::NewRoom(int nth) {
    _state = (_seed ^ 0x6a09e667f3bcc909ull) + static_cast<std::uint64_t>(nth) * 0xbb67ae8584caa73bull;
}

double BotReflexes::Uniform() {
    _state += 0x9e3779b97f4a7c15ull;
    std::uint64_t z = _state;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return (static_cast<double>(z >> 11) + 0.5) / 9007199254740992.0;
}

double BotReflexes::NextDelay() {
    if (_skill == BotSkill::Perfect) return 0.0;
    // A bell around the reaction time (Box–Muller), cut to what a person manages.
    const double u = Uniform(), v = Uniform();
    const double normal = std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    return std::clamp(kHumanReaction + kHumanSpread * normal, kHumanFastest, kHumanSlowest);
}

} // namespace vz
