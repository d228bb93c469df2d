#pragma once
// The room progress bar of the menu: the rooms in groups of n slots (n = the number of
// slot icons), the passed rooms of the current group filled and checked, the rooms to come
// dimmed, each with the icon of its relic kind. When progress has changed since the bar was
// last shown it plays an effect on the room just passed, or, when a new group has begun, on
// its second slot.
#include "engine/core/DataRefs.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/SpriteInfo.h"

#include <vector>

namespace vz {
class Animator;
class Image;
}
class ProgresBarImage;
struct ScenesForSingleGame;

class ProgresBar final : public vz::Behaviour {
    VZ_TYPE(ProgresBar, vz::Behaviour)
public:
    static void Describe(vz::Schema<ProgresBar>& s);

    int SlotCount() const { return static_cast<int>(_imagesForProgresBar.size()); }   // its data's, before its first frame too
    int StartingIndexForImages() const { return _startingIndexForImages; }
    bool CanDoEffect() const { return _canDoEffect; }

protected:
    void OnBeforeFirstFrame() override;

private:
    // The room shown in slot `i`, or null past the end of the room list (or of the shuffled
    // order).
    const ScenesForSingleGame* SlotRoom(int r, int i, bool shuffled) const;
    const ProgresBarImage* FindImage(const ScenesForSingleGame& room, bool first) const;
    void FillSlot(int i, const ScenesForSingleGame* room, bool passed);
    void PlayEffect(const char* name, int slot);

    std::vector<vz::Ref<vz::Image>> _imagesForProgresBar;
    std::vector<vz::Ref<vz::Image>> _filledImages;
    std::vector<vz::Ref<vz::Image>> _unFilledImages;
    std::vector<vz::AssetRef<ProgresBarImage>> _progresBarImagesFromScriptableObjects;
    vz::CatalogRef<vz::SpriteInfo> _checkmark;
    std::vector<vz::Ref<vz::Animator>> _animatorsForChecker;
    int _numOfImages = 0;
    float _startScale = 1.f;
    int _startingIndexForImages = 0;
    bool _canDoEffect = false;
    vz::ObjectRef _effectCanvas;
};
