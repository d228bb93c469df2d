// The native pop-up bridge: static calls into the plug-in, its answers, and dismissal.
#include "game/services/AndroidPopUp.h"
#include "game/services/CallAndroidStatic.h"
#include "platform/Device.h"
#include "services/ServicesFixture.h"

#include <gmock/gmock.h>

namespace vz::test {
namespace {

using sdk::NativePlugin;

// Each test starts on an empty scene, so the pop-ups it creates are the only scene objects.
// Answers arrive through the callback given to Open, and page addresses through the device opener;
// both lists keep the order of arrival, which lets ElementsAre check order and count together.
class NativeDialogs : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Bootstrapper::InitNecessary();
        StartOn("Menu", R"({"objects": []})");
        // The opener captures this fixture, and the base fixture does not reset it, so TearDown
        // has to replace it before the object goes.
        Device::SetOpener([this](const std::string& url) { opened.push_back(url); });
    }
    void TearDown() override {
        Device::SetOpener({});
        ServicesFixture::TearDown();
    }
    // The name matters beyond the scene: SendMessage finds its receiver by it. The returned
    // pointer is not owned by the test and must not be used after the frame in which the pop-up
    // has answered, because the object is destroyed at the end of that frame.
    AndroidPopUp* Open(const std::string& name = "RateNotice") {
        return AndroidPopUp::Create(name, [this](DialogResponse r) { answers.push_back(r); });
    }
    // Calls the bridge turns down are not recorded, so an empty list means that nothing reached
    // the plug-in.
    std::vector<std::string> Methods() const {
        std::vector<std::string> out;
        for (const auto& c : NativePlugin::Instance().Calls()) out.push_back(c.method);
        return out;
    }
    std::vector<DialogResponse> answers;
    std::vector<std::string> opened;
};

