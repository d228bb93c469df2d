#include "app/autoplay/BotEyes.h"

#include "engine/ui/Text.h"

#include "engine/physics/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/player/CharacterParameters.h"
#include "game/player/MoveOnPath.h"
#include "game/player/MovementAdapter.h"
#include "game/player/PlayerController.h"
#include "game/puzzles/lock/LockManager.h"
#include "game/puzzles/lock/PaddleMove.h"
#include "game/puzzles/pipe/PuzzleCube.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"
#include "game/traps/TrapNonShooting.h"
#include "game/traps/TrapZone.h"
#include "platform/sdk/MediationSdk.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace vz {

namespace {
// Her capsule's radius: ground this near a trap's reach is its ground.
constexpr float kReachMargin = 0.3f;
// A path not found is looked for again after this many seconds at the latest.
constexpr double kLookAgain = 1.0;
// A screen this opaque is in front of the player (an opening fade may stop a hair short of 1).
constexpr float kOpaque = 0.9f;

// Null without a heroine, without a controller on her, or when her current movement is not one
// that follows a path; callers treat the three alike.
const MoveOnPath* WalkOf(const SceneObject* heroine) {
    if (!heroine) return nullptr;
    const auto* player = heroine->GetComponent<PlayerController>();
    return player ? dynamic_cast<const MoveOnPath*>(player->GetMoveCharacter()) : nullptr;
}

// Drops the height and scales to length 1. A direction that is almost vertical has no usable
// heading, so the x axis stands in and a division by nearly zero is avoided.
Vec3 Flat(Vec3 v) {
    v.y = 0.f;
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3{1.f, 0.f, 0.f};
}

// Degrees counter-clockwise from the top (screen y up) of a direction in the canvas plane.
float AngleFromTop(Vec3 direction) { return glm::degrees(std::atan2(-direction.x, direction.y)); }
} // namespace

// Measures the ground point along the rectangle's own two axes, so a turned trap needs no special
// case, and height plays no part. With `halfAcross` 0.8 and `room` 0.1, a point 0.9 or less from
// the centre line passes the first test; it must pass both.
bool TrapView::Reaches(Vec3 ground, float room) const {
    Vec3 d = ground - centre;
    d.y = 0.f;
    return std::fabs(glm::dot(d, across)) <= halfAcross + room && std::fabs(glm::dot(d, along)) <= halfAlong + room;
}

SceneObject* BotEyes::Heroine() const {
    PlayerController* player = PlayerController::Instance.Get();
    if (!player || !player->Object().ActiveInHierarchy()) return nullptr;
    return &player->Object();
}

// Empty until the adapter has chosen a movement, so that the bot does not act on a scheme that is
// not settled. Types other than the two named count as Grid.
std::optional<WalkScheme> BotEyes::Scheme() const {
    SceneObject* heroine = Heroine();
    const auto* adapter = heroine ? heroine->GetComponent<MovementAdapter>() : nullptr;
    if (!adapter || !adapter->HasAdapted()) return std::nullopt;
    switch (adapter->ActiveType()) {
        case Enumerations::MovementType::FREE_MOVE: return WalkScheme::Free;
        case Enumerations::MovementType::CHECKPOINT_MOVE: return WalkScheme::Checkpoint;
        default: return WalkScheme::Grid;
    }
}

// The static empty list gives the returned reference something lasting to point at when there is
// no path.
const std::vector<Vec3>& BotEyes::Path() const {
    static const std::vector<Vec3> none;
    const MoveOnPath* walk = WalkOf(Heroine());
    return walk ? walk->AllPathsByOrder() : none;
}

// Checkpoints whose object is gone are skipped, so positions in this list need not match those in
// the walk's own list.
std::vector<Vec3> BotEyes::Checkpoints() const {
    std::vector<Vec3> out;
    if (const MoveOnPath* walk = WalkOf(Heroine()))
        for (const ObjectRef& c : walk->AllCheckpointsByOrder())
            if (const SceneObject* o = c.Get()) out.push_back(o->Position());
    return out;
}

bool BotEyes::NewScene() const { return _runtime.GetTime().sceneLoadTime != _sceneLoadedAt; }

void BotEyes::Refresh() const {
    if (!NewScene()) return;
    _sceneLoadedAt = _runtime.GetTime().sceneLoadTime;
    _seen.clear();
    _traps.clear();
    _trapViews.clear();
    // The traps of a room, of every kind, are laid with the scene and stay (a rock stalker
    // broken by its hit is gone: it reads as safe).
    for (TrapController* trap : _runtime.FindAll<TrapController>()) _traps.emplace_back(trap);
    _trapViews.clear();
}

