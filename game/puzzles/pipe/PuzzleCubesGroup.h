#pragma once
// A pipe board: its cells, the layout placed on them, the start scramble and the score.
// Outside the first room the board takes the pieces of the layout its screen picked and
// turns at most two of them away from right (the first among the first half of the
// turnable cells, the second after it); the board is solved when every turnable cell stands
// right. In the first room it is the tutorial board, where one cell at a time can be tapped.
#include "engine/scene/Behaviour.h"
#include "game/puzzles/pipe/PipeData.h"
#include "game/puzzles/pipe/PuzzleCube.h"

#include <string>
#include <vector>

class RotatePuzzleScreen;

class PuzzleCubesGroup final : public vz::Behaviour {
    VZ_TYPE(PuzzleCubesGroup, vz::Behaviour)
public:
    static void Describe(vz::Schema<PuzzleCubesGroup>& s) {
        s.Field("_allCubes", &PuzzleCubesGroup::_allCubes)
            .Field("_numberActiveButton", &PuzzleCubesGroup::_numberActiveButton)
            .Field("_fileName", &PuzzleCubesGroup::_fileName);
    }

    // The first room (PlayerData.CurrentRoom ≤ 0) shows the tutorial board.
    static bool InFirstRoom();

    bool PuzzleCompleted() const { return _puzzleCompleted; }
    const std::vector<vz::Ref<PuzzleCube>>& AllCubes() const { return _allCubes; }
    const std::vector<vz::Ref<PuzzleCube>>& ActiveCubes() const { return _activeCubes; }
    int NumberCorrectRotations() const { return _numberCorrectRotations; }

    void CorrectMove();
    void WrongMove();
    void TutorialMoveFingerAndActivateButton();
    void DeserializePipe();

    // Authoring: the layout the board holds now — every cell marked as holding a piece,
    // with the angle of the piece laid beside its "ParentObject" (or, on a board built from
    // a layout, of the piece inside it).
    std::vector<PipeData> CurrentLayout() const;
    // Writes CurrentLayout() to resources/PipePuzzleVariantsJson/<file name>.json in the
    // content folder. False (logged) for a name that is not a plain file name, or when the
    // content has no folder or the file cannot be written.
    bool SaveToFile();
    void SetFileName(std::string name) { _fileName = std::move(name); }

protected:
    void OnBeforeFirstFrame() override;

private:
    RotatePuzzleScreen* Screen();
    void SetRotatePipe();
    // Only the active cell at `index` can be tapped (none when there is no such cell).
    void EnableOnlyButton(int index);

    std::vector<vz::Ref<PuzzleCube>> _allCubes;
    std::vector<vz::Ref<PuzzleCube>> _activeCubes;
    int _numberCorrectRotations = 0;
    int _numberActiveButton = 0;
    std::string _fileName;
    int _numberOfRotatePipe = 0;
    int _rotatedPipe = 0;
    bool _puzzleCompleted = false;
    vz::Ref<RotatePuzzleScreen> _screen;
};
