#pragma once
// A small village run headless: a camera with its pan and zoom over a ground collider, the
// particle service with the three village effects, the catalogue (buildings 3 and 7, and a
// second entry of 7), the village with its record manager and parent of built buildings,
// spawn points, and a canvas with the screen controller. Slots, choices and more root
// objects are added per test. Ads come from the stub service (`ads->ready`).
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ads/AdKeys.h"
#include "game/core/GameConfiguration.h"
#include "game/core/PlayerData.h"
#include "game/village/AllBuildingsNew.h"
#include "game/village/BuildedBuildings.h"
#include "game/village/BuildingGameEvents.h"
#include "game/village/BuildingLoader.h"
#include "game/village/BuildingScreenButtonControl.h"
#include "game/village/BuildingToBeBuild.h"
#include "game/village/Buildings.h"
#include "game/village/CameraMoveForBuildingScreen.h"
#include "platform/DataFolder.h"
#include "support/InGameUiFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace vz::test {

inline constexpr std::string_view kHouse = "house.txt";

// A slot of the strip: its button name, building id, sector, its place on the canvas, and
// the path of its parent.
struct SlotSpec {
    std::string name;
    int id = 3;
    int sector = 0;
    float x = 0.f;
    std::string parent = "canvas";
};

inline std::string SlotJson(const SlotSpec& spec) {
    SlotSpec s = spec;
    s.name = spec.parent + "/" + spec.name;
    return fmt::format(R"({{"name": "{4}", "components": [{{"type": "RectTransform", "sizeDelta": [200, 200], "anchoredPosition": [{3}, -700]}},
        {{"type": "Image"}},
        {{"type": "Button", "onClick": [{{"object": "{0}", "component": "SectorButtonNew", "method": "ShowBuilding_OnClick"}}]}},
        {{"type": "SectorButtonNew", "_indexForHouseToBuild": {1}, "_sectorIndex": {2}, "_spawnPos": "/Spots/S{1}",
          "_buildButton": "{0}/Build", "_enabledImage": "Open", "_unEnabledImage": "Closed", "_imageForBuilding": "{0}/Picture",
          "_selectedButtonImageGO": "{0}/Frame", "_unknowBackground": "{0}/Unknown", "_checkerImageGo": "{0}/Tick"}}],
      "children": [
        {{"name": "Picture", "components": [{{"type": "RectTransform", "sizeDelta": [150, 150]}}, {{"type": "Image", "raycastTarget": false}}]}},
        {{"name": "Unknown", "components": [{{"type": "RectTransform", "sizeDelta": [150, 150]}}, {{"type": "Image", "raycastTarget": false}}]}},
        {{"name": "Frame", "components": [{{"type": "RectTransform"}}]}},
        {{"name": "Tick", "active": false, "components": [{{"type": "RectTransform"}}]}},
        {{"name": "Build", "components": [{{"type": "RectTransform", "sizeDelta": [120, 60], "anchoredPosition": [0, -60]}}, {{"type": "Image"}},
          {{"type": "Button", "onClick": [{{"object": "{0}", "component": "SectorButtonNew", "method": "BuildBuilding_OnClick"}}]}}]}}]}})",
                       s.name, s.id, s.sector, s.x, spec.name);
}

