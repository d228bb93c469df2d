// The settings pop-up: the quality arrows, their labels and stored preset, opening and
// closing with the backdrop, and the hidden door to the developer panel.
#include "engine/graphics/Graphics.h"
#include "engine/ui/Text.h"
#include "game/core/PlayerData.h"
#include "menu/MenuFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using ::testing::ElementsAre;

// The rates are chosen to differ from what the arrow test expects to be applied: 25 becomes 30,
// while 40 and 55 both become 60. A rate passed through unchanged would fail there.
const char* kPresets = R"({"assets": [
    {"type": "QualityPresetData", "name": "Low", "_videoQuality": "LOW", "_targetFrameRate": 25, "_postProcessEnabled": false, "_renderPipelineAsset": "Low"},
    {"type": "QualityPresetData", "name": "Medium", "_videoQuality": "MEDIUM", "_targetFrameRate": 40, "_postProcessEnabled": false, "_renderPipelineAsset": "Medium"},
    {"type": "QualityPresetData", "name": "High", "_videoQuality": "HIGH", "_targetFrameRate": 55, "_postProcessEnabled": true, "_renderPipelineAsset": "High"}]})";

// The scene is started by each test and not in SetUp, because some tests store a quality first and
// one adds a field to the pop-up.
class Settings : public MenuFixture {
protected:
    // `cheats` is spliced into the SettingsPopup component after its last field, so it has to
    // begin with a comma. Left empty, the pop-up has no panel reference, though the Cheats screen
    // itself is still in the scene.
    void StartSettings(const std::string& cheats = "") {
        // Added before the scene, which refers to the presets by name. Their order there sets the
        // indices: Low 0, Medium 1, High 2.
        content->AddAssets("assets/presets.json", kPresets);
        StartMenu(R"({"name": "Quality", "components": [{"type": "VideoQualitySettings", "_qualityPreset": ["Low", "Medium", "High"]}]},
            {"name": "Canvas", "components": [{"type": "ScreenManager"}, {"type": "ButtonControl"}], "children": [)" +
                  Screen("MainScreen", "SCREEN", 1) + "," + Screen("Backdrop", "NONE", 1, R"(, {"type": "PopupManager"})") + "," +
                  Screen("Cheats", "SCREEN", 0) + "," +
                  R"({"name": "SettingsPopup", "components": [{"type": "CanvasGroup", "alpha": 0},
                      {"type": "CustomScreen", "_screenType": "POPUP"},
                      {"type": "SettingsPopup", "_videoQualityButtonText": "/Canvas/SettingsPopup/Label")" +
                  cheats + R"(}], "children": [{"name": "Label", "components": [{"type": "Text"}]}]}]})");
    }
    SettingsPopup& Popup() { return *SettingsPopup::Instance; }
    std::string Label() { return runtime->FindByPath("Canvas/SettingsPopup/Label")->GetComponent<Text>()->GetText(); }
};

TEST_F(Settings, TheRightArrowCyclesThePresetsAndStoresEach) {
    // Stored before the scene starts, since the pop-up's first label is expected to come from it.
    Platform::Prefs().SetInt("BenchmarkQualitySet", 0);
    StartSettings();
    EXPECT_EQ(Popup().VideoQualityValue(), 0);
    EXPECT_EQ(Label(), "LOW");
    struct Step {
        const char* label;
        int preset;
        int frameRate;
        const char* configuration;
    };
    // Three presses go 0, 1, 2 and back to 0, so the last step covers the wrap. Each step checks
    // the label, the stored preset, the live setting and the graphics state together.
    for (const Step s : {Step{"MEDIUM", 1, 60, "Medium"}, Step{"HIGH", 2, 60, "High"}, Step{"LOW", 0, 30, "Low"}}) {
        Popup().OnRightVideoQualityButtonClick();
        EXPECT_EQ(Label(), s.label);
        EXPECT_EQ(PlayerData::BenchmarkQualitySet(), s.preset);
        EXPECT_EQ(VideoQualitySettings::Instance->QualityValue(), s.preset);
        EXPECT_EQ(Graphics::TargetFrameRate(), s.frameRate);
        EXPECT_EQ(Graphics::ActiveRenderingConfiguration(), s.configuration);
    }
}

TEST_F(Settings, TheLeftArrowCyclesBackwards) {
    Platform::Prefs().SetInt("BenchmarkQualitySet", 1);
    StartSettings();
    EXPECT_EQ(Label(), "MEDIUM");
    std::vector<std::string> labels;
    for (int i = 0; i < 3; ++i) {
        Popup().OnLeftVideoQualityButtonClick();
        labels.push_back(Label());
    }
    // From 1 the presses give 0, then wrap to 2, then return to 1, which is also the value left in
    // storage.
    EXPECT_THAT(labels, ElementsAre("LOW", "HIGH", "MEDIUM"));
    EXPECT_EQ(PlayerData::BenchmarkQualitySet(), 1);
}

TEST_F(Settings, OnlyThreeIndicesHaveALabel) {
    EXPECT_EQ(SettingsPopup::LabelOf(0), "LOW");
    EXPECT_EQ(SettingsPopup::LabelOf(1), "MEDIUM");
    EXPECT_EQ(SettingsPopup::LabelOf(2), "HIGH");
    // An index on either side of 0 to 2 gives an empty label.
    EXPECT_EQ(SettingsPopup::LabelOf(3), "");
    EXPECT_EQ(SettingsPopup::LabelOf(-1), "");
}

TEST_F(Settings, TheSettingsButtonsOpenAndCloseThePopupWithItsBackdrop) {
    StartSettings();
    runtime->RunFor(0.3);   // the backdrop hides itself after its first frame
    CustomScreen& popup = ScreenNamed("Canvas/SettingsPopup");
    CustomScreen& backdrop = ScreenNamed("Canvas/Backdrop");
    // The backdrop is built visible, so without the wait above the later check that it is shown
    // would prove nothing.
    ASSERT_FALSE(backdrop.IsShown());
    ButtonControl::Instance->OnSettingsButtonClick();
    runtime->RunFor(0.1);
    EXPECT_FALSE(popup.IsShown());   // the press animation plays first
    runtime->RunFor(0.15);
    EXPECT_TRUE(popup.IsShown());
    EXPECT_TRUE(backdrop.IsShown());
    EXPECT_EQ(ScreenManager::Instance->ActivePopup(), "SettingsPopup");
    // The manager reports the screen underneath; the pop-up then reports itself.
    EXPECT_THAT(LoggedScreens(), ElementsAre("MainScreen", "settings_screen"));
    // Closing also runs past the press animation before the pop-up and its backdrop are checked.
    ButtonControl::Instance->OnCloseSettingsButtonClick();
    runtime->RunFor(0.25);
    EXPECT_FALSE(popup.IsShown());
    EXPECT_FALSE(backdrop.IsShown());
    EXPECT_EQ(ScreenManager::Instance->ActivePopup(), "not_set");
}

TEST_F(Settings, TheHiddenDoorOpensTheDeveloperPanelThroughTheManager) {
    // The leading comma continues the component's fields.
    StartSettings(R"(, "_cheatsCustomScreen": "/Canvas/Cheats")");
    Popup().CheatsShow();
    EXPECT_TRUE(ScreenNamed("Canvas/Cheats").IsShown());
    EXPECT_EQ(ScreenManager::Instance->ActiveScreen(), "Cheats");
    Popup().CheatsHide();
    EXPECT_FALSE(ScreenNamed("Canvas/Cheats").IsShown());
    // With Cheats closed the manager's list is empty, so the fully visible MainScreen takes over
    // again.
    EXPECT_EQ(ScreenManager::Instance->ActiveScreen(), "MainScreen");
}

TEST_F(Settings, WithoutAPanelTheDoorIsLoggedAndStaysShut) {
    StartSettings();
    Popup().CheatsShow();
    EXPECT_TRUE(log.Contains("There is no developer panel to open"));
    // The Cheats object exists here too; what is absent is the pop-up's reference to it, and the
    // active screen stays as it was.
    EXPECT_EQ(ScreenManager::Instance->ActiveScreen(), "MainScreen");
}

} // namespace
} // namespace vz::test
