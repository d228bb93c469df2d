/*
 * Measures, look by look, which path points each trap's switched-on colliders touch and how its
 * phase changes, then turns that record into fault sentences. The constructor fixes the lists of
 * points and traps: `_watched[t]` and `_findings[t]` belong to the same trap, and each `reached`
 * flag shares its index with `_points`, so these lists must keep their order and size. Look does
 * the measuring; Watch and WakeOnceOnlyTraps call it after each frame they run and add to the same
 * findings. Faults only reads them, so it belongs after the watching.
 */
#include "game/traps/TrapReachSurvey.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "game/traps/HeroineBody.h"
#include "game/core/GameConfiguration.h"
#include "game/traps/TrapController.h"
#include "game/traps/TrapMovesOnPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
// Used when the lookup of "TrapZone" gives a negative number.
constexpr int kTrapZoneLayer = 6;

std::string List(const std::vector<std::string>& names) { return fmt::format("{}", fmt::join(names, ", ")); }
} // namespace

// The points are gathered before the traps because each trap's flags are sized by them. Its
// marking is tested against them here, once, so `marked` does not follow a marking that moves
// later.
TrapReachSurvey::TrapReachSurvey(vz::Runtime& runtime) : _runtime(runtime) {
    _body = HeroineBody::AtOrigin();
    const int zoneLayer = vz::Physics::NameToLayer("TrapZone") >= 0 ? vz::Physics::NameToLayer("TrapZone") : kTrapZoneLayer;
    for (const vz::SceneObject* p : runtime.FindAllWithTag("Path"))
        _points.push_back({p->Name(), p->Position(), p->Layer() == zoneLayer});
    for (TrapController* trap : runtime.FindAll<TrapController>()) {
        Watched w;
        w.trap = trap;
        w.reached.assign(_points.size(), false);
        _watched.push_back(std::move(w));
        TrapReachFinding f;
        f.trap = trap->Object().Name();
        f.goesOnce = dynamic_cast<const TrapMovesOnPath*>(trap) != nullptr;
        if (const TrapZone* zone = trap->Zone()) {
            f.hasMarking = true;
            for (const Point& p : _points)
                if (zone->Covers(p.position)) f.marked.push_back(p.name);
        }
        _findings.push_back(std::move(f));
    }
}

// `_body` stands at the origin, so adding the point to its centre and to both `a` and `b` carries
// the whole shape there unchanged in size.
vz::Shape3 TrapReachSurvey::BodyAt(vz::Vec3 point) const {
    vz::Shape3 s = _body;
    s.center += point;
    s.a += point;
    s.b += point;
    return s;
}

// Touches are kept as flags that are never cleared, so one touch in one look is enough. Phases are
// compared only with those of the last look, so one that comes and goes between two looks is not
// seen. A negative time counts as zero.
void TrapReachSurvey::Look(float gameSeconds) {
    _time += std::max(gameSeconds, 0.f);
    std::vector<const vz::Collider*> colliders;
    for (std::size_t t = 0; t < _watched.size(); ++t) {
        Watched& w = _watched[t];
        TrapReachFinding& f = _findings[t];
        TrapController* trap = w.trap.Get();
        // A trap that is gone keeps the findings it had.
        if (!trap) continue;
        colliders.clear();
        // Asked anew at each look, since a trap that hurts through its shots can have other
        // colliders from one frame to the next.
        trap->CollectReachColliders(colliders);
        for (const vz::Collider* c : colliders) {
            if (!c->IsActiveAndEnabled()) continue;
            const vz::Shape3 shape = c->WorldShape();
            for (std::size_t i = 0; i < _points.size(); ++i)
                if (!w.reached[i] && vz::Overlap(shape, BodyAt(_points[i].position))) w.reached[i] = true;
        }
        const int phase = static_cast<int>(trap->Phase());
        // The first look has no earlier phase to compare with, so it only sets the starting point;
        // a trap already dangerous is counted, but not as unwarned.
        if (!w.looked) {
            w.looked = true;
            w.phase = phase;
            w.phaseStarted = _time;
            if (trap->Phase() == TrapPhase::DANGEROUS) ++f.dangerousTimes;
            continue;
        }
        if (phase == w.phase) continue;
        // A warning is owed before a danger; one that ends in safety (a creature that turned
        // away) asked nothing of the player.
        if (w.phase == static_cast<int>(TrapPhase::WARNING) && trap->Phase() == TrapPhase::DANGEROUS)
            f.shortestWarning = std::min(f.shortestWarning, _time - w.phaseStarted);
        // With warning first seen at 2 s and danger at 3 s, the shortest warning has just become
        // min(inf, 3 - 2) = 1 s, and the danger is counted here. Going straight from safe to
        // dangerous is counted too, but sets `struckUnwarned` and leaves the shortest warning
        // alone.
        if (trap->Phase() == TrapPhase::DANGEROUS) {
            ++f.dangerousTimes;
            if (w.phase == static_cast<int>(TrapPhase::SAFE)) f.struckUnwarned = true;
        }
        w.phase = phase;
        w.phaseStarted = _time;
    }
    // Rebuilt from the flags at each look, which keeps the names in path order and lists a point
    // once however often it was touched.
    for (std::size_t t = 0; t < _watched.size(); ++t) {
        TrapReachFinding& f = _findings[t];
        f.reached.clear();
        for (std::size_t i = 0; i < _points.size(); ++i)
            if (_watched[t].reached[i]) f.reached.push_back(_points[i].name);
    }
}

