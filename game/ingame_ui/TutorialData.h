#pragma once
// One tutorial scene's texts: the scene it belongs to, the texts of the grid scheme and of
// the checkpoint scheme, and the number (from 1) of the next text to show. The number only
// grows: a scene played again while the same tutorial screen lives ends its series at once.
#include "engine/core/Schema.h"

#include <string>
#include <string_view>
#include <vector>

struct TutorialData {
    static constexpr std::string_view TypeName = "TutorialData";

    std::string _sceneName;
    int _reappearanceInScene = 1;
    std::vector<std::string> _descriptionText;
    std::vector<std::string> _descriptionTextIfCheckPoint;

    const std::string& SceneName() const { return _sceneName; }
    int ReappearanceInScene() const { return _reappearanceInScene; }
    void SetReappearanceInScene(int v) { _reappearanceInScene = v; }
    const std::vector<std::string>& DescriptionText() const { return _descriptionText; }
    const std::vector<std::string>& DescriptionTextIfCheckpoint() const { return _descriptionTextIfCheckPoint; }

    static void Describe(vz::Schema<TutorialData>& s) {
        s.Field("_sceneName", &TutorialData::_sceneName)
            .Field("_reappearanceInScene", &TutorialData::_reappearanceInScene)
            .Field("_descriptionText", &TutorialData::_descriptionText)
            .Field("_descriptionTextIfCheckPoint", &TutorialData::_descriptionTextIfCheckPoint);
    }
};

// The heroine's movement scheme as the tutorial words it.
enum class TutorialMovement { grid = 0, checkpoint = 1 };

class TutorialScheme {
public:
    // grid for the grid scheme, checkpoint for the checkpoint scheme; for any other scheme
    // (or no heroine yet) `current` stays.
    static TutorialMovement Check(TutorialMovement current);
};
