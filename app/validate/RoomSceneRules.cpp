// The rules every room scene keeps, checked on the scene as the game plays it: loaded by the
// runtime after the loading scene's room services, in the layout its room plays (a room's
// other layouts switched off), with the heroine in it. The walk, the checkpoints, the exit,
// the chest, the hunters' aims, the arrows' walls, the traps' reach and the pools the traps
// draw from.
#include "app/validate/ValidationRun.h"

#include "engine/content/Content.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/PlayerData.h"
#include "game/core/ScenesInGames.h"
#include "game/menu/relics/Relic.h"
#include "game/player/NextLevel.h"
#include "game/player/PathOrdering.h"
#include "game/player/PlayerController.h"
#include "game/player/StartPath.h"
#include "game/traps/TrapArrow.h"
#include "game/traps/TrapBall.h"
#include "game/traps/TrapHunter.h"
#include "game/traps/TrapReachSurvey.h"
#include "game/traps/TrapSting.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

namespace vz {

namespace {

// Closer than this is the same place (the rooms' numbers are written to 1e-4 and less).
constexpr float kSamePlace = 1e-3f;
// Path points closer than this are one step that the walk would take in no time.
constexpr float kMinSpacing = 0.2f;
// The shortest warning a trap gives (room 0 teaches: longer), and the watch over which the
// traps are surveyed: long enough for two whole cycles of every shipped trap.
constexpr float kShortestWarning = 0.9f, kRoom0ShortestWarning = 1.2f;
constexpr float kSurveySeconds = 24.f;
constexpr int kSurveyFrames = 24 * 60 + 60;
// Her pace along the path (units a second) as she walks past a rock stalker to wake it.
constexpr float kHeroineRunSpeed = 2.5f;
// A room's first scene opens paused on a close-up of the heroine, for a few seconds of real
// time; the survey waits at most this many frames for the room to run.
constexpr int kOpeningFrames = 20 * 60;

bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct PathPoint {
    std::string name;
    Vec3 at{0.f};
};

// Everything a scene logs while it is checked, at warning level and above.
class SceneLog {
public:
    SceneLog() : _sink(Log::AddSink([this](LogLevel level, std::string_view text) {
                     if (level >= LogLevel::Warning) _lines.emplace_back(text);
                 })) {}
    ~SceneLog() { Log::RemoveSink(_sink); }
    SceneLog(const SceneLog&) = delete;
    SceneLog& operator=(const SceneLog&) = delete;
    const std::vector<std::string>& Lines() const { return _lines; }

private:
    std::vector<std::string> _lines;
    int _sink;
};

class SceneCheck {
public:
    SceneCheck(ValidationRun& run, std::string scene, int room) : _run(run), _scene(std::move(scene)), _room(room) {}

    // False when the scene's geometry is broken past checking the rest.
    bool CheckWalk();
    void CheckCheckpoints();
    void CheckExitAndChest();
    void CheckHunterAims();
    void CheckArrowWalls();
    void CheckPools(const std::map<std::string, int>& poolSizes);
    void CheckReach();

private:
    void Fail(std::string_view rule, std::string_view object, std::string message) {
        _run.Report().Fail(rule, _scene, object, std::move(message));
    }
    Runtime& R() { return _run.GetRuntime(); }

