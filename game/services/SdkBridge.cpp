/*
 * Sets up two routes into the game: SDK dispatcher work goes to the main thread's queue, and
 * native messages are resolved by object path, then by method name.
 */
#include "game/services/SdkBridge.h"

#include "engine/async/MainThread.h"
#include "engine/core/MethodBinding.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/sdk/NativePlugin.h"
#include "platform/sdk/SdkDispatcher.h"

void SdkBridge::Connect() {
    vz::sdk::SdkDispatcher::SetPoster([](vz::sdk::SdkDispatcher::Work work) { return vz::MainThread::Post(std::move(work)); });
    vz::sdk::NativePlugin::Instance().SetMessageReceiver(&SdkBridge::DeliverMessage);
}

void SdkBridge::DeliverMessage(const std::string& objectName, const std::string& method, const std::string& message) {
    vz::Runtime* runtime = vz::Runtime::CurrentOrNull();
    vz::SceneObject* target = runtime ? runtime->FindByPath(objectName) : nullptr;
    // No runtime is treated like an unknown object, and one awaiting destruction gets no more
    // calls even if the lookup still finds it.
    if (!target || target->IsDestroyPending()) {
        vz::Log::Warning("native: no object \"{}\" to receive {}", objectName, method);
        return;
    }
    if (vz::InvokeByName(*target, method, vz::MethodArg::String(message)) == 0)
        vz::Log::Warning("native: \"{}\" has no method {}", objectName, method);
}
