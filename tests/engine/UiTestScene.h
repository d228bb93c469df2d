#pragma once
// A runtime with a UI scene built from text, fingers to tap it, and small behaviours that
// write what the UI and the game saw into the journal.
#include "engine/core/Register.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace vz::test {

// The target of button bindings: "ui.<label>" for each call.
class UiProbe final : public Behaviour {
    VZ_TYPE(UiProbe, Behaviour)
public:
    static void Describe(Schema<UiProbe>& s) { s.Method("Note", &UiProbe::Note).Method("Value", &UiProbe::Value); }
    void Note(const std::string& label) { Journal::Add("ui." + label); }
    void Value(int v) { Journal::Add("ui.value " + std::to_string(v)); }
};

// Game code reading the same touches the UI handles.
class GameTaps final : public Behaviour {
    VZ_TYPE(GameTaps, Behaviour)
protected:
    void OnFrame() override {
        if (Input::PointerPressedThisFrame())
            Journal::Add(std::string("game.pressed") + (UiSystem::IsPointerOverUi() ? " over-ui" : ""));
        if (Input::PointerReleasedThisFrame()) Journal::Add("game.released");
    }
};

// A JSON array of the given JSON values.
inline std::string Array(const std::vector<std::string>& items) { return fmt::format("[{}]", fmt::join(items, ",")); }

// A button under the canvas: centre at the canvas centre + `pos` (reference units), its
// click, press-down and press-up noted as "ui.click <name>", "ui.down <name>", "ui.up <name>".
inline std::string ButtonJson(const std::string& name, float x, float y, float w = 200.f, float h = 100.f,
                              const std::string& extraComponents = "", const std::vector<std::string>& children = {}) {
    auto note = [&](const std::string& what) {
        return fmt::format(R"([{{"object": "/Probe", "component": "UiProbe", "method": "Note", "arg": "{} {}"}}])", what, name);
    };
    return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "RectTransform", "sizeDelta": [{}, {}], "anchoredPosition": [{}, {}]}},
            {{"type": "Image"}},
            {{"type": "Button", "onClick": {}, "onPressDown": {}, "onPressUp": {}}}{}], "children": {}}})",
                       name, w, h, x, y, note("click"), note("down"), note("up"), extraComponents, Array(children));
}

// A plain image (takes input, clicks nothing).
inline std::string ImageJson(const std::string& name, float x, float y, float w, float h, const std::string& extra = "",
                             const std::vector<std::string>& children = {}) {
    return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "RectTransform", "sizeDelta": [{}, {}], "anchoredPosition": [{}, {}]}},
            {{"type": "Image"}}{}], "children": {}}})",
                       name, w, h, x, y, extra, Array(children));
}

// An overlay canvas named `name` holding `children`, plus the probe and the game's tap
// reader; `moreRoots` follow (each starting with a comma).
inline std::string CanvasScene(const std::vector<std::string>& children, const std::string& canvasFields = "",
                               const std::string& name = "Canvas", const std::string& moreRoots = "") {
    return fmt::format(R"({{"objects": [
        {{"name": "Probe", "components": [{{"type": "UiProbe"}}, {{"type": "GameTaps"}}]}},
        {{"name": "{}", "components": [{{"type": "Canvas"{}}}, {{"type": "RectTransform"}}], "children": {}}}{}]}})",
                       name, canvasFields, Array(children), moreRoots);
}

// The canvas centre of the default 1080 × 1920 screen, plus an offset.
inline Vec2 At(float dx, float dy) { return {540.f + dx, 960.f + dy}; }

class UiFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        auto& r = TypeRegistry::Instance();
        r.Add<UiProbe>();
        r.Add<GameTaps>();
    }
    // Builds and loads the scene; fails the test on any content error.
    void Build(const std::string& sceneJson) {
        content->AddScene("Ui", sceneJson);
        Start();
        LoadNow("Ui");
        ASSERT_EQ(log.CountAtLeast(LogLevel::Error), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
        runtime->Frame();
        Journal::Clear();
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& Get(const std::string& path) {
        T* c = Find(path).GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return *c;
    }
    // Each call feeds one event and runs one frame.
    void Down(Vec2 p, int id = 0) { Feed([&] { runtime->GetInput().TouchDown(id, p); }); }
    void MoveTo(Vec2 p, int id = 0) { Feed([&] { runtime->GetInput().TouchMove(id, p); }); }
    void Up(Vec2 p, int id = 0) { Feed([&] { runtime->GetInput().TouchUp(id, p); }); }
    void Tap(Vec2 p) {
        Down(p);
        Up(p);
    }
private:
    template <class F> void Feed(F&& f) {
        f();
        runtime->Frame();
    }
};

} // namespace vz::test