// The look at zero time takes in the phases before the first frame runs, so a change during that
// frame is noticed. While game time stands still `watched` does not grow, and only `maxFrames`
// ends the loop.
void TrapReachSurvey::Watch(float gameSeconds, int maxFrames) {
    Look(0.f);
    float watched = 0.f;
    for (int frame = 0; frame < maxFrames && watched < gameSeconds; ++frame) {
        _runtime.Frame();
        const float dt = vz::Time::DeltaTime();
        watched += dt;
        Look(dt);
    }
}

std::vector<std::string> TrapReachSurvey::Faults(float shortestWarning, int wholeCycles) const {
    std::vector<std::string> faults;
    std::vector<bool> underSomeMarking(_points.size(), false);
    for (const TrapReachFinding& f : _findings) {
        if (!f.hasMarking) faults.push_back(fmt::format("{} has no danger marking on the ground", f.trap));
        std::vector<std::string> hurtsUnmarked, markedUnhurt, markedOffLayer;
        for (const std::string& r : f.reached)
            if (std::find(f.marked.begin(), f.marked.end(), r) == f.marked.end()) hurtsUnmarked.push_back(r);
        for (const std::string& m : f.marked) {
            if (std::find(f.reached.begin(), f.reached.end(), m) == f.reached.end()) markedUnhurt.push_back(m);
            // Markings are kept by name, so the search goes on after a match: every point bearing
            // the name counts as marked.
            for (std::size_t i = 0; i < _points.size(); ++i)
                if (_points[i].name == m) {
                    underSomeMarking[i] = true;
                    if (!_points[i].onTrapZoneLayer) markedOffLayer.push_back(m);
                }
        }
        if (!hurtsUnmarked.empty())
            faults.push_back(fmt::format("{} hurts on {}, which its marking leaves safe", f.trap, List(hurtsUnmarked)));
        if (!markedUnhurt.empty())
            faults.push_back(fmt::format("{} marks {}, where it never hurts", f.trap, List(markedUnhurt)));
        if (!markedOffLayer.empty())
            faults.push_back(fmt::format("{} marks {}, which is not on the trap-zone layer", f.trap, List(markedOffLayer)));
        // Two dangers enclose one whole cycle, so n cycles take n + 1 of them: with `wholeCycles`
        // 1, a repeating trap seen dangerous once is reported and one seen twice passes.
        if (f.dangerousTimes < (f.goesOnce ? 1 : wholeCycles + 1))
            faults.push_back(fmt::format("{} turned dangerous {} time{} while watched: too few to tell its whole cycle", f.trap,
                                         f.dangerousTimes, f.dangerousTimes == 1 ? "" : "s"));
        // A trap that never warned before a danger keeps an infinite shortest warning, which
        // passes the length test below, so this flag is what reports it.
        if (f.struckUnwarned) faults.push_back(fmt::format("{} turns dangerous without a warning", f.trap));
        // Waits end within a microsecond of their time; a warning of exactly the shortest passes.
        if (f.shortestWarning + 1e-3f < shortestWarning)
            faults.push_back(fmt::format("{} warns for only {:.2f} s (at least {:.2f} s are needed)", f.trap, f.shortestWarning,
                                         shortestWarning));
    }
    // Needs the finished loop above: a single marking over a point, whichever trap it belongs to,
    // is enough to keep it off this list.
    std::vector<std::string> stray;
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (_points[i].onTrapZoneLayer && !underSomeMarking[i]) stray.push_back(_points[i].name);
    if (!stray.empty()) faults.push_back(fmt::format("path points {} lie on the trap-zone layer under no trap's marking", List(stray)));
    return faults;
}

// Invincibility is a game-wide setting, so the value found here is put back at the end.
void TrapReachSurvey::WakeOnceOnlyTraps(vz::SceneObject& heroine, float runSpeed) {
    const bool wasInvincible = GameConfiguration::Invincibility();
    GameConfiguration::SetInvincibility(true);
    for (std::size_t t = 0; t < _watched.size(); ++t) {
        const auto* once = dynamic_cast<const TrapMovesOnPath*>(_watched[t].trap.Get());
        if (!once || once->Positions.empty() || !once->Positions.front().Position.Get() || _points.empty()) continue;
        const vz::Vec3 first = once->Positions.front().Position.Get()->Position();
        // Finds the path point at the trap's first position, to within 1e-3; if there is none, `k`
        // ends on the last point and the walk below does not run.
        std::size_t k = 0;
        while (k + 1 < _points.size() && glm::distance(_points[k].position, first) > 1e-3f) ++k;
        // Along the path from its first point, a frame's walk at a time, until she is far
        // enough for it to go.
        const float walk = once->DistanceFromPlayer + 0.1f;
        // Counts gaps between path points, so it equals the distance walked where points lie one
        // unit apart. The whole part picks the gap and the fraction the place in it: with k = 3
        // and along = 2.4 she stands 40% of the way from point 5 to point 6. Past the path's end
        // both indices clamp to the last point and she waits there.
        float along = 0.f;
        for (int frame = 0; frame < 100000 && along <= walk && k + 1 < _points.size(); ++frame) {
            const std::size_t at = std::min(k + static_cast<std::size_t>(along), _points.size() - 1);
            const std::size_t next = std::min(at + 1, _points.size() - 1);
            heroine.SetPosition(glm::mix(_points[at].position, _points[next].position, along - std::floor(along)));
            _runtime.Frame();
            const float dt = vz::Time::DeltaTime();
            Look(dt);
            // The floor on the frame time keeps her advancing even through frames in which no game
            // time passes.
            along += runSpeed * std::max(dt, 1e-4f);
        }
        heroine.SetPosition(_points.front().position);
    }
    GameConfiguration::SetInvincibility(wasInvincible);
}
