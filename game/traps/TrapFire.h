#pragma once
// The fire trap: burners that run one cycle together, for as long as the trap runs — no
// fire for `_timeWithoutFire`, a small flame for `_timeForSmallFire` (the warning: it never
// hurts), then a big flame for `_timeForBigFire`. A burner is lit when one of the trap's
// muzzles (`FiringPositions`) can shoot on its side; the others never flame.
//
// The big flame hurts with a lag at both ends: its burners' colliders go on 0.5 s after it
// starts and off 0.35 s after it ends, two timed steps of their own (a big flame shorter
// than 0.15 s leaves them on until the next one ends). The marking warns from the small
// flame on, is dangerous while the colliders are on, and safe after. Each big flame plays
// "Flame".
#include "engine/time/Sequence.h"
#include "game/traps/Fire.h"
#include "game/traps/TrapOnTimeAttack.h"

#include <vector>

class TrapFire final : public TrapOnTimeAttack {
    VZ_TYPE(TrapFire, TrapOnTimeAttack)
public:
    static void Describe(vz::Schema<TrapFire>& s) {
        s.Field("_fireList", &TrapFire::_fireList)
            .Field("_timeWithoutFire", &TrapFire::_timeWithoutFire)
            .Field("_timeForSmallFire", &TrapFire::_timeForSmallFire)
            .Field("_timeForBigFire", &TrapFire::_timeForBigFire);
    }
    // The lags of the big flame's colliders.
    static constexpr float kCollidersOnAfter = 0.5f;
    static constexpr float kCollidersOffAfter = 0.35f;

    // One step of the cycle (every frame).
    void Attack() override;
    bool IsLit(const Fire& fire) const;
    bool FireOn() const { return _fireOn; }
    bool BigFire() const { return _bigFire; }

protected:
    void OnCreated() override;
    void OnBeforeFirstFrame() override;
    void OnFrame() override { Attack(); }

private:
    enum class Flame { Small, Big };
    void StartFlames(Flame which);
    void StopFlames(Flame which);
    void BigFireStarts();
    void BigFireEnds();
    vz::Sequence TurnCollidersOn();
    vz::Sequence TurnCollidersOff();

    std::vector<Fire> _fireList;
    float _timeWithoutFire = 2.f;
    float _timeForSmallFire = 1.f;
    float _timeForBigFire = 1.f;
    bool _fireOn = false;
    bool _bigFire = false;
    float _withoutFireTime = 0.f;
    float _smallFireTime = 0.f;
    float _bigFireTime = 0.f;
    std::vector<vz::Ref<vz::Collider>> _collidersToTurnOn;
    std::vector<vz::Ref<vz::Collider>> _collidersToTurnOff;
};
