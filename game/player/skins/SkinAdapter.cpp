/*
 * Chooses which catalogue entry the heroine wears and passes its two materials to the figure.
 * Choosing a skin stores its kind; wearing the stored one first checks that it is owned and falls
 * back to the first entry. Ownership is a count over the catalogue's order, so reordering the
 * entries changes which skins are owned.
 */
#include "game/player/skins/SkinAdapter.h"

#include "engine/scene/WarnOnce.h"
#include "game/core/PlayerData.h"
#include "game/player/skins/SkinnedFigure.h"

#include <algorithm>

void SkinAdapter::OnEnabled() {
    if (_wearSelectedSkin) WearSelectedSkin();
}

// With two entries of one kind the earlier one wins.
int SkinAdapter::IndexOf(Enumerations::CharacterSkins skin) const {
    for (std::size_t i = 0; i < _skinData.size(); ++i)
        if (_skinData[i].SkinType() == skin) return static_cast<int>(i);
    return -1;
}

// Both slots are filled before the one repaint. An entry with an empty material leaves the
// matching colours as they are.
void SkinAdapter::Dress(const ::SkinData& entry) {
    SkinnedFigure* figure = _skinnedMesh.Get();
    if (!figure) return;
    figure->SetMaterial(SkinnedFigure::BodySlot, entry.Material());
    figure->SetMaterial(SkinnedFigure::OutlineSlot, entry.OutlineMaterial());
    figure->ApplyMaterials();
}

void SkinAdapter::AdaptSkin(Enumerations::CharacterSkins skin) {
    if (!_skinnedMesh) return;
    const int index = IndexOf(skin);
    if (index < 0) return;   // no record: the figure keeps what it wears
    // Stored after the lookup, so a kind without an entry never becomes the chosen skin.
    PlayerData::SetSelectedSkinType(static_cast<int>(skin));
    Dress(_skinData[static_cast<std::size_t>(index)]);
}

void SkinAdapter::SelectSkin(int index) {
    if (index < 0 || index >= static_cast<int>(_skinData.size())) return;
    PlayerData::SetSelectedSkinType(static_cast<int>(_skinData[static_cast<std::size_t>(index)].SkinType()));
}

Enumerations::CharacterSkins SkinAdapter::OwnedSelectedSkin() const {
    const Enumerations::CharacterSkins first = _skinData.empty() ? Enumerations::CharacterSkins::SKIN_ONE : _skinData.front().SkinType();
    const int stored = PlayerData::SelectedSkinType();
    // At least one skin counts as owned, even with a stored count of 0.
    const int owned = std::max(1, PlayerData::NumberOfSkins());
    // Searches the first `owned` entries: with 2 owned out of 4, a stored kind found at index 3 is
    // passed over and the first skin is returned.
    for (std::size_t i = 0; i < _skinData.size() && static_cast<int>(i) < owned; ++i)
        if (static_cast<int>(_skinData[i].SkinType()) == stored) return _skinData[i].SkinType();
    // With a filled catalogue a stored first kind has already returned from the loop, so this test
    // matters for an empty one, where SKIN_ONE needs no warning.
    if (stored != static_cast<int>(first))
        vz::WarnOnce("The chosen skin {} is not among the {} owned skins; the first skin is worn", stored, owned);
    return first;
}

void SkinAdapter::WearSelectedSkin() {
    if (!_skinnedMesh || _skinData.empty()) return;
    const int index = IndexOf(OwnedSelectedSkin());
    if (index >= 0) Dress(_skinData[static_cast<std::size_t>(index)]);
}
