/*
 * Keeps one process-wide attribution client: Init stores key, app id and listener, and Start makes
 * sure of the device id and posts the install's conversion data to that listener. Start before
 * Init only logs a warning, and a repeated Start does nothing. Sent events go both to the
 * in-memory history and to SdkRecord, started or not.
 */
#include "platform/sdk/AttributionSdk.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "platform/sdk/InstallId.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkRecord.h"

namespace vz::sdk {

AttributionSdk& AttributionSdk::Instance() {
    static AttributionSdk sdk;
    return sdk;
}

void AttributionSdk::Init(std::string devKey, std::string appId, std::shared_ptr<IAttributionConversionListener> listener) {
    if (devKey.empty()) vz::Log::Warning("attribution: initialised without a key; nothing will be attributed");
    _devKey = std::move(devKey);
    _appId = std::move(appId);
    _listener = std::move(listener);
    _initialised = true;
    SdkRecord::Call(Name, "init", "conversion_listener", _listener ? "yes" : "no");
}

void AttributionSdk::Start() {
    if (!_initialised) {
        vz::Log::Warning("attribution: started before it was initialised; ignored");
        return;
    }
    if (_started) return;
    // Checked before DeviceId(), which keeps the id under this same file name; the other way
    // round, a fresh install would look like a later launch.
    _firstLaunch = !Platform::Files().Exists(StateFile);
    DeviceId();
    _started = true;
    SdkRecord::Call(Name, "start", "first_launch", _firstLaunch ? "true" : "false");
    if (!_listener) return;
    // The install's attribution comes from the network: offline it fails.
    const bool online = Simulation::Online();
    const bool first = _firstLaunch;
    // The lambda holds its own share of the listener and copies of both flags, so a Reset before
    // it runs cannot change the answer.
    SdkDispatcher::Post([listener = _listener, online, first] {
        if (!online) {
            listener->OnConversionDataFail("network unavailable");
            return;
        }
        listener->OnConversionDataSuccess(std::string(R"({"install_type":"organic","is_first_launch":)") +
                                          (first ? "true" : "false") + "}");
    });
}

const std::string& AttributionSdk::DeviceId() {
    if (_deviceId.empty()) _deviceId = InstallId::LoadOrCreate(StateFile, "deviceId");
    return _deviceId;
}

void AttributionSdk::SendEvent(const std::string& name, const TextParameters& values) {
    _sent.Add({name, values});
    SdkRecord::Event(Name, name, values);
    if (_debug) vz::Log::Info("attribution: event {} with {} values", name, values.size());
}

void AttributionSdk::Log(std::string_view label, std::string_view message) { vz::Log::Info("attribution: {}: {}", label, message); }

// Clears _initialised and _started too, so Init and Start are needed again.
void AttributionSdk::Reset() { *this = AttributionSdk(); }

} // namespace vz::sdk
