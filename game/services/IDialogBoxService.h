#pragma once
#include "game/services/IService.h"

#include <string_view>

// The native dialogs; nothing in the game opens one yet.
class IDialogBoxService : public IService {
public:
    static constexpr std::string_view ServiceName = "IDialogBoxService";
};
