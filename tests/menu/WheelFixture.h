#pragma once
// The shipped menu over the persistent objects of the loading scene that the wheel of
// fortune and the gifts use (the reward manager with its catalogues, the effect camera, the
// room list and scene loader, the timers, the particle effects), on a 60 fps clock.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "game/core/TimerManager.h"
#include "game/ingame_ui/NotificationPopupText.h"
#include "game/menu/display/UI_SkinAndPetCanvas.h"
#include "game/menu/rewards/RewardManager.h"
#include "game/menu/rewards/RewardScreen.h"
#include "game/menu/rewards/SkinAndPetScreen.h"
#include "game/menu/shop/ItemScreen.h"
#include "game/menu/wheel/SpinningWheel.h"
#include "game/player/camera/EffectCameraControl.h"
#include "game/shared/ParticleManager.h"
#include "menu/MenuFixture.h"
#include "platform/Clock.h"

#include <string>

namespace vz::test {

class WheelFixture : public MenuFixture {
protected:
    static constexpr const char* kWheel = "MenuCanvas/SpinningWheel";

    void SetUp() override {
        MenuFixture::SetUp();
        ResetWheel();
        PlayerData::SetSubscribeScreen(1);
    }
    void TearDown() override {
        MenuFixture::TearDown();
        ResetWheel();
    }
    static void ResetWheel() {
        RewardManager::Instance = nullptr;
        ItemScreen::Instance = nullptr;
        SkinAndPetScreen::Instance = nullptr;
        UI_SkinAndPetCanvas::Instance = nullptr;
        EffectCameraControl::Instance = nullptr;
        ParticleManager::Instance = nullptr;
        NotificationPopupText::Instance = nullptr;
        SpinningWheel::Instance = nullptr;
        TimerManager::Instance = nullptr;
    }
    // The boot objects, then MenuScene; `extraScenes` are added to the shipped content first.
    void Boot(const std::function<void(Content&)>& extraScenes = {}) {
        content = Content::FromFolder(VZ_TEST_CONTENT_DIR);
        content->AddScene("WheelBoot", R"({"objects": [{"template": "RewardManager"}, {"template": "EffectCamera"},
            {"template": "Sequencing"}, {"name": "Timers", "components": [{"type": "TimerManager"}]},
            {"name": "Particles", "components": [{"type": "ParticleManager", "_effects":
              ["StarsInVictoryRoomEffect", "VictoryFireworksEffect", "CharacterWinOrDefeatEffect", "FinalVictoryFireworksEffect"]}]}]})");
        if (extraScenes) extraScenes(*content);
        Start();
        runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(1.0 / 60));
        LoadNow("WheelBoot");
        runtime->Frame();
    }
    void OpenMenu() {
        LoadNow("MenuScene");
        runtime->RunFrames(2);
    }
    SpinningWheel& Wheel() { return *SpinningWheel::Instance; }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    std::string TextAt(const std::string& path) { return Find(path).GetComponent<vz::Text>()->GetText(); }
    bool Interactable(const std::string& path) { return Find(path).GetComponent<Button>()->IsInteractable(); }
    bool Active(const std::string& path) { return Find(path).ActiveInHierarchy(); }
    bool WheelShown() { return ScreenNamed(kWheel).IsShown(); }
    // The wheel's turn as it stands, in (−180, 180].
    float WheelAngle() {
        const float z = Find(std::string(kWheel) + "/Wheel").LocalEulerAngles().z;
        float a = std::fmod(z, 360.f);
        if (a > 180.f) a -= 360.f;
        if (a <= -180.f) a += 360.f;
        return a;
    }
};

} // namespace vz::test