    ValidationRun& _run;
    std::string _scene;
    int _room;
    std::vector<PathPoint> _walk;   // the path points in walking order
};

bool SceneCheck::CheckWalk() {
    const auto starts = R().FindAll<StartPath>();
    if (starts.size() != 1)
        Fail("start-marker", "", fmt::format("has {} start markers (StartPath); the walk needs exactly one", starts.size()));
    std::vector<PathPoint> points;
    for (SceneObject* p : R().FindAllWithTag("Path")) points.push_back({p->Name(), p->Position()});
    bool finite = true;
    for (const PathPoint& p : points)
        if (!Finite(p.at)) {
            Fail("finite", p.name, "the path point's position is not a finite number");
            finite = false;
        }
    if (!starts.empty() && !Finite(starts[0]->Object().Position())) {
        Fail("finite", starts[0]->Object().Name(), "the start marker's position is not a finite number");
        finite = false;
    }
    if (!finite) return false;
    if (points.size() < 2) {
        Fail("path-points", "", fmt::format("has {} path points; a walk needs at least two", points.size()));
        return points.size() == 1;
    }
    const Vec3 start = starts.empty() ? points[0].at : starts[0]->Object().Position();
    if (!starts.empty() && glm::length(start) > kSamePlace)
        Fail("origin", starts[0]->Object().Name(),
             fmt::format("the start marker stands at ({:.2f}, {:.2f}, {:.2f}), not at the world origin, where the coins are laid from",
                         start.x, start.y, start.z));
    std::vector<Vec3> positions;
    for (const PathPoint& p : points) positions.push_back(p.at);
    for (std::size_t i : PathOrdering::NearestNeighbourOrder(positions, start)) _walk.push_back(points[i]);
    if (glm::length(_walk[0].at) > kSamePlace)
        Fail("origin", _walk[0].name,
             fmt::format("the first path point stands at ({:.2f}, {:.2f}, {:.2f}), not at the world origin: the heroine and the coins "
                         "would start from different places",
                         _walk[0].at.x, _walk[0].at.y, _walk[0].at.z));
    for (std::size_t i = 0; i + 1 < _walk.size(); ++i) {
        const float next = glm::distance(_walk[i].at, _walk[i + 1].at);
        for (std::size_t j = i + 2; j < _walk.size(); ++j) {
            const float other = glm::distance(_walk[i].at, _walk[j].at);
            if (!(other > next + kSamePlace)) {   // a distance that is not a number breaks it too
                Fail("nearest-next", _walk[i].name,
                     fmt::format("the next point {} ({:.2f} away) is not strictly the nearest: {} is {:.2f} away, so the walk "
                                 "could take either",
                                 _walk[i + 1].name, next, _walk[j].name, other));
                break;
            }
        }
    }
    for (std::size_t i = 0; i < _walk.size(); ++i)
        for (std::size_t j = i + 1; j < _walk.size(); ++j)
            if (const float d = glm::distance(_walk[i].at, _walk[j].at); !(d > kMinSpacing))
                Fail("point-spacing", _walk[i].name,
                     fmt::format("it and {} are {:.2f} apart, not more than {}: a step of no length", _walk[j].name, d, kMinSpacing));
    return true;
}

void SceneCheck::CheckCheckpoints() {
    const auto checkpoints = R().FindAllWithTag("Checkpoint");
    if (checkpoints.empty()) Fail("checkpoints", "", "has no checkpoint: a hit has nowhere to send the heroine back to");
    std::vector<Vec3> path;
    for (const PathPoint& p : _walk) path.push_back(p.at);
    for (const SceneObject* c : checkpoints) {
        float nearest = std::numeric_limits<float>::infinity();
        std::string on;
        for (const PathPoint& p : _walk)
            if (const float d = glm::distance(c->Position(), p.at); d < nearest) {
                nearest = d;
                on = p.name;
            }
        if (!std::isfinite(nearest)) {
            Fail("checkpoints", c->Name(), "the checkpoint is near no path point (or its position is not a finite number)");
        } else if (nearest > PathOrdering::kOnPathDistance) {
            Fail("checkpoints", c->Name(),
                 fmt::format("the checkpoint lies {:.2f} from the nearest path point {}, more than {}: the walk leaves it out",
                             nearest, on, PathOrdering::kOnPathDistance));
        } else if (nearest > kSamePlace) {
            Fail("checkpoints", c->Name(),
                 fmt::format("the checkpoint lies {:.3f} beside path point {}, not on it: the push-back would put the heroine off the path",
                             nearest, on));
        }
    }
}

void SceneCheck::CheckExitAndChest() {
    const int player = Physics::NameToLayer("Player");
    const auto exits = R().FindAll<NextLevel>();
    if (exits.empty()) Fail("exit-layer", "", "has no exit (NextLevel): the scene can never be won");
    for (const NextLevel* exit : exits) {
        const int layer = exit->Object().Layer();
        std::vector<std::string> others;
        for (int l = 0; l < PhysicsLayers::kCount; ++l)
            if (l != player && Physics::LayersCollide(layer, l)) others.push_back(std::to_string(l));
        if (player < 0 || !Physics::LayersCollide(layer, player))
            Fail("exit-layer", exit->Object().Name(),
                 fmt::format("the exit's layer {} does not report the heroine's (Player): she could never leave", layer));
        else if (!others.empty())
            Fail("exit-layer", exit->Object().Name(),
                 fmt::format("the exit's layer {} reports contacts with {} other layers too ({}{}): a pet, a coin or a shot could end the scene",
                             layer, others.size(), fmt::join(others.begin(), others.begin() + std::min<std::ptrdiff_t>(4, std::ssize(others)), ", "),
                             others.size() > 4 ? ", …" : ""));
    }
    const auto chests = R().FindAll<Relic>();
    if (chests.size() != 1)
        Fail("relic-chest", "",
             fmt::format("has {} relic chests; a room scene needs exactly one: its opening is what passes the room", chests.size()));
}

void SceneCheck::CheckHunterAims() {
    for (TrapHunter* hunter : R().FindAll<TrapHunter>()) {
        SceneObject* muzzle = hunter->Muzzle();
        SceneObject* turning = hunter->ObjectToRotate.Get();
        if (!muzzle || !turning) continue;   // the hunter tells it itself (the scene's log)
        const Quat rest = turning->Rotation();
        for (const ObjectRef& targetRef : hunter->Targets()) {
            const SceneObject* target = targetRef.Get();
            if (!target) continue;
            hunter->FaceAtOnce(target->Position());
            const Ray ray{muzzle->Position(), muzzle->Forward()};
            if (!Physics::Raycast(ray, Physics::kNoLimit, TrapHunter::kLaserStopMask))
                Fail("hunter-aim", hunter->Object().Name(),
                     fmt::format("its aim at {} meets nothing on layer {}: the laser would grow for ever and the hunter never turn again",
                                 target->Name(), TrapHunter::kLaserStopLayer));
        }
        turning->SetRotation(rest);
    }
}

// The muzzles of a shooting trap that fire, each with its number.
template <class T> void ForEachFiringMuzzle(T& trap, auto&& visit) {
    for (std::size_t i = 0; i < trap.FiringPositions.size(); ++i)
        if (const SceneObject* muzzle = trap.FiringPositions[i].SpawnPos.Get(); muzzle && trap.FiringPositions[i].CanShoot)
            visit(i, *muzzle);
}

void SceneCheck::CheckArrowWalls() {
    for (TrapArrow* arrow : R().FindAll<TrapArrow>())
        ForEachFiringMuzzle(*arrow, [&](std::size_t i, const SceneObject& muzzle) {
            bool wall = false;
            for (const RaycastHit& hit : Physics::RaycastAll({muzzle.Position(), muzzle.Forward()}))
                if (const SceneObject* o = hit.object.Get()) wall = wall || o->CompareTag("Wall");
            if (!wall)
                Fail("arrow-wall", arrow->Object().Name(),
                     fmt::format("muzzle {} shoots at no Wall: its arrows would fly on until the scene is left", i));
        });
}

// Every shot of the scene's traps can be out at once (their timers run apart): each takes a
// muzzle flash ("TrapShoot") as it leaves, arrows, hunter bolts and stings, and an impact
// ("EnvironmentEffect") as it ends, every kind (the sting twice: its landing and its
// puddle's hit). A pool smaller than that takes back a copy still showing.
void SceneCheck::CheckPools(const std::map<std::string, int>& poolSizes) {
    int flashes = 0, impacts = 0;
    for (TrapArrow* t : R().FindAll<TrapArrow>())
        ForEachFiringMuzzle(*t, [&](std::size_t, const SceneObject&) {
            ++flashes;
            ++impacts;
        });
    for (TrapBall* t : R().FindAll<TrapBall>()) ForEachFiringMuzzle(*t, [&](std::size_t, const SceneObject&) { ++impacts; });
    const int hunters = static_cast<int>(R().FindAll<TrapHunter>().size()), stings = static_cast<int>(R().FindAll<TrapSting>().size());
    flashes += hunters + stings;
    impacts += hunters + 2 * stings;
    for (const auto& [pool, peak] : {std::pair{"TrapShoot", flashes}, std::pair{"EnvironmentEffect", impacts}}) {
        auto it = poolSizes.find(pool);
        const int size = it == poolSizes.end() ? 0 : it->second;
        if (peak > size)
            Fail("pool-size", pool,
                 fmt::format("the scene's traps can have {} of these out at once and the pool holds {}: the oldest would vanish early",
                             peak, size));
    }
}

void SceneCheck::CheckReach() {
    for (int frame = 0; frame < kOpeningFrames && Time::Scale() <= 0.f; ++frame) R().Frame();
    if (Time::Scale() <= 0.f) {
        Fail("trap-reach", "", fmt::format("the room is still paused {} s after the scene started: its traps cannot be watched",
                                           kOpeningFrames / 60));
        return;
    }
    TrapReachSurvey survey(R());
    if (PlayerController* heroine = PlayerController::Instance.Get()) survey.WakeOnceOnlyTraps(heroine->Object(), kHeroineRunSpeed);
    survey.Watch(kSurveySeconds, kSurveyFrames);
    for (const std::string& fault : survey.Faults(_room == 0 ? kRoom0ShortestWarning : kShortestWarning, 2))
        Fail("trap-reach", "", fault);
}

// The pools of the loading scene by name, and their sizes.
std::map<std::string, int> PoolSizes(ValidationRun& run) {
    std::map<std::string, int> sizes;
    const std::optional<nlohmann::json> loading = run.SceneJson(ValidationRun::kLoadingScene);
    if (!loading) return sizes;
    ValidationRun::ForEachObjectOfFile(*loading, [&](const nlohmann::json& object) {
        for (const nlohmann::json* c : ValidationRun::ComponentsOfType(object, "PoolManager"))
            if (auto pools = c->find("_pools"); pools != c->end() && pools->is_array())
                for (const auto& p : *pools)
                    if (const std::string name = ValidationRun::Text(p, "Name"); !name.empty() && p.contains("Size") && p["Size"].is_number()) {
                        const double size = p["Size"].get<double>();   // the game reads it as an int: anything else is none
                        sizes.emplace(name, std::isfinite(size) && size >= 0 && size <= 1e6 ? static_cast<int>(size) : 0);
                    }
    });
    return sizes;
}

} // namespace

void CheckRoomScenes(ValidationRun& run, int onlyRoom) {
    const ScenesInGames* scenes = ScenesInGames::Instance.Get();
    if (!scenes) return;
    const auto rooms = run.Rooms();   // a copy: the loads below must not move it
    const std::map<std::string, int> pools = PoolSizes(run);
    // The pools the game draws from by name, each a missing one an error at every use.
    for (const char* name : {"Footstep", "PuffEffect", "TrapShoot", "EnvironmentEffect"})
        if (auto it = pools.find(name); it == pools.end() || it->second < 1)
            run.Report().Fail("pool-size", ValidationRun::kLoadingScene, name,
                              "the game draws effects from this pool and the loading scene's pools have none of it");
    for (std::size_t r = 0; r < rooms.size(); ++r) {
        if (onlyRoom >= 0 && static_cast<int>(r) != onlyRoom) continue;
        PlayerData::SetCurrentRoom(static_cast<int>(r));   // the layout its room plays
        for (const std::string& scene : rooms[r].SceneNames) {
            if (!run.GetContent().HasScene(scene)) continue;   // told with the room list
            SceneLog log;
            Runtime& runtime = run.GetRuntime();
            if (!runtime.LoadScene(scene)) {
                run.Report().Fail("references", scene, "", "the scene does not load");
                continue;
            }
            runtime.ApplyPendingLoad();
            runtime.Frame();
            SceneCheck check(run, scene, static_cast<int>(r));
            const bool walkable = check.CheckWalk();
            check.CheckCheckpoints();
            check.CheckExitAndChest();
            check.CheckHunterAims();
            check.CheckArrowWalls();
            check.CheckPools(pools);
            if (walkable) check.CheckReach();
            for (const std::string& line : log.Lines()) run.Report().Fail("quiet-scene", scene, "", "the scene logs: " + line);
        }
    }
}

} // namespace vz