SceneObject* BotEyes::Find(std::string_view path) const {
    Refresh();
    // The key is the text's address, so callers must pass text that stays in place, such as a
    // literal. A reused buffer could bring back the object of an earlier path.
    Seen& seen = _seen[path.data()];
    if (SceneObject* o = seen.object.Get()) return o;
    // Not there at the last look: look again once something was added, moved or switched
    // in the hierarchy, and now and then in any case.
    const double now = _runtime.GetTime().realTime;
    const std::uint64_t hierarchy = SceneObject::HierarchyVersion();
    // A miss is trusted while the hierarchy is unchanged and less than a second has passed. After
    // a miss at 10.0, a call at 10.4 returns null without a search and one at 11.0 searches again;
    // a changed version searches at once.
    if (seen.lookedAt >= 0 && now - seen.lookedAt < kLookAgain && hierarchy == seen.hierarchy) return nullptr;
    seen.lookedAt = now;
    seen.hierarchy = hierarchy;
    SceneObject* o = _runtime.FindByPath(path, true);
    seen.object = o;
    return o;
}

const std::vector<TrapView>& BotEyes::Traps() const {
    Refresh();
    // Where a trap reaches is seen once a scene (traps stand still); whether its dangerous
    // part is out, at every look.
    if (_trapViews.size() != _traps.size()) {
        _trapViews.clear();
        for (const Ref<TrapController>& ref : _traps) _trapViews.push_back(Reach(ref.Get()));
    }
    for (std::size_t i = 0; i < _traps.size(); ++i) {
        TrapController* trap = _traps[i].Get();
        TrapView& view = _trapViews[i];
        view.dangerous = view.warning = false;
        if (!trap) continue;
        if (const TrapZone* zone = trap->Zone(); zone && zone->Object().ActiveInHierarchy()) {
            // Its marking on the ground glows red while it hurts and blinks while it warns;
            // a marking stays when its trap stops or breaks, and shows it safe.
            view.dangerous = zone->Shown() == TrapPhase::DANGEROUS;
            view.warning = zone->Shown() == TrapPhase::WARNING;
        } else if (const auto* contact = dynamic_cast<const TrapNonShooting*>(trap);
                   contact && trap->Object().ActiveInHierarchy() && trap->Enabled()) {
            // A trap drawn without a marking: its spears or spikes are out while its collider is on.
            const Collider* collider = contact->GetCollider();
            view.dangerous = collider && collider->Enabled();
        }
    }
    return _trapViews;
}

TrapView BotEyes::Reach(const TrapController* trap) {
    TrapView view;
    if (!trap) return view;   // reaches nowhere
    const Id id = trap->Object().GetId();
    view.id = (static_cast<std::uint64_t>(id.generation) << 32) | id.index;
    if (const TrapZone* zone = trap->Zone()) {
        // The ground its marking covers, which is where it hurts.
        const TrapZone::Footprint f = zone->GroundFootprint();
        view.centre = f.centre;
        view.across = f.across;
        view.along = f.along;
        view.halfAcross = f.halfAcross + kReachMargin;
        view.halfAlong = f.halfAlong + kReachMargin;
        return view;
    }
    const auto* contact = dynamic_cast<const TrapNonShooting*>(trap);
    const Collider* collider = contact ? contact->GetCollider() : nullptr;
    if (!collider) return view;
    const SceneObject& o = collider->Object();
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
        // The box as it stands: traps turn about the vertical only.
        view.centre = o.TransformPoint(box->Center());
        const Vec3 scale = o.LossyScale();
        view.across = Flat(o.TransformDirection({1.f, 0.f, 0.f}));
        view.along = Flat(o.TransformDirection({0.f, 0.f, 1.f}));
        view.halfAcross = std::fabs(box->Size().x * scale.x) * 0.5f + kReachMargin;
        view.halfAlong = std::fabs(box->Size().z * scale.z) * 0.5f + kReachMargin;
    } else {
        const Bounds b = collider->WorldBounds();
        view.centre = b.center;
        view.halfAcross = b.extents.x + kReachMargin;
        view.halfAlong = b.extents.z + kReachMargin;
    }
    return view;
}

// Also 0 when there is no heroine or she has no parameters, so 0 alone does not mean that she
// died.
int BotEyes::Lives() const {
    SceneObject* heroine = Heroine();
    const auto* parameters = heroine ? heroine->GetComponent<PlayerParameters>() : nullptr;
    return parameters ? parameters->CurrentHp() : 0;
}

std::string_view BotEyes::SceneName() const { return _runtime.ActiveScene().name; }

double BotEyes::SceneLoadedAt() const { return _runtime.GetTime().sceneLoadTime; }

bool BotEyes::Shown(std::string_view path) const {
    const SceneObject* o = Find(path);
    return o && Shown(*o);
}

// Climbs from the object itself to the root. Each enabled group is tested alone and the values are
// not multiplied: one at 0.95 passes, one at 0.5 hides whatever is below it.
bool BotEyes::Shown(const SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (const auto* group = o->GetComponent<CanvasGroup>(); group && group->Enabled() && group->Alpha() < kOpaque) return false;
    return true;
}

std::optional<Vec2> BotEyes::Pressable(std::string_view path) const {
    const SceneObject* o = Find(path);
    return o ? Pressable(*o) : std::nullopt;
}

