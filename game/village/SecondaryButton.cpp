/*
 * Announces the index it is given through BuildingGameEvents, keeping no state.
 */
#include "game/village/SecondaryButton.h"

#include "game/village/BuildingGameEvents.h"

void SecondaryButton::Build_OnClick(int index) { BuildingGameEvents::OnBuildOn(index); }
