#pragma once
// Walks the heroine through a room's scene as a careful player would: from one safe point
// (ground no trap reaches) to the next, going only when the walk ahead will be clear of
// every trap's dangerous moments, as learned by watching them; otherwise waiting where she
// stands. Under the grid and free schemes the finger is held down and lifted at the point
// to stop on; under the checkpoint scheme a tap sends her to the next checkpoint, where she
// cannot stop on the way, so the whole leg must be clear. Its finger moves as its skill
// lets it (WalkingFinger): a human one a reaction time after each decision, which the walk
// plans with — a step begun that much earlier, a finger lifted that much before the point.
#include "app/autoplay/BotEyes.h"
#include "app/autoplay/BotHands.h"
#include "app/autoplay/TrapWatcher.h"
#include "app/autoplay/WalkingFinger.h"

#include <string>

namespace vz {

class RoomWalker {
public:
    RoomWalker(BotEyes& eyes, BotHands& hands, BotReflexes& reflexes) : _eyes(eyes), _finger(hands, reflexes) {}

    // One look and, maybe, one action; `now` is the game time. False when no heroine
    // stands in a room (nothing was done).
    bool Step(double now);
    // Lifts the finger and forgets the walk (a screen came up, the scene changed).
    void Stop();

private:
    struct Walk {
        bool active = false;
        int target = 0;
        double releaseAt = 0;        // progress at which the finger comes up (grid, free)
        double startedAt = 0;
    };

    // Where she stands along the path: point k at k, halfway to the next at k + 0.5.
    static double Progress(const std::vector<Vec3>& path, Vec3 at);
    bool SafeGround(Vec3 at, const std::vector<TrapView>& traps) const;
    int ChooseTarget(WalkScheme scheme, int from, const std::vector<Vec3>& path, const std::vector<TrapView>& traps) const;
    // Whether a walk from `progress` to point `target`, starting now, meets no dangerous moment.
    bool ClearWalk(const std::vector<Vec3>& path, double progress, int target, const std::vector<TrapView>& traps,
                   double now, double margin) const;

    BotEyes& _eyes;
    WalkingFinger _finger;
    TrapWatcher _watcher;
    Walk _walk;
    std::string _scene;
    double _sceneLoadedAt = -1;
    double _sceneStart = 0;
    int _retries = 0;                // times the scene on the screen has been begun again
    Vec3 _lastPosition{0.f};
    double _lastTime = -1;
    double _speed = 2.5;             // units a second, as last seen walking
    double _fastest = 2.5;           // her pace when not slowed
    bool _walkSeen = false;          // a walk of ours was under way at the last look
    double _stillSince = -1;         // she has stood still (no walk of ours) since
    int _lives = -1;
};

} // namespace vz
