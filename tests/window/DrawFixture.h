#pragma once
// A runtime with a small scene of its own on a square screen, and pictures of it.
#include "app/window/FrameCapture.h"
#include "engine/input/Input.h"
#include "support/RuntimeFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace vz::test {

class DrawFixture : public RuntimeFixture {
protected:
    static constexpr int kSize = 200;

    // Loads a scene of these root objects (JSON) and runs one frame; fails on content errors.
    void Build(const std::vector<std::string>& objects) {
        content->AddScene("S", fmt::format(R"({{"objects": [{}]}})", fmt::join(objects, ",")));
        Start();
        runtime->GetInput().SetScreenSize({static_cast<float>(kSize), static_cast<float>(kSize)});
        LoadNow("S");
        ASSERT_EQ(log.CountAtLeast(LogLevel::Error), 0) << log.Lines().front().text;
        runtime->Frame();
    }
    RgbaImage Shot() { return CaptureFrame(*runtime, kSize, kSize); }
    // The pixel where a world point shows through the main camera.
    Rgba8 At(const RgbaImage& shot, Vec3 world) {
        auto p = ProjectToPixel(*runtime, world, shot.Width(), shot.Height());
        if (!p) return {0, 0, 0, 0};
        return shot.At(static_cast<int>(std::floor(p->x)), static_cast<int>(std::floor(p->y)));
    }
};

// A main camera at the origin looking along +Z onto a black sky.
inline std::string CameraJson(const std::string& fields = "", const std::string& pose = "") {
    return fmt::format(R"({{"name": "Cam", "tag": "MainCamera"{}, "components": [{{"type": "Camera", "clearColor": "#000000"{}}}]}})", pose,
                       fields);
}

inline Color Hex(const char* hex) { return *Color::FromHex(hex); }

} // namespace vz::test
