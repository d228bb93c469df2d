#pragma once
// The shots a trap has fired that are still about: arrows, balls and bolts in flight, a
// sting coming down and the puddle it left. The trap shows its marking dangerous while one
// of them can still reach the marked ground, and the reach survey follows them (they are
// where the trap hurts). They are held in a fixed array, so keeping them never allocates;
// the gone ones are dropped as it is looked through, and when more are out at once than it
// holds, the oldest is let go (an arrow that met no wall flies on, forgotten).
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/traps/Projectile.h"
#include "game/traps/TrapZone.h"

#include <array>
#include <vector>

namespace vz {
class Collider;
}

class ShotsInFlight {
public:
    static constexpr int kCapacity = 32;
    // A straight shot counts as over the marked ground until it is this far past it: her
    // half-width and a shot's.
    static constexpr float kStraightShotReach = 0.6f;

    void Add(Projectile& shot);
    // Drops the shots that are gone; how many are left.
    int Prune();
    // Whether a shot flying straight along its forward direction has not yet passed the
    // marking `footprint` by kStraightShotReach: it is still coming, or over the marked ground.
    bool AnyStraightShotAhead(const TrapZone::Footprint& footprint) const;
    bool Any() const;
    // Every collider of the shots still about (the reach survey's view of them).
    void CollectColliders(std::vector<const vz::Collider*>& out) const;
    template <class F> void ForEach(F&& f) const {
        for (int i = 0; i < _count; ++i)
            if (Projectile* p = _shots[static_cast<std::size_t>(i)].Get()) f(*p);
    }

private:
    // The shots, oldest first.
    std::array<vz::Ref<Projectile>, kCapacity> _shots{};
    int _count = 0;
};

// A trap that follows its own shots: told of each projectile it owns as the projectile
// takes it as its owner (so a sting's puddle, owned by the sting's trap, is kept too).
class ShotKeeper {
public:
    virtual void KeepShot(Projectile& shot) = 0;

protected:
    ~ShotKeeper() = default;
};
