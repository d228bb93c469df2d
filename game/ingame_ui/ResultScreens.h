#pragma once
// The result screens as the room's other screens reach them: the victory, defeat and
// level-completed screens and the character-and-pet display. Only what the room flow, the
// result character and its effects call on them is here so far; the screens themselves
// come with their templates.
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"

// A screen that keeps its first instance and opens through an animation whose start the
// effects watch (a boolean of its animator).
template <class Self> class ResultScreenStub : public vz::Behaviour {
public:
    static inline vz::Ref<Self> Instance;
    vz::Animator* ScreenAnimator() const { return _animator.Get(); }
    int TimesShown() const { return _timesShown; }

protected:
    void OnCreated() override {
        if (!Instance) Instance = static_cast<Self*>(this);
    }
    void CountShown() { ++_timesShown; }
    vz::Ref<vz::Animator> _animator;

private:
    int _timesShown = 0;
};

class VictoryScreen final : public ResultScreenStub<VictoryScreen> {
    VZ_TYPE(VictoryScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<VictoryScreen>& s) {
        s.Field("_animator", &VictoryScreen::_animator).Method("ShowVictoryScreen", &VictoryScreen::ShowVictoryScreen);
    }
    void ShowVictoryScreen() { CountShown(); }
};

class DefeathScreen final : public ResultScreenStub<DefeathScreen> {
    VZ_TYPE(DefeathScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<DefeathScreen>& s) {
        s.Field("_animator", &DefeathScreen::_animator).Method("ShowDefetahScreen", &DefeathScreen::ShowDefetahScreen);
    }
    void ShowDefetahScreen() { CountShown(); }
};

class LevelCompletedScreen final : public ResultScreenStub<LevelCompletedScreen> {
    VZ_TYPE(LevelCompletedScreen, vz::Behaviour)
public:
    static void Describe(vz::Schema<LevelCompletedScreen>& s) { s.Field("_animator", &LevelCompletedScreen::_animator); }
};

// The display of the heroine and her pet over the menu screens; a pet that has slid into
// place may start flying its loop.
class UI_SkinAndPetCanvas final : public vz::Behaviour {
    VZ_TYPE(UI_SkinAndPetCanvas, vz::Behaviour)
public:
    static inline vz::Ref<UI_SkinAndPetCanvas> Instance;
    bool PetStartMove() const { return _petStartMove; }
    void SetPetStartMove(bool v) { _petStartMove = v; }

protected:
    void OnCreated() override {
        if (!Instance) Instance = this;
    }

private:
    bool _petStartMove = false;
};
