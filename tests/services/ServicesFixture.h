#pragma once
// A runtime with the game's types, memory stand-ins for the platform, the SDK stand-ins
// at their first state and the services' statics cleared — the state of a fresh install.
#include "game/GameTypes.h"
#include "game/core/SceneLoader.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/Bootstrapper.h"
#include "game/services/InternetChecker.h"
#include "game/services/SdkBridge.h"
#include "game/services/ServiceLocator.h"
#include "game/services/ServicesCanvas.h"
#include "platform/Resources.h"
#include "platform/Simulation.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudRemoteConfig.h"
#include "platform/sdk/CloudSdk.h"
#include "platform/sdk/HttpProbe.h"
#include "platform/sdk/NativePlugin.h"
#include "platform/sdk/StandIns.h"
#include "support/RuntimeFixture.h"

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace vz::test {

inline const std::string kPlainBrimloSettings = R"({"storePageAddress": "https://store.example.com/apps/vezer",
                                                    "nativePluginPackage": "com.example.vezer.nativeplugin."})";
inline const std::string kPlainAppsFlyerSettings = R"({"devKey": "SECRET-KEY-1234", "appID": "com.example.vezer",
                                                       "getConversionData": true})";

class ServicesFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        RegisterGameTypes();
        auto res = std::make_unique<MemoryResources>();
        resources = res.get();
        Platform::SetResources(std::move(res));
        resources->Set("brimlo_settings", kPlainBrimloSettings);
        resources->Set("appsflyer_settings", kPlainAppsFlyerSettings);
        ClearStatics();
        SdkBridge::Connect();
    }
    void TearDown() override {
        runtime.reset();
        ServiceLocator::Shutdown();
        ClearStatics();
        RuntimeFixture::TearDown();
    }
    static void ClearStatics() {
        sdk::StandIns::Reset();
        Simulation::Reset();
        InternetChecker::HasInternet = false;
        InternetChecker::Instance = nullptr;
        InternetChecker::OnInternetConnectionChanged.Clear();
        ServicesCanvas::Instance = nullptr;
        SceneLoader::Instance = nullptr;
        AnalyticsManager::SetMenuScreenSource(nullptr, nullptr);
    }

    // Starts the runtime on `scene` (added to the content with `json`).
    Runtime& StartOn(const std::string& scene, const std::string& json) {
        content->AddScene(scene, json);
        Start();
        LoadNow(scene);
        return *runtime;
    }
    // Both start-up steps, as the app start and the first scene run them.
    void StartServices() {
        Bootstrapper::InitNecessary();
        Bootstrapper::Init();
    }
    // Frames until `done` holds; the wall clock waits a little each frame so that worker
    // threads (the HTTP probe) get their turn. False when it never held.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runtime->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    MemoryResources* resources = nullptr;
};

} // namespace vz::test
