#pragma once
// The install-attribution SDK's stand-in. It behaves as the game sees the real one: a
// debug switch, an init with the app's key and id (the key is kept, never logged), an
// optional listener for the install's conversion data (answered on the main thread after
// the start), a device id that stays the same for the install (attribution_sdk.json in
// the data folder), the customer user id, events with text values, and its own log call.
#include "platform/sdk/SdkHistory.h"
#include "platform/sdk/SdkParameters.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vz::sdk {

// The four answers the SDK gives a conversion-data listener.
class IAttributionConversionListener {
public:
    virtual ~IAttributionConversionListener() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class AttributionSdk {
public:
    static constexpr std::string_view Name = "attribution";
    static constexpr std::string_view StateFile = "attribution_sdk.json";

    struct SentEvent {
        std::string name;
        TextParameters values;
    };

    static AttributionSdk& Instance();

    // Verbose mode: every event is also written to the log.
    void SetDebug(bool debug) { _debug = debug; }
    bool IsDebug() const { return _debug; }
    void Init(std::string devKey, std::string appId, std::shared_ptr<IAttributionConversionListener> listener);
    // Starts reporting; a listener given to Init hears about the install at the next frame.
    void Start();
    bool IsStarted() const { return _started; }

    // The install's id (made on the first call of the first start, then read back).
    const std::string& DeviceId();
    void SetCustomerUserId(std::string id) { _customerUserId = std::move(id); }
    const std::string& CustomerUserId() const { return _customerUserId; }

    void SendEvent(const std::string& name, const TextParameters& values);
    // The SDK's own log line, under a label.
    void Log(std::string_view label, std::string_view message);

    const std::vector<SentEvent>& SentEvents() const { return _sent.Entries(); }
    const std::string& AppId() const { return _appId; }
    bool HasKey() const { return !_devKey.empty(); }
    // Forgets everything of this process (tests); the stored device id stays in the data folder.
    void Reset();

private:
    bool _debug = false;
    bool _initialised = false;
    bool _started = false;
    bool _firstLaunch = false;
    std::string _devKey;
    std::string _appId;
    std::string _deviceId;
    std::string _customerUserId;
    std::shared_ptr<IAttributionConversionListener> _listener;
    SdkHistory<SentEvent> _sent;
};

} // namespace vz::sdk
