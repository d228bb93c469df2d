/*
 * Picks one reminder line by index from one of two lists, chosen by the heroine's movement scheme,
 * and puts it in a text element. SetText does the whole job in one call.
 */
#include "game/ingame_ui/TutorialTextToExplainMove.h"

#include "engine/scene/WarnOnce.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "platform/Transcript.h"

void TutorialTextToExplainMove::Describe(vz::Schema<TutorialTextToExplainMove>& s) {
    s.Field("_textWhenMoving", &TutorialTextToExplainMove::_textWhenMoving)
        .Field("_textWhenMovingCheckpoint", &TutorialTextToExplainMove::_textWhenMovingCheckpoint)
        .Field("_tutorialTextForMove", &TutorialTextToExplainMove::_tutorialTextForMove)
        .Method("SetText", &TutorialTextToExplainMove::SetText);
}

void TutorialTextToExplainMove::OnCreated() {
    if (!Instance) Instance = this;
}

void TutorialTextToExplainMove::SetText(int index) {
    // The scheme is asked again on each call and stored, so GetMovement matches the list the line
    // came from.
    _movement = TutorialScheme::Check(_movement);
    const auto& lines = _movement == Movement::checkpoint ? _textWhenMovingCheckpoint : _textWhenMoving;
    std::string line;
    // With 4 lines, 0 to 3 are valid; 4 or -1 leaves `line` empty, which still goes to the text
    // and replaces the previous reminder.
    if (index >= 0 && index < static_cast<int>(lines.size())) {
        line = lines[static_cast<std::size_t>(index)];
    } else {
        vz::WarnOncePerScene(*this, "reminder number", "TutorialTextToExplainMove: no reminder number {} (there are {}); the line stays empty",
                             index, lines.size());
    }
    if (vz::Transcript::Enabled()) vz::Transcript::Record("ui", {{"object", Object().PathName()}, {"reminder", line}});
    // The transcript above has to read `line` before it is moved away here.
    if (vz::Text* t = _tutorialTextForMove.Get()) t->SetText(std::move(line));
}
