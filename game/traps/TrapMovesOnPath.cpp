/*
 * Holds a creature back until the player has come near its first point and moved off again, then
 * calls the subclass's Move each frame. The release rule runs before the movement and the marking
 * after it, so the phase fits the place just reached. A contact with the player ends it for good.
 */
#include "game/traps/TrapMovesOnPath.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "game/player/PlayerController.h"
#include "platform/Log.h"

#include <glm/geometric.hpp>

void TrapMovesOnPath::SetPositionsForMove() {
    PositionsToMove.clear();
    for (const SetPositions& p : Positions)
        if (p.EnabledPosition)
            if (const vz::SceneObject* point = p.Position.Get()) PositionsToMove.push_back(point->Position());
}

void TrapMovesOnPath::OnBeforeFirstFrame() {
    IndexForNextPos = 0;
    SetPositionsForMove();
    // The drawn line starts where the creature stands, a place PositionsToMove does not hold.
    std::vector<vz::Vec3> way{Object().Position()};
    way.insert(way.end(), PositionsToMove.begin(), PositionsToMove.end());
    CreatureWay::DrawWay(_wayLine.Get(), way, false);
    _way.Mark(Zone());
    // The empty case has to leave here, because front() below needs at least one point.
    if (PositionsToMove.empty()) {
        vz::Log::Warning("{} {}: no enabled point to go to; it stays where it stands, harmless", Type().name, Object().PathName());
        if (auto* c = GetComponent<vz::Collider>()) c->SetEnabled(false);
        SetPhase(TrapPhase::SAFE);
        SetEnabled(false);
        StopAllSequences();
        return;
    }
    CreatureWay::Face(Object(), PositionsToMove.front());
    ShowApproach();
}

void TrapMovesOnPath::OnFrame() {
    WatchHeroine();
    if (CanMove) Move();
    ShowApproach();
}

void TrapMovesOnPath::WatchHeroine() {
    const PlayerController* heroine = PlayerController::Instance.Get();
    if (!heroine || PositionsToMove.empty()) return;
    const float distance = glm::distance(heroine->Object().Position(), PositionsToMove.front());
    if (distance <= kTriggerDistance) _istriggered = true;
    // The flag remembers the visit between the two distances: with DistanceFromPlayer at 3, a
    // distance of 0.4 sets it, 2 keeps it and 3 releases the creature.
    if (_istriggered && distance >= DistanceFromPlayer) {
        CanMove = true;
        _istriggered = false;
    }
}

void TrapMovesOnPath::ShowApproach() {
    const vz::Collider* c = GetComponent<vz::Collider>();
    const bool wayLeft = IndexForNextPos < static_cast<int>(PositionsToMove.size());
    // While it waits or has no point left, the speed passed is 0, so MoveSpeed does not count as
    // an approach.
    TrapPhase phase = _way.PhaseOf(c, c && c->Enabled(), CanMove && wayLeft ? MoveSpeed : 0.f, _warningTime);
    // Woken, it is about to come, and rolling it comes: the marking says so until it has gone its way.
    if (phase == TrapPhase::SAFE && (_istriggered || CanMove) && wayLeft) phase = TrapPhase::WARNING;
    if (phase != Phase()) SetPhase(phase);
}

void TrapMovesOnPath::OnTriggerEnter(vz::Collider& other) {
    if (!other.Object().CompareTag("Player")) return;
    HurtPlayer(Damage(), *this);
    // Broken: nothing of it runs in the rest of the frame, and its marking is safe again.
    SetPhase(TrapPhase::SAFE);
    SetEnabled(false);
    vz::Objects::Destroy(&Object());
}
