#pragma once
// A skin's button in the shop. Choosing it moves the chosen mark to it among the owned
// skins and takes its notification mark away.
#include "game/menu/shop/ItemButton.h"

class SkinCharacter final : public ItemButton {
    VZ_TYPE(SkinCharacter, ItemButton)
public:
    static constexpr std::string_view ShowBool = "ShowSkinButtonAnimation";
    static void Describe(vz::Schema<SkinCharacter>& s) { s.Method("OnSkinButtonClicked", &SkinCharacter::OnSkinButtonClicked); }
    void OnSkinButtonClicked();

protected:
    std::string_view SmallTrigger() const override { return "SkinButtonSmall"; }
    std::string_view BigTrigger() const override { return "BigAndShakeSkinButton"; }
};
