/*
 * Runs a pipe board from layout to solved puzzle. Outside the first room it spawns the layout's
 * pieces into the cells, collects the turnable ones and turns up to two of them out of place; in
 * the first room it keeps the board as built and enables one button at a time. CorrectMove and
 * WrongMove keep a running count of right pieces, and when it equals the number of active cells
 * the screen is closed. CurrentLayout and SaveToFile go the other way, from board to layout file.
 */
#include "game/puzzles/pipe/PuzzleCubesGroup.h"

#include "engine/content/Content.h"
#include "engine/scene/Objects.h"
#include "game/core/PlayerData.h"
#include "game/puzzles/PuzzleFlow.h"
#include "game/puzzles/pipe/PuzzleCube.h"
#include "game/puzzles/pipe/RotatePuzzleScreen.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/Random.h"

bool PuzzleCubesGroup::InFirstRoom() { return PlayerData::CurrentRoom() <= 0; }

// The screen above this board is preferred; the global instance is the fallback, and null is
// possible when neither exists.
RotatePuzzleScreen* PuzzleCubesGroup::Screen() {
    if (!_screen) _screen = GetComponentInParent<RotatePuzzleScreen>();
    if (!_screen) _screen = RotatePuzzleScreen::Instance;
    return _screen.Get();
}

void PuzzleCubesGroup::OnBeforeFirstFrame() {
    const bool firstRoom = InFirstRoom();
    if (!firstRoom) DeserializePipe();
    // Collected only after the layout is in place, because SetPiece settles which cells are
    // turnable. Empty slots are left out, so positions in this list can differ from cell indices.
    _activeCubes.clear();
    for (const auto& cube : _allCubes)
        if (cube && cube->ActivePipe()) _activeCubes.push_back(cube);
    PuzzleFlow::Record({{"pipe", "board"}, {"cells", static_cast<int>(_allCubes.size())}, {"active", static_cast<int>(_activeCubes.size())},
                        {"tutorial", firstRoom}});
    if (!firstRoom) SetRotatePipe();
    else EnableOnlyButton(_numberActiveButton);
}

void PuzzleCubesGroup::DeserializePipe() {
    RotatePuzzleScreen* screen = Screen();
    if (!screen) {
        vz::Log::Warning("PuzzleCubesGroup {}: no puzzle screen holds the layout; the board stays empty", Name());
        return;
    }
    std::string problem;
    const auto pieces = PipeLayout::Parse(screen->PipePuzzleJSON(), "in play", problem);
    if (!pieces) {
        vz::Log::Warning("PuzzleCubesGroup {}: the layout is not usable ({}); the board stays empty", Name(), problem);
        return;
    }
    const int cells = static_cast<int>(_allCubes.size());
    for (int i = 0; i < cells; ++i) {
        PuzzleCube* cube = _allCubes[static_cast<std::size_t>(i)].Get();
        if (!cube) continue;
        for (const PipeData& piece : *pieces) {
            // A piece belongs to the cell whose position in _allCubes equals its index. Two pieces
            // naming the same cell are both spawned there, and the later one sets the type.
            if (piece.PipeIndex != i) continue;
            vz::SceneObject* holder = cube->ParentObject();
            const vz::TemplateRef* graphic = screen->PieceTemplate(piece.Type);
            if (!holder || !graphic || !*graphic) {
                vz::Log::Warning("PuzzleCubesGroup {}: cell {} cannot show its {} piece", Name(), i, vz::EnumName(piece.Type));
                // SetPiece is skipped as well, so a piece that cannot be shown does not change the
                // cell's type.
                continue;
            }
            if (vz::SceneObject* o = vz::Objects::Spawn(*graphic, holder)) {
                // Position and scale are reset against the holder, so the layout's angle alone
                // decides how the piece sits.
                o->SetLocalPosition(vz::Vec3(0.f));
                o->SetLocalScale(vz::Vec3(1.f));
                o->SetLocalEulerAngles({0.f, 0.f, piece.Rotation_Z});
            }
            cube->SetPiece(piece.Type);
        }
    }
    // This also catches the -1 that Parse gives to an unusable index.
    for (const PipeData& piece : *pieces)
        if (piece.PipeIndex < 0 || piece.PipeIndex >= cells)
            vz::Log::Warning("PuzzleCubesGroup {}: the layout names cell {}, which the board does not have; ignored", Name(), piece.PipeIndex);
}

