#include "app/autoplay/AutoplayRun.h"

#include "app/autoplay/AutoplayBot.h"
#include "app/runner/GameSession.h"
#include "app/runner/Script.h"

#include <chrono>
#include <iostream>

namespace vz {

std::unique_ptr<AutoplayBot> MakeAutoplayBot(Runtime& runtime, const RunOptions& options) {
    // The option's check has let only a skill's name through.
    const BotSkill skill = ParseBotSkill(options.autoplaySkill).value_or(BotSkill::Perfect);
    return std::make_unique<AutoplayBot>(runtime, options.autoplayRooms, skill, options.seed);
}

// A negative count, not yet resolved to a real one, is reckoned as 12 rooms; two rooms give 120 +
// 1200 = 1320 seconds.
double AutoplayTimeLimit(int rooms) {
    // Far more than a room takes with waits, deaths and ads (about a minute), so only a
    // bot that is stuck runs into it.
    return 120.0 + 600.0 * (rooms < 0 ? 12 : rooms);
}

int RunAutoplay(const RunOptions& options) {
    std::optional<Script> script;
    std::string error;
    if (!ReadScriptFile(options.scriptFile, script, error)) {
        std::cerr << "vezer: " << error << "\n";
        return 2;
    }
    const auto wallStart = std::chrono::steady_clock::now();
    auto session = GameSession::Start(options, error);
    if (!session) {
        std::cerr << "vezer: " << error << "\n";
        return 1;
    }
    Runtime& rt = session->GetRuntime();
    const std::unique_ptr<AutoplayBot> made = MakeAutoplayBot(rt, options);
    AutoplayBot& bot = *made;
    ScriptRun run{rt, session->ScriptSpace()};
    bool gaveUp = false;
    while (!run.quit && !rt.QuitRequested()) {
        if (script) script->RunDue(run, rt.GetTime().realTime);
        if (run.quit) break;
        if (options.until >= 0 && rt.GetTime().realTime + 1e-9 >= options.until) break;
        bot.Step();
        if (bot.Done()) break;
        if (rt.GetTime().realTime >= AutoplayTimeLimit(bot.RoomsAsked())) {
            gaveUp = true;
            break;
        }
        session->Frame();
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const AutoplaySummary& summary = bot.Finish(wall, gaveUp);
    std::string text = summary.Text();
    if (options.summary) text += session->Observer().Summary(rt, wall);
    // A room won in play whose progress never reached the store is no room won for the player.
    const int code = summary.RoomsUnsaved() > 0 ? 1 : bot.Done() ? 0 : 3;
    return EndRun(*session, code, text, options.summaryJson, options.summaryJson.empty() ? std::string() : summary.Json());
}

} // namespace vz
