#pragma once
// What the autoplay bot sees: the heroine and the path she walks, the checkpoints, the
// traps with the ground their markings cover and whether the markings show them dangerous, the screens
// shown and their buttons, the lock's paddle and target, the pipe board's pieces and the
// advertisement on the screen. Everything here is what a person sees on the phone; the bot
// decides from nothing else.
#include "engine/core/Geometry.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>
#include <unordered_map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TrapController;
class PuzzleCube;

namespace vz {

class Runtime;

// The three movement schemes as the bot tells them apart by how she answers a touch.
enum class WalkScheme { Grid, Free, Checkpoint };

struct TrapView {
    std::uint64_t id = 0;       // stable for the scene: the trap object's id
    // The ground its danger marking covers, her width included: a rectangle on the ground
    // about `centre` along the unit directions `across` and `along` (for a trap drawn
    // without a marking, its collider as it stands). Many a path point stands a hair
    // outside the reach of the trap beside it, so the reach is exact.
    Vec3 centre{0.f};
    Vec3 across{1.f, 0.f, 0.f};
    Vec3 along{0.f, 0.f, 1.f};
    float halfAcross = 0.f;
    float halfAlong = 0.f;
    bool dangerous = false;     // its marking glows red (its dangerous part is out)
    bool warning = false;       // its marking blinks amber (a flame, a laser, a creature on its way)

    // Standing at `ground` (with `room` to spare) she would be touched.
    bool Reaches(Vec3 ground, float room = 0.f) const;
};

struct LockView {
    float paddleAngle = 0.f;    // degrees, counter-clockwise from the top of the ring
    std::optional<float> targetAngle;
    bool started = false;       // the paddle sweeps
};

class BotEyes {
public:
    explicit BotEyes(Runtime& runtime) : _runtime(runtime) {}

    // ---- the room
    // The heroine standing in a room (null in the menu, on loading screens …).
    SceneObject* Heroine() const;
    std::optional<WalkScheme> Scheme() const;
    // The path laid on the ground, in walking order, and the checkpoints on it.
    const std::vector<Vec3>& Path() const;
    std::vector<Vec3> Checkpoints() const;
    const std::vector<TrapView>& Traps() const;
    int Lives() const;
    // The name of the scene on the screen, and the game time it was loaded at (a scene
    // loaded again has a new one).
    std::string_view SceneName() const;
    double SceneLoadedAt() const;

    // ---- screens
    // The object at `path` is on the screen: active, every canvas group above it opaque.
    bool Shown(std::string_view path) const;
    static bool Shown(const SceneObject& object);
    // The screen point of the button at `path` when a person can press it now.
    std::optional<Vec2> Pressable(std::string_view path) const;
    static std::optional<Vec2> Pressable(const SceneObject& object);
    // The text at `path` when it is on the screen, else empty.
    static std::string TextAt(std::string_view path);
    // A point of the screen over no interface element, for the walking finger.
    Vec2 OpenGround() const;
    bool AdOnScreen() const;
    bool AdWatched() const;
    // The object at `path` (live or not; `path` a string literal: it is remembered by its
    // address), or null.
    SceneObject* Find(std::string_view path) const;

    // ---- puzzles
    std::optional<LockView> Lock() const;
    // The buttons of the pipe pieces that stand wrong and can be turned now.
    std::vector<Vec2> WrongPipes() const;
    bool PipeBoardShown() const;

private:
    // Whether the scene on the screen is another one than at the last look (a retry loads
    // the same scene again).
    bool NewScene() const;
    void Refresh() const;
    static TrapView Reach(const TrapController* trap);

    struct Seen {
        ObjectRef object;
        double lookedAt = -1;
        std::uint64_t hierarchy = 0;   // the hierarchy's version at that look
    };
    Runtime& _runtime;
    mutable double _sceneLoadedAt = -1;
    // By the address of the path's text: the paths looked for are the screen table's and
    // the bot's own string literals, looked for every frame.
    mutable std::unordered_map<const char*, Seen> _seen;
    mutable std::vector<Ref<TrapController>> _traps;
    mutable std::vector<TrapView> _trapViews;
    mutable Ref<vz::Behaviour> _pipeScreen;
    mutable std::vector<Ref<PuzzleCube>> _cubes;
};

} // namespace vz
