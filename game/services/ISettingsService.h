#pragma once
#include "game/services/AppsFlyerSettings.h"
#include "game/services/BrimloSettings.h"
#include "game/services/IService.h"

#include <string>
#include <string_view>

class ISettingsService : public IService {
public:
    static constexpr std::string_view ServiceName = "ISettingsService";
    virtual const BrimloSettings& GetBrimloSettings() const = 0;
    virtual const AppsFlyerSettings& GetAppsFlyerSettings() const = 0;
    // Takes `userId` as the cloud user id when the settings say the two ids are the same.
    virtual void SetFirebaseUserID(const std::string& userId) = 0;
};
