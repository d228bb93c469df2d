#pragma once
// The one-line reminder of how to move that stays on screen after a tutorial series: one
// line per tutorial entry, worded for the heroine's scheme.
#include "engine/scene/Behaviour.h"
#include "game/ingame_ui/TutorialData.h"

#include <string>
#include <vector>

namespace vz {
class Text;
}

class TutorialTextToExplainMove final : public vz::Behaviour {
    VZ_TYPE(TutorialTextToExplainMove, vz::Behaviour)
public:
    using Movement = TutorialMovement;
    static inline vz::Ref<TutorialTextToExplainMove> Instance;

    static void Describe(vz::Schema<TutorialTextToExplainMove>& s);

    // The reminder of entry `index` (an index outside the list shows an empty line).
    void SetText(int index);
    Movement GetMovement() const { return _movement; }
    const std::vector<std::string>& TextWhenMoving() const { return _textWhenMoving; }
    const std::vector<std::string>& TextWhenMovingCheckpoint() const { return _textWhenMovingCheckpoint; }

protected:
    void OnCreated() override;

private:
    std::vector<std::string> _textWhenMoving;
    std::vector<std::string> _textWhenMovingCheckpoint;
    vz::Ref<vz::Text> _tutorialTextForMove;
    Movement _movement = Movement::grid;
};
