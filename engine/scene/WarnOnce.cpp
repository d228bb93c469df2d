#include "engine/scene/WarnOnce.h"

#include "engine/scene/Runtime.h"

namespace vz {

bool WarningsTold::FirstInScene(const Behaviour& about, std::string_view key) {
    // Ids are unique for the process, so a later behaviour never reads as this one.
    const Id id = about.GetId();
    return FirstInScene(fmt::format("{}.{}/{}", id.index, id.generation, key));
}

WarningsTold& WarningsTold::Current() {
    static WarningsTold withoutRuntime;
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->Warnings() : withoutRuntime;
}

} // namespace vz
