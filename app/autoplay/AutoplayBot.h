#pragma once
// The autoplay bot: plays vezer as a person would, through touches and presses only, from
// what is on the screen. Each frame, before the game's frame, it looks and acts once: an
// advertisement or a screen between rooms first (ScreenPilot), then the village
// (VillagePilot), a puzzle (LockSolver, PipeSolver), else the room (RoomWalker). It keeps the run's summary (AutoplaySummary).
#include "app/autoplay/AutoplaySummary.h"
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/BotSkill.h"
#include "app/autoplay/LockSolver.h"
#include "app/autoplay/PipeSolver.h"
#include "app/autoplay/RoomWalker.h"
#include "app/autoplay/ScreenPilot.h"
#include "app/autoplay/VillagePilot.h"

#include <string>

namespace vz {

class Runtime;

class AutoplayBot {
public:
    // `rooms`: the rooms to win (< 0: every room of the room list); `skill` and `seed`: how
    // its finger follows its decisions (BotSkill.h).
    AutoplayBot(Runtime& runtime, int rooms, BotSkill skill = BotSkill::Perfect, std::uint64_t seed = 1);

    // Looks at the frame just ended and feeds the next frame's input.
    void Step();
    // The rooms asked for are won and the game has moved past their result screens.
    bool Done() const { return _done; }
    // Ends the summary (call once, after the last frame).
    AutoplaySummary& Finish(double wallSeconds, bool gaveUp);
    const AutoplaySummary& Summary() const { return _summary; }
    // Rooms to win, once known.
    int RoomsAsked() const { return _rooms; }

private:
    void NoteRoom(double now);

    Runtime& _runtime;
    BotEyes _eyes;
    BotHands _hands;
    BotReflexes _reflexes;
    RoomWalker _walker;
    LockSolver _lock;
    PipeSolver _pipe;
    ScreenPilot _pilot;
    VillagePilot _village;
    AutoplaySummary _summary;
    int _rooms;
    std::string _scene;
    double _sceneLoadedAt = -1;
    double _wonAt = -1;
    bool _done = false;
};

} // namespace vz
