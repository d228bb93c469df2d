/*
 * Runs Bootstrapper::Init before the first frame, logs a std::exception that it throws, and then
 * loads the scene at the next build index.
 */
#include "game/services/Bootstrap.h"

#include "engine/scene/Objects.h"
#include "game/services/Bootstrapper.h"
#include "platform/Log.h"

#include <exception>

void Bootstrap::InitServices() { Bootstrapper::Init(); }

void Bootstrap::OnBeforeFirstFrame() {
    try {
        InitServices();
    } catch (const std::exception& e) {
        vz::Log::Error("The services did not start: {}", e.what());
    }
    vz::Scenes::Load(vz::Scenes::Active().buildIndex + 1);
}
