#pragma once
// Watches a run for the transcript and the end-of-run summary: hub events, scene loads,
// log lines.
#include "engine/scene/Runtime.h"
#include "platform/Log.h"

#include <map>
#include <string>
#include <vector>

namespace vz {

class RunObserver {
public:
    RunObserver();
    ~RunObserver();
    RunObserver(const RunObserver&) = delete;
    RunObserver& operator=(const RunObserver&) = delete;

    void Attach(Runtime& runtime);
    void Detach();
    void OnSceneLoaded(const SceneInfo& scene, SceneLoadMode mode);

    // The readable summary of the run.
    std::string Summary(const Runtime& runtime, double wallSeconds) const;

    int Warnings() const { return _warnings; }
    int Errors() const { return _errors; }

private:
    static void OnEvent(std::string_view hub, std::string_view name, std::string_view argument);

    Runtime* _runtime = nullptr;
    Connection _onSceneLoaded;
    int _logSink = -1;
    int _warnings = 0;
    int _errors = 0;
    std::vector<std::string> _firstErrors;
    std::vector<std::string> _scenes;
    std::map<std::string, int> _events;
    std::vector<std::string> _eventOrder;
    static inline RunObserver* _current = nullptr;
};

} // namespace vz
