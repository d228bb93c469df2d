#pragma once
// The game's end of a native pop-up: an object named after the pop-up, to which the
// plug-in sends its answer as a by-name message (OnPopUpCallback, OnRateUsCallback). An
// answer is delivered once; the object then goes, and going dismisses the pop-up. When
// the app is sent to the background the pop-up is dismissed and no answer is delivered.
#include "engine/scene/Behaviour.h"
#include "game/services/DialogResponse.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AndroidPopUp final : public vz::Behaviour {
    VZ_TYPE(AndroidPopUp, vz::Behaviour)
public:
    using ResponseCallback = std::function<void(DialogResponse)>;

    static void Describe(vz::Schema<AndroidPopUp>& s) {
        s.Method("OnPopUpCallback", &AndroidPopUp::OnPopUpCallback).Method("OnRateUsCallback", &AndroidPopUp::OnRateUsCallback);
    }

    // A new scene object named `name` (the address of the plug-in's answers) with a pop-up on it.
    static AndroidPopUp* Create(const std::string& name, ResponseCallback action);

    void Init(ResponseCallback action) { _responseCallback = std::move(action); }
    // An empty address sets none.
    void SetURL(const std::string& url);
    void OnPopUpCallback(const std::string& messageResponse);
    void OnRateUsCallback(const std::string& messageResponse);
    void RedirectToAppStoreRatingPage();
    void RedirectToWebPage(const std::string& urlString);

    // The answer named by `text` in any letter case; a text that names none is Closed (warned).
    static DialogResponse ParseResponse(std::string_view text);
    bool IsURL() const { return isURL; }

protected:
    void OnAppPaused(bool paused) override;
    void OnDestroyed() override;

private:
    // Delivers the answer once, then removes the pop-up.
    void Answer(DialogResponse response);

    ResponseCallback _responseCallback;
    std::optional<std::string> _url;
    bool isURL = false;
    bool _closed = false;
};