// Picks the cells to turn in a single pass. With six active cells the first pick comes from the
// lower half, say 2; once cell 2 is turned, the next is drawn from 3 upwards, say 4. Drawing the
// first from the lower half leaves room for a second behind it.
void PuzzleCubesGroup::SetRotatePipe() {
    const int n = static_cast<int>(_activeCubes.size());
    int k = n < 2 ? 0 : vz::Random::Range(0, n / 2);
    _numberOfRotatePipe = k;
    _rotatedPipe = 0;
    for (int i = 0; i < n; ++i) {
        PuzzleCube* cube = _activeCubes[static_cast<std::size_t>(i)].Get();
        if (i == k && _rotatedPipe < 2) {
            // With no cell left after k, it moves past the end and matches nothing more. The draw
            // made after the second turn has no effect, as the count of two already stops the test
            // above.
            k = k + 1 < n ? vz::Random::Range(k + 1, n) : k + 1;
            _numberOfRotatePipe = k;
            ++_rotatedPipe;
            cube->RotateAndInitializeCube();
        } else {
            cube->InitializeCube();
        }
    }
    // Cells without a turnable piece take no taps.
    for (const auto& cube : _allCubes)
        if (cube && !cube->ActivePipe()) cube->InitializeCube();
}

// An index outside the active cells leaves every button off, which is how the tutorial ends once
// its steps run past the last cell.
void PuzzleCubesGroup::EnableOnlyButton(int index) {
    for (const auto& cube : _activeCubes)
        if (cube) cube->SetButtonEnabled(false);
    if (index >= 0 && index < static_cast<int>(_activeCubes.size()))
        if (PuzzleCube* cube = _activeCubes[static_cast<std::size_t>(index)].Get()) cube->SetButtonEnabled(true);
}

void PuzzleCubesGroup::TutorialMoveFingerAndActivateButton() {
    ++_numberActiveButton;
    EnableOnlyButton(_numberActiveButton);
    if (RotatePuzzleScreen* screen = Screen()) screen->ChangeTutorialFingerPosition();
}

// The count must move by one for each change of a piece between wrong and right; reporting the
// same state twice would make the board finish early or not at all.
void PuzzleCubesGroup::CorrectMove() {
    ++_numberCorrectRotations;
    if (_puzzleCompleted || _numberCorrectRotations != static_cast<int>(_activeCubes.size())) return;
    // Set before the screen is closed, so a later report cannot finish the puzzle a second time.
    _puzzleCompleted = true;
    PuzzleFlow::Record({{"pipe", "perfect"}});
    for (const auto& cube : _activeCubes)
        if (cube) cube->SetButtonEnabled(false);
    if (RotatePuzzleScreen* screen = Screen()) {
        screen->SetTopText();
        screen->DisableSkipButton();
        screen->Hide();
    }
}

void PuzzleCubesGroup::WrongMove() { --_numberCorrectRotations; }

// Cells are numbered by their place in _allCubes, empty slots included, so the result fits what
// DeserializePipe expects. Cells that are not active are left out.
std::vector<PipeData> PuzzleCubesGroup::CurrentLayout() const {
    std::vector<PipeData> pieces;
    for (std::size_t i = 0; i < _allCubes.size(); ++i) {
        const PuzzleCube* cube = _allCubes[i].Get();
        if (!cube || !cube->ActivePipe()) continue;
        const vz::SceneObject* holder = cube->ParentObject();
        const vz::SceneObject* piece = nullptr;
        // A piece placed directly in the cell wins over one under the holder; among several active
        // candidates the last child is taken.
        for (const vz::SceneObject* child : cube->Object().Children())
            if (child != holder && child->ActiveSelf() && child->Name() != "ParentObject") piece = child;
        if (!piece && holder)
            for (const vz::SceneObject* child : holder->Children())
                if (child->ActiveSelf()) piece = child;
        if (!piece) vz::Log::Warning("PuzzleCubesGroup {}: cell {} holds no piece; saved at 0 degrees", Name(), i);
        pieces.push_back({static_cast<int>(i), cube->Type(), piece ? piece->LocalEulerAngles().z : 0.f});
    }
    return pieces;
}

bool PuzzleCubesGroup::SaveToFile() {
    if (!vz::IsPlainFileName(_fileName)) {
        vz::Log::Error("PuzzleCubesGroup: \"{}\" is not a plain file name; the layout was not saved", _fileName);
        return false;
    }
    // The target is the folder LoadVariants lists, so a saved layout can be among the variants it
    // reads.
    const std::string folder = GetRuntime().GetContent().Resources().FolderOnDisk(PipeLayout::VariantsFolder);
    if (folder.empty()) {
        vz::Log::Error("PuzzleCubesGroup: the content has no folder to save the layout into");
        return false;
    }
    // Both "a" and "a.json" end up as "a.json".
    const std::string file = _fileName.ends_with(".json") ? _fileName : _fileName + ".json";
    auto variants = vz::OpenDataFolder(folder);
    if (!variants->WriteText(file, PipeLayout::Write(CurrentLayout()))) return false;
    vz::Log::Info("PuzzleCubesGroup: the layout was saved to {}/{}", variants->Path(), file);
    return true;
}
