#pragma once
// The services' settings, read once from the two settings resources of the app. A missing
// or unreadable file logs an error and leaves its record at the defaults; members that are
// missing keep their defaults, and a member of the wrong kind is logged and keeps its
// default. Values are never logged (the attribution key is among them).
#include "game/services/ISettingsService.h"

#include <string_view>

class SettingsService final : public ISettingsService {
public:
    static constexpr std::string_view BrimloSettingsPath = "brimlo_settings";
    static constexpr std::string_view AppsFlyerSettingsPath = "appsflyer_settings";

    SettingsService();

    // Reads the record T (BrimloSettings or AppsFlyerSettings) from the resource at `path`.
    template <class T> static T LoadSettings(std::string_view path);

    const BrimloSettings& GetBrimloSettings() const override { return _brimloSettings; }
    const AppsFlyerSettings& GetAppsFlyerSettings() const override { return _appsFlyerSettings; }
    void SetFirebaseUserID(const std::string& userId) override;

private:
    BrimloSettings _brimloSettings;
    AppsFlyerSettings _appsFlyerSettings;
};
