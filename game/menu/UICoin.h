#pragma once
// The menu's coin counter. Coins won by watching an ad in the shop are not added at once:
// the counter plays its animation and pays them at the animation's coin event, so the
// number changes when the coins land. Rewards that arrive before the event are added up
// and paid together, each exactly once.
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"


class UICoin final : public vz::Behaviour {
    VZ_TYPE(UICoin, vz::Behaviour)
public:
    static constexpr float AnimationDelay = 0.3f;

    static void Describe(vz::Schema<UICoin>& s) {
        s.Field("_coinsText", &UICoin::_coinsText)
            .Field("_animator", &UICoin::_animator)
            .Method("SetCoins_AnimEvent", &UICoin::SetCoins_AnimEvent);
    }

    void OnItemAdFinished(int coin);
    // Shows the stored balance, whatever the event says.
    void SetCoinText(int value);
    // The coin animation's event: pays the coins waiting since the last one.
    void SetCoins_AnimEvent();
    int PendingCoins() const { return _coins; }

protected:
    void OnBeforeFirstFrame() override;
    void OnEnabled() override;

private:
    vz::Sequence PlayLater();
    vz::Ref<vz::Text> _coinsText;
    vz::Ref<vz::Animator> _animator;
    int _coins = 0;
    vz::Connection _onChangingAmountOfCoins;
    vz::Connection _onItemAdFinished;
};
