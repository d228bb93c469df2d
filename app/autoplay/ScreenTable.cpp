#include "app/autoplay/ScreenTable.h"

namespace vz {

const std::vector<ScreenRow>& ScreenTable() {
    static const std::vector<ScreenRow> rows = {
        {"terms", "TermsCanvas/TermsPopup", {"TermsCanvas/TermsPopup/Panel/AcceptButton"}},
        {"tutorial", "InGameCanvas/TutorialScreen", {"InGameCanvas/TutorialScreen"}},
        // The double gold first: with no ad to show its cover takes the press, or it says
        // "Ad not available" and the screen stays, and the bot says no thanks.
        {"level completed", "EndScreens/LevelCompletedScreen",
         {"EndScreens/LevelCompletedScreen/DoubleRewardButton", "EndScreens/LevelCompletedScreen/NoThanksButton"}},
        {"victory", "EndScreens/VictoryScreen", {"EndScreens/VictoryScreen/ContinueButton"}},
        // A defeat is tried again; after the fourth in one scene a person takes the skip when
        // an ad is there to pay for it.
        {"defeat, skipped", "EndScreens/DefeatScreen", {"EndScreens/DefeatScreen/SkipButton"}, 4},
        {"defeat", "EndScreens/DefeatScreen", {"EndScreens/DefeatScreen/TryAgainButton"}},
        {"room settings", "InGameCanvas/SettingsPopup", {"InGameCanvas/SettingsPopup/Panel/ResumeButton"}},
        {"settings", "MenuCanvas/SettingsPopup", {"MenuCanvas/SettingsPopup/Panel/CloseButton"}},
        // The gift box after the second room: tapped open (the celebration follows).
        {"gift box", "SkinAndPetCanvas/GiftBoxScreen", {"SkinAndPetCanvas/GiftBoxScreen/ClaimButton"}},
        // The celebrations of a new pet or skin and of coins won: claimed.
        {"celebration", "SkinAndPetCanvas/SkinAndPetScreen", {"SkinAndPetCanvas/SkinAndPetScreen/ClaimButton"}},
        {"coin reward", "SkinAndPetCanvas/RewardScreen", {"SkinAndPetCanvas/RewardScreen/ClaimButton"}},
        // The wheel of fortune is spun by WheelPilot; when it has nothing to spin it is closed.
        {"wheel", "MenuCanvas/SpinningWheel", {"MenuCanvas/SpinningWheel/CloseButton"}},
        {"subscribe", "MenuCanvas/SubscribeScreen", {"MenuCanvas/SubscribeScreen/CloseButton"}},
        {"menu", "MenuCanvas/MainScreen", {"MenuCanvas/MainScreen/PlayButton/Face"}},
    };
    return rows;
}

} // namespace vz
