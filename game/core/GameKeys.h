#pragma once
// Every key the game keeps in the preferences store under a name of its own: the keys of
// PlayerPrefsKeys, those some screens use directly ("buildingOrder", "Music", "Sound",
// "Successes", "GiftScreen"), and the pets' notices ("PetNotification_<index>"). The only
// other keys are the village buttons' names, which must never be one of these: a button
// named "CoinsCollected" would write over the wallet.
#include <string_view>

// True for a key the game keeps a value of its own under.
bool IsGameKey(std::string_view key);
