#pragma once
// The skins of the heroine and the figure that wears them. `_skinData` is the skin
// catalogue in its order (the reward manager's copy is the one the shop reads); with a
// dressed character (`_skinnedMesh`) the adapter also puts a skin's materials on it.
//
// `_wearSelectedSkin` (ours): when the adapter is enabled it dresses its figure in the
// chosen skin — the heroine in the rooms and on the result screens, the menu's character —
// as long as that skin is in the catalogue and owned; otherwise in the first skin (the
// starting look). Wearing it stores nothing.
#include "engine/scene/Behaviour.h"
#include "game/player/skins/SkinData.h"
#include "game/player/skins/SkinnedFigure.h"

#include <vector>


class SkinAdapter final : public vz::Behaviour {
    VZ_TYPE(SkinAdapter, vz::Behaviour)
public:
    static void Describe(vz::Schema<SkinAdapter>& s) {
        s.Field("_skinData", &SkinAdapter::_skinData)
            .Field("_skinnedMesh", &SkinAdapter::_skinnedMesh)
            .Field("_wearSelectedSkin", &SkinAdapter::_wearSelectedSkin)
            .Method("SelectSkin", &SkinAdapter::SelectSkin);
    }

    const std::vector<::SkinData>& SkinData() const { return _skinData; }
    SkinnedFigure* SkinnedMesh() const { return _skinnedMesh.Get(); }

    // With a dressed character: the first entry of `skin` puts its materials on it (body in
    // the first slot, outline in the second), the kind is stored as the chosen skin and the
    // materials are applied. A kind without an entry keeps the current materials.
    void AdaptSkin(Enumerations::CharacterSkins skin);
    // Stores entry `index`'s kind as the chosen skin (the figure is not changed); an index
    // outside the list does nothing.
    void SelectSkin(int index);

    // The catalogue position of the first entry of `skin`, or -1.
    int IndexOf(Enumerations::CharacterSkins skin) const;
    // The chosen skin ("CharacterSkin") when it has an entry among the owned skins
    // ("NumberOfSkins"), else the first entry's kind (skin 0, always owned).
    Enumerations::CharacterSkins OwnedSelectedSkin() const;
    // Dresses the figure in `OwnedSelectedSkin()` without storing anything.
    void WearSelectedSkin();

protected:
    void OnEnabled() override;

private:
    void Dress(const ::SkinData& entry);

    std::vector<::SkinData> _skinData;
    vz::Ref<SkinnedFigure> _skinnedMesh;
    bool _wearSelectedSkin = false;
};