class VillageFixture : public InGameUiFixture {
protected:
    void SetUp() override {
        InGameUiFixture::SetUp();
        ResetVillage();
        content->AddCatalog("sprites", R"({"entries": {"Open": {"width": 4, "height": 4, "color": "#f7d08a"},
            "Closed": {"width": 4, "height": 4, "color": "#8a7a6a"}, "Pic3": {"width": 8, "height": 8}, "Pic7": {"width": 8, "height": 8}}})");
        content->AddAssets("assets/village.json", R"({"assets": [
            {"type": "BuildingDataNew", "name": "B3", "_index": 3, "_building": "House", "_imageSprite": "Pic3"},
            {"type": "BuildingDataNew", "name": "B7", "_index": 7, "_building": "Tower", "_imageSprite": "Pic7"},
            {"type": "BuildingDataNew", "name": "B7b", "_index": 7, "_building": "Shed"},
            {"type": "BuildingDataNew", "name": "B9", "_index": 9, "_building": "House"},
            {"type": "BuildingDataNew", "name": "B11", "_index": 11, "_building": "Tower"}]})");
        for (const auto& [name, id] : std::initializer_list<std::pair<const char*, int>>{{"House", 3}, {"Tower", 7}, {"Shed", 7}})
            content->AddTemplate(name, fmt::format(R"({{"name": "{0}", "tag": "Building", "components": [
                {{"type": "BoxCollider", "size": [2, 2, 2], "center": [0, 1, 0]}},
                {{"type": "BuildingToBeBuild", "_buildingIndexToBuilt": {1}, "_scaleSpeed": 2}}],
              "children": [{{"name": "Walls", "components": [{{"type": "MeshRenderer", "size": [2, 2, 2], "center": [0, 1, 0]}}]}}]}})",
                                                   name, id));
        for (const char* effect : {"ShowBuildingEffect", "BuildBuildingEffect", "CancelingBuildingEffect"})
            content->AddTemplate(effect, fmt::format(R"({{"name": "{}", "components": [{{"type": "ParticleEffect", "burst": 2, "count": 0,
                "duration": 0.1, "lifetime": 0.2, "endAction": "Destroy"}}]}})",
                                                     effect));
    }
    void TearDown() override {
        ResetVillage();
        InGameUiFixture::TearDown();
    }
    static void ResetVillage() {
        AllBuildingsNew::Instance = nullptr;
        BuildingScreenButtonControl::Instance = nullptr;
        BuildedBuildings::Instance = nullptr;
        Buildings::Instance = nullptr;
        BuildingLoader::Instance = nullptr;
    }

    // The camera, ground, effects, village and spot roots, then `extra` (JSON objects, each
    // followed by a comma); `canvasChildren` go under the canvas.
    std::string SceneJson(const std::string& extra = "", const std::string& canvasChildren = "", const std::string& villageFields = "") const {
        return fmt::format(R"({{"objects": [
          {{"name": "VillageCamera", "tag": "MainCamera", "position": [0, 20, -12], "rotation": [50, 0, 0], "components": [
            {{"type": "Camera", "fieldOfView": 55}},
            {{"type": "CameraMoveForBuildingScreen", "_minWidthClamp": -10, "_maxWidthClamp": 10, "_minHeightClamp": -20, "_maxHeightClamp": 8,
              "_cameraMoveSpeed": 10, "_slowDownFactor": 3}},
            {{"type": "CameraZoom", "_cameraMoveSpeed": 4, "_cameraZoomOutSpeed": 4, "_posY": 8, "_posOffsetZ": 6.7}}]}},
          {{"name": "Ground", "components": [{{"type": "BoxCollider", "size": [400, 0.2, 400], "center": [0, -0.1, 0]}}]}},
          {{"name": "Effects", "components": [{{"type": "ParticleManager", "_effects": ["ShowBuildingEffect", "BuildBuildingEffect", "CancelingBuildingEffect"]}}]}},
          {{"name": "Spots", "children": [{{"name": "S3", "position": [4, 0, 6], "rotation": [0, 90, 0]}}, {{"name": "S7", "position": [-5, 0, 2]}},
                                          {{"name": "S9", "position": [0, 0, -3], "rotation": [0, 180, 0]}}, {{"name": "S11", "position": [6, 0, -6]}}]}},
          {{"name": "Village", "id": "village", "components": [{{"type": "BuildingScreenDataManager"}},
            {{"type": "AllBuildingsNew", "_allBuildingsData": ["B3", "B7", "B7b", "B9", "B11"], "_dataManager": "village:BuildingScreenDataManager",
              "_parentForBuildedBuildings": "village/Built"{2}}}],
           "children": [{{"name": "Built", "components": [{{"type": "BuildedBuildings"}}]}}]}},
          {0}
          {{"name": "Canvas", "id": "canvas", "components": [{{"type": "Canvas"}}, {{"type": "RectTransform"}}, {{"type": "BuildingScreenButtonControl"}}],
           "children": [{1}]}}]}})",
                           extra, canvasChildren, villageFields);
    }

    // Starts the runtime (once) and loads the village scene `json` as the game loads it.
    void Open(const std::string& json) {
        content->AddScene("Village", json);
        OpenAgain();
    }
    // The village loaded again (a later visit), on the same store and data folder.
    void OpenAgain() {
        if (!runtime) {
            Start();
            runtime->SetFrameClock(std::make_unique<SimulatedFrameClock>(kFrame));
            ServiceLocator::Initiailze();
            ServiceLocator::Instance()->Register<IAdService>(ads);
        }
        ResetVillage();
        LoadNow("Village");
        runtime->Frame();
    }

    SceneObject& Find(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T> T& Get(const std::string& path) { return *Find(path).GetComponent<T>(); }
    void Click(const std::string& path) { Get<Button>(path).Click(); }
    // The buildings standing under the village's parent, and every live object of that name.
    std::vector<SceneObject*> Built() { return Find("Village/Built").Children(); }
    std::vector<SceneObject*> Named(const std::string& name) {
        std::vector<SceneObject*> out;
        for (SceneObject* o : runtime->AllObjects())
            if (o && !o->IsDormant() && !o->IsDestroyPending() && o->Name() == name) out.push_back(o);
        return out;
    }
    std::string House() { return Platform::Files().ReadText(kHouse).value_or("<none>"); }
    // The reward of the "build_building" ad, as the ad service pays it.
    void Reward() { BuildingGameEvents::OnBuildingAdFinished(); }
    SceneObject& Camera() { return Find("VillageCamera"); }
};

// A record of buildings 3 at (1, 0, 2) turned 90° and 7 at (-4, 0, 5.5).
inline const std::string kTwoBuildings =
    R"({"BuildingIndexes":[3,7],"Positions":[{"x":1.0,"y":0.0,"z":2.0},{"x":-4.0,"y":0.0,"z":5.5}],"Rotations":[{"x":0.0,"y":90.0,"z":0.0},{"x":0.0,"y":0.0,"z":0.0}]})";

} // namespace vz::test
