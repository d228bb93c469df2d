#pragma once
// A runtime with in-memory content and platform stand-ins, for engine and game tests.
#include "engine/EngineTypes.h"
#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Runtime.h"
#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "support/Journal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vz::test {

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::UseMemoryStandIns();
        Random::Seed(1);
        RegisterEngineTypes();
        Journal::Clear();
        content = std::make_unique<Content>();
    }
    void TearDown() override {
        runtime.reset();
        Platform::Reset();
        Journal::Clear();
    }
    // Builds the runtime from the content given so far (scenes, templates, assets).
    Runtime& Start() {
        runtime = std::make_unique<Runtime>(std::move(content));
        return *runtime;
    }
    // Loads a scene at once (as the start-up does).
    void LoadNow(const std::string& scene) {
        // A scene that does not build is refused at the request: its errors are in the log.
        if (runtime->LoadScene(scene)) runtime->ApplyPendingLoad();
        if (runtime->ActiveScene().name != scene) {
            std::string lines;
            for (const auto& l : log.Lines()) lines += l.text + "\n";
            FAIL() << "scene " << scene << " did not load:\n" << lines;
        }
    }

    std::unique_ptr<Content> content;
    std::unique_ptr<Runtime> runtime;
    LogCapture log;
};

} // namespace vz::test
