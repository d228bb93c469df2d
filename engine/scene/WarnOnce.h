#pragma once
// Warnings about a fault the game meets again and again (every frame, every hit, every
// copy of a screen): the first time is logged, the repeats are not. Two kinds:
//
//     // Once per call site in a run: a setting that is wrong wherever it is met.
//     vz::WarnOnce("The push-back speed {} never arrives; the heroine is put back at once", _moveBackSpeed);
//
//     // Once per key in each scene: a fault of what this scene holds, told again in the
//     // next scene if it is still there.
//     vz::WarnOncePerScene("NextLevel/SceneLoader", "NextLevel {}: there is no SceneLoader in this scene; ...", Name());
//     vz::WarnOncePerScene(*this, name, "Animator on {}: ... no parameter \"{}\"", Name(), name);   // per behaviour
//
// A run is the life of the runtime (a new runtime hears every warning again); a scene
// lasts from one scene load to the next. Without a runtime both count for the process.
#include "platform/CallSite.h"
#include "platform/Log.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vz {

class Behaviour;

// What has been told in a run and in the current scene. The runtime keeps one.
class WarningsTold {
public:
    // True the first time the call site `where` asks in this run.
    bool FirstAt(const CallSite& where) {
        return _sites.emplace(std::string_view(where.file_name()), where.line(), where.column()).second;
    }
    // True the first time `key` asks in this scene.
    bool FirstInScene(std::string_view key) {
        if (_sceneKeys.contains(key)) return false;
        _sceneKeys.emplace(key);
        return true;
    }
    // The same for `key` of one behaviour (another behaviour's `key` is told apart).
    bool FirstInScene(const Behaviour& about, std::string_view key);
    // A scene load: every key may be told again.
    void NewScene() { _sceneKeys.clear(); }

    // The current runtime's record (a process-wide one while there is no runtime).
    static WarningsTold& Current();

private:
    std::set<std::tuple<std::string_view, std::uint_least32_t, std::uint_least32_t>> _sites;
    std::set<std::string, std::less<>> _sceneKeys;
};

// A warning's text with the place it is written, taken where WarnOnce is called.
template <class... A> struct WarningAt {
    template <class S>
    consteval WarningAt(const S& text, CallSite where = CallSite::current()) : text(text), where(where) {}
    fmt::format_string<A...> text;
    CallSite where;
};

template <class... A> void WarnOnce(WarningAt<std::type_identity_t<A>...> warning, A&&... args) {
    if (WarningsTold::Current().FirstAt(warning.where)) Log::Warning(warning.text, std::forward<A>(args)...);
}

template <class... A> void WarnOncePerScene(std::string_view key, fmt::format_string<A...> text, A&&... args) {
    if (WarningsTold::Current().FirstInScene(key)) Log::Warning(text, std::forward<A>(args)...);
}

template <class... A> void WarnOncePerScene(const Behaviour& about, std::string_view key, fmt::format_string<A...> text, A&&... args) {
    if (WarningsTold::Current().FirstInScene(about, key)) Log::Warning(text, std::forward<A>(args)...);
}

} // namespace vz
