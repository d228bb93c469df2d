#pragma once
// How well the autoplay bot plays. `perfect` (the default) reads every trap right and its
// finger moves the moment it decides. `human` plays as a person does: a finger that moves
// about a quarter of a second after the decision, never twice the same (the delay is drawn
// from the run's seed), so it can be caught by what would catch a person — a step begun a
// shade late into a gap, a finger lifted a shade late or early.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vz {

enum class BotSkill { Perfect, Human };

// The option's names, in the order the help gives them: "perfect", "human".
const std::vector<std::string>& BotSkillNames();
std::optional<BotSkill> ParseBotSkill(std::string_view name);
std::string_view BotSkillName(BotSkill skill);

// When what the bot decides reaches the screen.
class BotReflexes {
public:
    // A person's reaction to what they see: about a quarter of a second, from about 0.15 s
    // to 0.45 s.
    static constexpr double kHumanReaction = 0.25;
    static constexpr double kHumanSpread = 0.06;
    static constexpr double kHumanFastest = 0.15;
    static constexpr double kHumanSlowest = 0.45;

    BotReflexes(BotSkill skill, std::uint64_t seed);
    BotSkill Skill() const { return _skill; }
    // Seconds from a decision to the finger's move, drawn anew each time (0 for perfect).
    double NextDelay();
    // The delay the bot counts on when it plans (a person knows roughly how quick they are).
    double ExpectedDelay() const { return _skill == BotSkill::Human ? kHumanReaction : 0.0; }

    // A new room begins, the run's nth: the draws start afresh from the seed and n, so what
    // catches a person in a room does not hang on how many draws the rooms before it took
    // (a designer who changes one room sees the others keep their figures).
    void NewRoom(int nth);

private:
    double Uniform();   // (0, 1)

    BotSkill _skill;
    std::uint64_t _seed;
    std::uint64_t _state;
};

} // namespace vz
