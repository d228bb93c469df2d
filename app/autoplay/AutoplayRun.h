#pragma once
// `vezer --headless --autoplay [--rooms N] [--autoplay-skill perfect|human] [--seed S] [--data-dir D] [--summary-json FILE]`:
// the autoplay bot plays the game on the simulated clock as fast as the machine runs it,
// then prints its summary.
#include "app/autoplay/AutoplayBot.h"
#include "app/runner/RunOptions.h"

#include <memory>

namespace vz {

class Runtime;

// The bot the options ask for: its rooms, its skill and the seed of its reflexes (the
// headless run, the window and a screenshot alike).
std::unique_ptr<AutoplayBot> MakeAutoplayBot(Runtime& runtime, const RunOptions& options);

// Exit codes: 0 every room asked for was won; 3 the bot gave up (simulated time ran out);
// 2 a bad script; 1 the game could not start, a won room's progress could not be saved, or
// the summary or the transcript could not be written whole.
int RunAutoplay(const RunOptions& options);

// The simulated seconds the bot is given for `rooms` rooms before it gives up.
double AutoplayTimeLimit(int rooms);

} // namespace vz
