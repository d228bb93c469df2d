#include "app/autoplay/ScreenTable.h"

namespace vz {

const std::vector<ScreenRow>& ScreenTable() {
    static const std::vector<ScreenRow> rows = {
        {"terms", "TermsCanvas/TermsPopup", {"TermsCanvas/TermsPopup/Panel/AcceptButton"}},
        {"tutorial", "InGameCanvas/TutorialScreen", {"InGameCanvas/TutorialScreen"}},
        {"room settings", "InGameCanvas/SettingsPopup", {"InGameCanvas/SettingsPopup/Panel/ResumeButton"}},
        {"settings", "MenuCanvas/SettingsPopup", {"MenuCanvas/SettingsPopup/Panel/CloseButton"}},
        {"subscribe", "MenuCanvas/SubscribeScreen", {"MenuCanvas/SubscribeScreen/CloseButton"}},
        {"menu", "MenuCanvas/MainScreen", {"MenuCanvas/MainScreen/PlayButton/Face"}},
    };
    return rows;
}

} // namespace vz
