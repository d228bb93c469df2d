#pragma once
// The source of each room's relic on the result screens: the relic data (one record per
// relic kind), the relic's name and its model on the level-completed screen.
//
// The relic of a room is the first record whose kind equals the current room record's
// kind. A room whose kind has no record warns once and has no relic: its pieces stay
// faded, no model is shown and the name is left as it is.
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Sequence.h"
#include "game/ingame_ui/RelicsElement.h"

#include <vector>

namespace vz {
class Animator;
class Text;
}

class RelicsIcon final : public vz::Behaviour {
    VZ_TYPE(RelicsIcon, vz::Behaviour)
public:
    static inline vz::Ref<RelicsIcon> Instance;

    static void Describe(vz::Schema<RelicsIcon>& s);

    // The current room's relic, or null (warned once per screen set) when none fits.
    const RelicsElement* CurrentRelic();
    // The relic's name into the text, its model under `rectTransform` (same position, its
    // own scale kept), the model's animator switched off and its parts shrunk to 0.001.
    void InstantiateRelics(vz::SceneObject* rectTransform);
    // The model grows back to its parts' own sizes and its animator plays.
    void StartRelicScaleAnimation();

    vz::SceneObject* Model() const { return _model.Get(); }
    const std::vector<RelicsElement>& Sprites() const { return RelicsSprites; }

    static constexpr float GrowSeconds = 0.5f;
    static constexpr float ShrunkScale = 0.001f;

protected:
    void OnCreated() override;

private:
    vz::Sequence Grow();

    std::vector<RelicsElement> RelicsSprites;
    vz::Ref<vz::Text> _relicIconText;
    vz::Ref<vz::Animator> _animator;
    vz::ObjectRef _model;
    std::vector<std::pair<vz::ObjectRef, vz::Vec3>> _parts;   // each direct child and its own scale
};