std::optional<Vec2> BotEyes::Pressable(const SceneObject& object) {
    if (!Shown(object)) return std::nullopt;
    // The object may be a part of a button, such as its label; the button is then looked for among
    // its parents. The point returned is still the centre of the object passed in.
    const Button* button = object.GetComponent<Button>();
    if (!button) button = object.GetComponentInParent<Button>();
    if (!button || !button->IsInteractable()) return std::nullopt;
    auto at = UiSystem::ScreenCenterOf(object);
    const Vec2 screen = object.GetRuntime().GetInput().ScreenSize();
    if (!at || at->x < 0.f || at->y < 0.f || at->x > screen.x || at->y > screen.y) return std::nullopt;
    // Something drawn over it (a pop-up, the fade) takes the press instead.
    if (Graphic* top = UiSystem::TopmostAt(*at); top && !top->Object().IsChildOf(button->Object())) return std::nullopt;
    // Reached when nothing is drawn at the point, or when the topmost graphic belongs to the
    // button.
    return at;
}

std::string BotEyes::TextAt(std::string_view path) {
    const SceneObject* o = Runtime::Current().FindByPath(path);
    const Text* t = o && Shown(*o) ? o->GetComponent<Text>() : nullptr;
    return t ? t->GetText() : std::string();
}

Vec2 BotEyes::OpenGround() const {
    const Vec2 screen = _runtime.GetInput().ScreenSize();
    // Low in the middle first: the heads-up display sits along the top.
    for (float fy : {0.3f, 0.4f, 0.5f, 0.2f, 0.6f})
        for (float fx : {0.5f, 0.3f, 0.7f}) {
            // Tries fifteen points in a fixed order; on a screen of 1000 by 2000 the first is
            // (500, 600).
            const Vec2 p{screen.x * fx, screen.y * fy};
            if (!UiSystem::IsOverUi(p)) return p;
        }
    // With all fifteen covered, the first choice is returned anyway, so the caller must not take
    // the point as proof of open ground.
    return {screen.x * 0.5f, screen.y * 0.3f};
}

bool BotEyes::AdOnScreen() const { return sdk::MediationSdk::Instance().ShowingAd().has_value(); }

// False both while an advertisement still runs and when none is showing.
bool BotEyes::AdWatched() const {
    auto ad = sdk::MediationSdk::Instance().ShowingAd();
    return ad && ad->watched;
}

std::optional<LockView> BotEyes::Lock() const {
    LockManager* lock = LockManager::Instance.Get();
    PaddleMove* paddle = PaddleMove::Instance.Get();
    if (!lock || !paddle || !Shown(lock->Object()) || !Shown(paddle->Object())) return std::nullopt;
    LockView view;
    const SceneObject& p = paddle->Object();
    const Vec3 centre = lock->Object().Position();
    // A point straight up in the paddle's own frame shows where it is turned to, seen from the
    // lock's centre. A direction pointing left, (-1, 0), gives atan2(1, 0) = 90 degrees.
    view.paddleAngle = AngleFromTop(p.TransformPoint({0.f, 300.f, 0.f}) - centre);
    // A paddle that has been stopped counts as not started, so LockSolver presses again to set it
    // going.
    view.started = paddle->Started() && !paddle->StopRotate();
    // Without a visible target the angle stays empty, and LockSolver then holds back its press.
    if (const SceneObject* target = lock->CurrentTapArea(); target && Shown(*target))
        view.targetAngle = AngleFromTop(target->Position() - centre);
    return view;
}

bool BotEyes::PipeBoardShown() const {
    RotatePuzzleScreen* screen = RotatePuzzleScreen::Instance.Get();
    if (!screen || !Shown(screen->Object())) return false;
    // An empty list is filled again at the next call, in case the cells were not there when the
    // screen was first seen.
    if (_pipeScreen.Get() != screen || _cubes.empty()) {
        // The board is laid when the screen opens; its cells stay until it closes.
        _pipeScreen = screen;
        _cubes.clear();
        for (PuzzleCube* cube : screen->Object().GetComponentsInChildren<PuzzleCube>()) _cubes.emplace_back(cube);
    }
    // One visible cell is enough; cells that no longer exist are passed over.
    for (const Ref<PuzzleCube>& ref : _cubes)
        if (PuzzleCube* cube = ref.Get(); cube && Shown(cube->Object())) return true;
    return false;
}

std::vector<Vec2> BotEyes::WrongPipes() const {
    std::vector<Vec2> out;
    // This check also refills `_cubes`, which the loop below reads, so it has to come first.
    if (!PipeBoardShown()) return out;
    for (const Ref<PuzzleCube>& ref : _cubes) {
        PuzzleCube* cube = ref.Get();
        if (!cube) continue;
        // A piece in mid-turn is left out, since its angle is not final and another tap could
        // carry it past the right one.
        if (!cube->ActivePipe() || cube->Turning() || cube->Type() == PipeType::VALVE) continue;
        const auto& right = cube->CorrectRotations();
        // A piece can have several right angles, and matching one of them is enough.
        if (std::find(right.begin(), right.end(), cube->CurrentAngle()) != right.end()) continue;
        const Button* button = cube->GetButton();
        if (!button) continue;
        // Wrong pieces that are covered or off the screen are dropped here, so an empty result
        // does not prove the puzzle solved.
        if (auto at = Pressable(button->Object())) out.push_back(*at);
    }
    return out;
}

} // namespace vz
