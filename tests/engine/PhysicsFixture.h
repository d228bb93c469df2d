#pragma once
// For the physics tests: a behaviour that writes the contacts it hears into the journal as
// "<Object>.Enter <Other>", "<Object>.Exit <Other>" (2D: Enter2D / Exit2D), and a fixture
// that plays a one-scene game.
#include "engine/core/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Objects.h"
#include "support/Journal.h"
#include "support/RuntimeFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace vz::test {

class ContactProbe : public Behaviour {
    VZ_TYPE(ContactProbe, Behaviour)
public:
    bool logFrames = false;       // also journal "<Object>.OnFrame"
    bool destroyOnEnter = false;  // destroy its own object on its first enter (a coin)
    static void Describe(Schema<ContactProbe>& s) {
        s.Field("logFrames", &ContactProbe::logFrames).Field("destroyOnEnter", &ContactProbe::destroyOnEnter);
    }

protected:
    void Note(const std::string& what, const Behaviour& other) { Journal::Add(Name() + "." + what + " " + other.Name()); }
    void OnTriggerEnter(Collider& other) override {
        Note("Enter", other);
        if (destroyOnEnter) Objects::Destroy(&Object());
    }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("Enter2D", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("Exit2D", other); }
    void OnFrame() override {
        if (logFrames) Journal::Add(Name() + ".OnFrame");
    }
};

class PhysicsFixture : public RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        TypeRegistry::Instance().Add<ContactProbe>();
    }
    // Starts over with fresh content (for tables of cases in one test).
    void Restart() {
        TearDown();
        SetUp();
    }
    // A one-scene game of `objects` (JSON object descriptions); with the default frame
    // time, one physics step a frame.
    Runtime& Play(const std::vector<std::string>& objects, double frameSeconds = 0.02) {
        std::string list;
        for (const auto& o : objects) list += (list.empty() ? "" : ",") + o;
        content->AddScene("Room", R"({"objects": [)" + list + "]}");
        Runtime& rt = Start();
        rt.SetFrameClock(std::make_unique<SimulatedFrameClock>(frameSeconds));
        LoadNow("Room");
        return rt;
    }
    SceneObject& Find(const std::string& path) {
        SceneObject* o = runtime->FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    template <class T> T& Get(const std::string& path) { return *Find(path).GetComponent<T>(); }
    // What the journal received while `body` ran.
    template <class F> std::vector<std::string> During(F&& body) {
        Journal::Clear();
        body();
        return Journal::Entries();
    }
};

} // namespace vz::test
