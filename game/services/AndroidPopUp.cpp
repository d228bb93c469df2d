/*
 * Carries a pop-up from its creation to its single answer. Create makes the named object and
 * stores the callback; the answer then arrives as text, ParseResponse turns it into a
 * DialogResponse, an Ok may open a page, and Answer hands the result over and destroys the object.
 * The answer and pause paths share _closed, so whichever comes first ends the pop-up and later
 * messages are dropped.
 */
#include "game/services/AndroidPopUp.h"

#include "engine/scene/Objects.h"
#include "game/services/CallAndroidStatic.h"
#include "platform/Log.h"
#include "platform/sdk/NativePlugin.h"

namespace {
const std::string kPopUps(vz::sdk::NativePlugin::PopUpsClass);

// The result is a view into the caller's text and lives no longer than it. " Ok\r\n" gives "Ok"; a
// text of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}
} // namespace

AndroidPopUp* AndroidPopUp::Create(const std::string& name, ResponseCallback action) {
    vz::SceneObject* go = vz::Runtime::Current().CreateObject(name);
    auto* popUp = go->AddComponent<AndroidPopUp>();
    popUp->Init(std::move(action));
    return popUp;
}

void AndroidPopUp::SetURL(const std::string& url) {
    if (url.empty()) return;
    _url = url;
    isURL = true;
}

DialogResponse AndroidPopUp::ParseResponse(std::string_view text) {
    if (auto response = vz::EnumParse<DialogResponse>(Trim(text))) return *response;
    vz::Log::Warning("The native pop-up answered \"{}\", which is no answer; it counts as Closed", text);
    return DialogResponse::Closed;
}

void AndroidPopUp::OnPopUpCallback(const std::string& messageResponse) {
    vz::Log::Info("CALLBACK RECIEVED");
    if (_closed) return;
    const DialogResponse response = ParseResponse(messageResponse);
    // Only Ok opens the page. With another answer, or with no address set, the callback alone is
    // told.
    if (response == DialogResponse::Ok && _url) {
        RedirectToWebPage(*_url);
        _url.reset();
        isURL = false;
    }
    Answer(response);
}

void AndroidPopUp::OnRateUsCallback(const std::string& messageResponse) {
    vz::Log::Info("RATEUS CALLBACK RECIEVED");
    if (_closed) return;
    const DialogResponse response = ParseResponse(messageResponse);
    if (response == DialogResponse::Ok) RedirectToAppStoreRatingPage();
    Answer(response);
}

void AndroidPopUp::Answer(DialogResponse response) {
    // Set before the callback runs, so a message that arrives while it runs is stopped by the
    // _closed checks and cannot answer twice.
    _closed = true;
    if (_responseCallback) _responseCallback(response);
    vz::Objects::Destroy(&Object());
}

void AndroidPopUp::RedirectToAppStoreRatingPage() {
    vz::Log::Info("RedirectToAppStoreRatingPage");
    CallAndroidStatic::CallStatic(kPopUps, "OpenAppRatingPage");
}

void AndroidPopUp::RedirectToWebPage(const std::string& urlString) {
    vz::Log::Info("RedirectToWebPage{}", urlString);
    CallAndroidStatic::CallStatic(kPopUps, "OpenWebPage", {urlString});
}

void AndroidPopUp::OnAppPaused(bool paused) {
    if (!paused || _closed) return;
    vz::Log::Info("Destroying Notice Obj!!!");
    _closed = true;
    vz::Objects::Destroy(this);
}

void AndroidPopUp::OnDestroyed() {
    vz::Log::Info("Dismissing Notice!!!");
    CallAndroidStatic::CallStatic(kPopUps, "DismissNotice");
}