TEST_F(NativeDialogs, AnswersAreReadInAnyLetterCaseAndUnknownOnesCountAsClosed) {
    struct Case {
        const char* text;
        DialogResponse want;
        bool warned;
    };
    // "CLOSED" and "maybe" both give Closed, and only the warning tells a real answer from an
    // unknown one. Surrounding spaces are ignored, so " Ok " is Ok without a warning, while the
    // empty text is unknown and warned about.
    const Case cases[] = {{"Ok", DialogResponse::Ok, false},     {"OK", DialogResponse::Ok, false},       {"ok", DialogResponse::Ok, false},
                          {"nO", DialogResponse::No, false},     {"CLOSED", DialogResponse::Closed, false}, {"rated", DialogResponse::Rated, false},
                          {" Ok ", DialogResponse::Ok, false},   {"maybe", DialogResponse::Closed, true},  {"", DialogResponse::Closed, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this, the warning from "maybe" would still be in the log when the next row is
        // checked.
        log.Clear();
        EXPECT_EQ(AndroidPopUp::ParseResponse(c.text), c.want);
        EXPECT_EQ(log.Contains("which is no answer; it counts as Closed"), c.warned);
    }
}

TEST_F(NativeDialogs, AnOkAnswerOpensTheRememberedPageThenThePopUpGoesAndIsDismissed) {
    AndroidPopUp* popUp = Open();
    popUp->SetURL("https://example.com/terms");
    EXPECT_TRUE(popUp->IsURL());
    // The plug-in answers by name, at the next frame.
    NativePlugin::Instance().SendMessage("RateNotice", "OnPopUpCallback", "OK");
    runtime->Frame();   // the answer arrives; the object goes at the end of the frame
    runtime->Frame();   // the page opens on the plug-in's thread
    EXPECT_THAT(answers, ::testing::ElementsAre(DialogResponse::Ok));
    // The page is requested before the notice is dismissed; ElementsAre fails on a swapped order
    // as well as on an extra call.
    EXPECT_THAT(Methods(), ::testing::ElementsAre("OpenWebPage", "DismissNotice"));
    // The class name is the nativePluginPackage setting, which ends in a dot, followed by the
    // short name "NativePopUps".
    EXPECT_EQ(NativePlugin::Instance().Calls()[0].className, "com.example.vezer.nativeplugin.NativePopUps");
    EXPECT_THAT(NativePlugin::Instance().Calls()[0].args, ::testing::ElementsAre("https://example.com/terms"));
    EXPECT_THAT(opened, ::testing::ElementsAre("https://example.com/terms"));
    EXPECT_EQ(runtime->FindByPath("RateNotice"), nullptr);
    EXPECT_TRUE(log.Contains("CALLBACK RECIEVED"));
    EXPECT_TRUE(log.Contains("RedirectToWebPagehttps://example.com/terms"));
    EXPECT_TRUE(log.Contains("Dismissing Notice!!!"));
}

TEST_F(NativeDialogs, OtherAnswersOpenNothingAndEachPopUpAnswersOnce) {
    AndroidPopUp* popUp = Open();
    popUp->SetURL("https://example.com/terms");
    // Calling the callback directly skips the wait for the next frame that SendMessage brings.
    // Both calls therefore happen while the object still exists, and only the first may count.
    popUp->OnPopUpCallback("No");
    popUp->OnPopUpCallback("Ok");   // the same frame: the object is still there, the answer is not
    runtime->Frame();
    runtime->Frame();
    EXPECT_THAT(answers, ::testing::ElementsAre(DialogResponse::No));
    EXPECT_TRUE(opened.empty());
    EXPECT_THAT(Methods(), ::testing::ElementsAre("DismissNotice"));
}

TEST_F(NativeDialogs, ARatingOkOpensTheStoreRatingPage) {
    Open("Rate")->OnRateUsCallback("ok");
    runtime->Frame();
    EXPECT_THAT(answers, ::testing::ElementsAre(DialogResponse::Ok));
    EXPECT_THAT(Methods(), ::testing::ElementsAre("OpenAppRatingPage", "DismissNotice"));
    EXPECT_TRUE(log.Contains("RATEUS CALLBACK RECIEVED"));
    EXPECT_TRUE(log.Contains("RedirectToAppStoreRatingPage"));
}

TEST_F(NativeDialogs, PausingTheAppDismissesThePopUpAndNoAnswerIsDelivered) {
    Open("Notice");
    // The message is only queued here. The pause comes before the frame that would deliver it, so
    // the answer is lost and a single DismissNotice remains.
    NativePlugin::Instance().SendMessage("Notice", "OnPopUpCallback", "Ok");
    runtime->SetAppPaused(true);   // before the answer's frame
    runtime->Frame();
    runtime->Frame();
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(log.Contains("Destroying Notice Obj!!!"));
    EXPECT_TRUE(log.Contains("Dismissing Notice!!!"));
    EXPECT_THAT(Methods(), ::testing::ElementsAre("DismissNotice"));
    runtime->SetAppPaused(false);
}

TEST_F(NativeDialogs, AnswersToNobodyAndCallsThePlugInLacksAreWarnedAndDoNothing) {
    NativePlugin::Instance().SendMessage("NoSuchNotice", "OnPopUpCallback", "Ok");
    runtime->Frame();
    EXPECT_TRUE(log.Contains("native: no object \"NoSuchNotice\" to receive OnPopUpCallback"));

    // The three calls fail on different checks: the method name, the class name and the number of
    // arguments. Their warnings are expected without running a frame, so the checks happen during
    // the call itself.
    CallAndroidStatic::CallStatic("NativePopUps", "ShowFireworks");
    CallAndroidStatic::CallStatic("NoSuchClass", "DismissNotice");
    CallAndroidStatic::CallStatic("NativePopUps", "OpenWebPage");   // its address is missing
    EXPECT_TRUE(log.Contains("no static method ShowFireworks in com.example.vezer.nativeplugin.NativePopUps"));
    EXPECT_TRUE(log.Contains("class not found: com.example.vezer.nativeplugin.NoSuchClass"));
    EXPECT_TRUE(log.Contains("OpenWebPage takes 1 arguments, not 0"));
    EXPECT_TRUE(NativePlugin::Instance().Calls().empty());

    // Only web addresses are opened; others are named by their scheme.
    CallAndroidStatic::CallStatic("NativePopUps", "OpenWebPage", {"javascript:alert(1)"});
    // The address is judged when the page is about to open, which takes a frame, not when the call
    // is made.
    runtime->Frame();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(log.Contains("refused an address with the scheme \"javascript\""));
    // The warning may name the scheme but must not repeat the rest of the address.
    EXPECT_FALSE(log.Contains("alert(1)"));
}

} // namespace
} // namespace vz::test
