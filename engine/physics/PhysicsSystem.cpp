/*
 * Runs the physics of a runtime. The constructor copies layers and gravity out of the settings
 * asset; after that the fixed step works from the copies alone. Bodies are held as plain pointers
 * the system does not own, so each must be removed before it dies. A fixed step integrates both
 * body lists, then steps the 3D world and last the 2D one, both with the same layers.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/content/Content.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SystemCatalog.h"
#include "platform/Log.h"

#include <algorithm>

namespace vz {

namespace {

// An asset with the expected name wins; failing that, the first of the type is used, with a
// warning if there are several. Null means there are no settings, and the caller keeps its
// defaults.
const PhysicsSettings* FindSettings(const Content& content) {
    if (auto* named = content.FindAsset<PhysicsSettings>(PhysicsSettings::kAssetName)) return named;
    auto all = content.AssetsOfType<PhysicsSettings>();
    if (all.empty()) return nullptr;
    if (all.size() > 1)
        Log::Warning("There are {} physics settings and none is named \"{}\"; using \"{}\"", all.size(),
                     PhysicsSettings::kAssetName, all.front()->AssetName());
    return all.front();
}

// Keeps the list sorted by runtime order whatever the order of the calls, and ignores a body
// already in it. With orders 1, 3, 5, a body of order 4 goes in before 5.
template <class B> void AddInOrder(std::vector<B*>& list, B& body) {
    if (std::find(list.begin(), list.end(), &body) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), Runtime::OrderOf(body),
                               [](std::uint64_t order, const B* b) { return order < Runtime::OrderOf(*b); });
    list.insert(at, &body);
}

} // namespace

PhysicsSystem::PhysicsSystem(Runtime& runtime) {
    if (const PhysicsSettings* settings = FindSettings(runtime.GetContent())) {
        _layers.Apply(*settings);
        _gravity = settings->gravity;
        _gravity2D = settings->gravity2D;
    }
}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Of(Runtime& runtime) { return runtime.GetSystem<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Current() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? Of(*runtime) : nullptr;
}

void PhysicsSystem::Declare() {
    SystemCatalog::Declare("physics", 300, [](Runtime& runtime) { return std::make_unique<PhysicsSystem>(runtime); });
}

void PhysicsSystem::OnFixedStep(double step) {
    const float dt = static_cast<float>(step);
    // Bodies first, so this step's contacts see where they moved to.
    for (std::size_t i = 0; i < _bodies.size(); ++i) _bodies[i]->Integrate(dt, _gravity);
    for (std::size_t i = 0; i < _bodies2D.size(); ++i) _bodies2D[i]->Integrate(dt, _gravity2D);
    _world3D.Step(_layers);
    _world2D.Step(_layers);
}

void PhysicsSystem::Add(Rigidbody& body) { AddInOrder(_bodies, body); }
void PhysicsSystem::Remove(Rigidbody& body) { std::erase(_bodies, &body); }
void PhysicsSystem::Add(Rigidbody2D& body) { AddInOrder(_bodies2D, body); }
void PhysicsSystem::Remove(Rigidbody2D& body) { std::erase(_bodies2D, &body); }

} // namespace vz
