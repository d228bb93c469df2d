/*
 * Collects what a run reports through three channels: the event trace hook, a log sink and the
 * runtime's SceneLoaded signal. The hook is a plain static function, so it finds its observer
 * through the shared _current pointer. The constructor sets up the hook and the sink, while scene
 * names arrive only between Attach and Detach. Summary turns the collected counts and names into
 * text.
 */
#include "app/runner/RunObserver.h"

#include "platform/Transcript.h"

#include <fmt/format.h>

namespace vz {

RunObserver::RunObserver() {
    _current = this;
    EventTrace::hook = &RunObserver::OnEvent;
    _logSink = Log::AddSink([this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Warning) ++_warnings;
        if (level == LogLevel::Error) {
            ++_errors;
            // Five texts are kept for the summary; _errors goes on counting past them.
            if (_firstErrors.size() < 5) _firstErrors.emplace_back(text);
        }
        if (level >= LogLevel::Info && Transcript::Enabled())
            Transcript::Record("log", {{"level", LogLevelName(level)}, {"text", text}});
    });
}

RunObserver::~RunObserver() {
    Detach();
    // The sink's lambda holds this, so it has to go before the members do.
    Log::RemoveSink(_logSink);
    if (EventTrace::hook == &RunObserver::OnEvent) EventTrace::hook = nullptr;
    if (_current == this) _current = nullptr;
}

void RunObserver::Attach(Runtime& runtime) {
    _runtime = &runtime;
    _onSceneLoaded = runtime.SceneLoaded.Connect<&RunObserver::OnSceneLoaded>(this);
}

void RunObserver::Detach() {
    _onSceneLoaded.Reset();
    _runtime = nullptr;
}

void RunObserver::OnSceneLoaded(const SceneInfo& scene, SceneLoadMode) { _scenes.push_back(scene.name); }

void RunObserver::OnEvent(std::string_view hub, std::string_view name, std::string_view argument) {
    if (Transcript::Enabled()) {
        if (argument.empty()) Transcript::Record("event", {{"hub", hub}, {"name", name}});
        else Transcript::Record("event", {{"hub", hub}, {"name", name}, {"arg", argument}});
    }
    if (RunObserver* self = _current) {
        std::string key = std::string(hub) + "." + std::string(name);
        // The count before the increment is 0 only the first time, so an event raised three times
        // has one entry in _eventOrder and the count 3.
        if (self->_events[key]++ == 0) self->_eventOrder.push_back(key);
    }
}

std::string RunObserver::Summary(const Runtime& runtime, double wallSeconds) const {
    const TimeState& t = runtime.GetTime();
    std::string s = fmt::format("vezer run: {} frames, {:.2f} s simulated in {:.3f} s of wall time\n", t.frame, t.realTime, wallSeconds);
    s += fmt::format("scenes loaded ({}):", _scenes.size());
    for (const auto& n : _scenes) s += " " + n;
    s += "\n";
    if (!_eventOrder.empty()) {
        s += "events:";
        // at() finds each name, because OnEvent adds it to _events before _eventOrder.
        for (const auto& e : _eventOrder) s += fmt::format(" {}×{}", e, _events.at(e));
        s += "\n";
    }
    s += fmt::format("log: {} warnings, {} errors\n", _warnings, _errors);
    for (const auto& e : _firstErrors) s += "  error: " + e + "\n";
    return s;
}

} // namespace vz
