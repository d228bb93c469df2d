/*
 * Plays the life of an ad from load to hidden as a chain of delayed steps queued through Later. A
 * load moves a unit in _units from Empty to Loading, then to Ready or back to Empty; ShowAd moves
 * a Ready ad into _showing, of which there is one at most. Queued steps carry the serial of their
 * load or show and do nothing if it has been replaced, and Reset outdates them all by raising
 * _epoch. State is changed before the matching callback is raised, because handlers may call
 * straight back in.
 */
#include "platform/sdk/MediationSdk.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Simulation.h"
#include "platform/Transcript.h"
#include "platform/sdk/SdkDispatcher.h"
#include "platform/sdk/SdkTimer.h"

#include <algorithm>
#include <array>

namespace vz::sdk {
namespace {

// FinishLoad draws one of these names for each ad that fills.
constexpr std::array<std::string_view, 3> kNetworks{"LocalHouse", "LocalExchangeA", "LocalExchangeB"};

// What one ad earns, in US dollars: rewarded ads pay more than interstitials.
constexpr double kInterstitialRevenue[2] = {0.001, 0.02};
constexpr double kRewardedRevenue[2] = {0.005, 0.05};

// Callers record a callback before raising it, so its entry precedes whatever the handlers record.
void Record(std::initializer_list<TranscriptField> fields) {
    if (Transcript::Enabled()) Transcript::Record("ad", fields);
}

} // namespace

MediationSdk& MediationSdk::Instance() {
    static MediationSdk sdk;
    return sdk;
}

// The same seed gives the same sequence of draws; calling this midway starts the sequence over.
void MediationSdk::SetSettings(MediationSettings settings) {
    _settings = std::move(settings);
    _rng.seed(_settings.seed);
}

// Works on a copy, so when Apply refuses the text the current settings and the position in the
// draws are left as they were.
void MediationSdk::Configure() {
    const auto text = Platform::Resources().ReadText(MediationSettings::ResourcePath);
    if (!text) return;
    MediationSettings s = _settings;
    if (s.Apply(*text)) SetSettings(std::move(s));
}

// The connection is checked first, so being offline overrules even the Always policy. Under
// Probability any chance above 0 answers true; the actual draw is left to DrawFill.
bool MediationSdk::FillsNow() const {
    if (!Simulation::Online()) return false;
    switch (_settings.fill) {
    case FillPolicy::Always: return true;
    case FillPolicy::Never: return false;
    case FillPolicy::Probability: return _settings.fillProbability > 0;
    case FillPolicy::Simulated: return Simulation::AdFill() && _developerFill;
    }
    return false;
}

// Uses up a random number only under the Probability policy. With a probability of 0.25 a draw of
// 0.1 fills and a draw of 0.25 does not.
bool MediationSdk::DrawFill() {
    if (!FillsNow()) return false;
    if (_settings.fill != FillPolicy::Probability) return true;
    return Draw01() < _settings.fillProbability;
}

// The shift keeps the top 53 bits, as many as a double holds exactly, and the factor 2^-53 scales
// them to 0 up to but not including 1. A raw value of 2^63 becomes 2^52 and then 0.5.
double MediationSdk::Draw01() { return static_cast<double>(_rng() >> 11) * 0x1.0p-53; }

// The epoch is captured now and compared when the work runs: work queued in epoch 1 is skipped
// once Reset has made it 2. A failure to queue is warned about once until the next Reset.
void MediationSdk::Later(double seconds, std::function<void()> work) {
    auto guarded = [this, epoch = _epoch, work = std::move(work)] {
        if (epoch == _epoch) work();
    };
    const bool queued = seconds > 0 ? SdkTimer::After(seconds, std::move(guarded)) : SdkDispatcher::Post(std::move(guarded));
    if (!queued && !_warnedNoTimer) {
        _warnedNoTimer = true;
        Log::Warning("mediation: no game to answer to; the answer is dropped");
    }
}

// ---- the SDK ------------------------------------------------------------------------------

void MediationSdk::SetSdkKey(std::string key) {
    _sdkKey = std::move(key);
    Record({{"call", "set_key"}});
}

void MediationSdk::SetUserId(std::string id) {
    _userId = std::move(id);
    Record({{"call", "set_user_id"}});
}

void MediationSdk::InitializeSdk() {
    // _starting covers the wait before the start is reported, _initialized the time after, so a
    // repeated call cannot raise the event twice.
    if (_starting || _initialized) return;
    _starting = true;
    if (_sdkKey.empty()) Log::Warning("mediation: started without an SDK key; no ad will be paid for");
    Record({{"call", "start"}});
    Later(_settings.startDelay, [this] {
        _starting = false;
        // Set before the event, so a handler can load its first ad at once.
        _initialized = true;
        Record({{"callback", "started"}});
        OnSdkInitializedEvent.Raise(SdkConfiguration{true, "ZZ"});
    });
}

void MediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
    // Noted before any check, so refused and repeated requests are in the history too.
    _loads.Add({format, adUnitId, SdkTimer::Now()});
    Record({{"call", "load"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}});
    if (!_initialized) {
        // The refusal is settled here: the load fails even if the SDK finishes starting before the
        // answer is delivered.
        Later(0, [this, format, adUnitId] {
            const AdErrorInfo error{AdErrorCodes::NotInitialized, "The SDK has not started"};
            Record({{"callback", "load_failed"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}, {"error", error.code}});
            Callbacks(format).OnAdLoadFailedEvent.Raise(adUnitId, error);
        });
        return;
    }
    const Key key{format, adUnitId};
    Unit& unit = _units[key];
    if (unit.state == UnitState::Loading) return;   // its answer is on the way
    if (unit.state == UnitState::Ready) {
        // Already loaded: said again, so the caller hears back.
        Later(0, [this, key] {
            // Looked up afresh, since the ad may have been shown between the call and this answer;
            // then nothing is raised.
            auto it = _units.find(key);
            if (it == _units.end() || it->second.state != UnitState::Ready) return;
            Record({{"callback", "loaded"}, {"format", AdFormatName(key.first)}, {"ad_unit", key.second}});
            Callbacks(key.first).OnAdLoadedEvent.Raise(key.second, it->second.ad);
        });
        return;
    }
    unit.state = UnitState::Loading;
    // Serials start at 1 and an emptied unit has 0, so a leftover step cannot match a unit without
    // a load.
    unit.serial = _nextSerial++;
    Later(_settings.loadTime, [this, key, serial = unit.serial] { FinishLoad(key, serial); });
}

// Decides the outcome when the load time is over, not when the load was asked for, so a connection
// lost in between fails it with NoConnection.
void MediationSdk::FinishLoad(const Key& key, std::uint64_t serial) {
    auto it = _units.find(key);
    if (it == _units.end() || it->second.serial != serial || it->second.state != UnitState::Loading) return;
    Unit& unit = it->second;
    const auto& [format, adUnitId] = key;
    const bool online = Simulation::Online();
    if (!online || !DrawFill()) {
        // Empty before the event, so a handler may ask for the next load at once instead of being
        // taken for a repeat.
        unit.state = UnitState::Empty;
        const AdErrorInfo error = online ? AdErrorInfo{AdErrorCodes::NoFill, "No fill"}
                                         : AdErrorInfo{AdErrorCodes::NoConnection, "No network connection"};
        Record({{"callback", "load_failed"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}, {"error", error.code}});
        const std::string id = adUnitId;   // the unit may go while the handlers run
        Callbacks(format).OnAdLoadFailedEvent.Raise(id, error);
        return;
    }
    const double* range = format == AdFormat::Rewarded ? kRewardedRevenue : kInterstitialRevenue;
    unit.state = UnitState::Ready;
    // Braced values are evaluated left to right: the network is drawn before the revenue, and a
    // seeded run depends on that order. The placement stays blank until the show.
    unit.ad = AdInfo{adUnitId, format, std::string(kNetworks[_rng() % kNetworks.size()]), "", range[0] + Draw01() * (range[1] - range[0])};
    Record({{"callback", "loaded"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}, {"network", unit.ad.networkName},
            {"revenue", unit.ad.revenue}});
    const std::string id = adUnitId;
    // A copy, because a handler may show the ad at once and ShowAd then clears the unit.
    const AdInfo ad = unit.ad;
    Callbacks(format).OnAdLoadedEvent.Raise(id, ad);
}

// Does not look at the connection: an ad loaded earlier stays ready while offline.
bool MediationSdk::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    if (!_initialized) return false;
    auto it = _units.find(Key{format, adUnitId});
    return it != _units.end() && it->second.state == UnitState::Ready;
}

// Reports a refused show. No ad was used, so the AdInfo has no network and a revenue of 0, and a
// loaded ad stays loaded.
void MediationSdk::FailDisplay(AdFormat format, const std::string& adUnitId, const std::string& placement, int code, std::string message) {
    Later(0, [this, format, adUnitId, placement, error = AdErrorInfo{code, std::move(message)}] {
        Record({{"callback", "display_failed"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}, {"error", error.code}});
        Callbacks(format).OnAdDisplayFailedEvent.Raise(adUnitId, error, AdInfo{adUnitId, format, "", placement, 0.0});
    });
}

void MediationSdk::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    ++_shows;
    Record({{"call", "show"}, {"format", AdFormatName(format)}, {"ad_unit", adUnitId}, {"placement", placement}});
    if (_showing) return FailDisplay(format, adUnitId, placement, AdErrorCodes::AlreadyShowing, "Another ad is on show");
    if (!_initialized) return FailDisplay(format, adUnitId, placement, AdErrorCodes::NotInitialized, "The SDK has not started");
    auto it = _units.find(Key{format, adUnitId});
    if (it == _units.end() || it->second.state != UnitState::Ready)
        return FailDisplay(format, adUnitId, placement, AdErrorCodes::NotReady, "No ad is loaded for this ad unit");

    // The loaded ad is used up by the show.
    Showing show;
    // Copied out before the unit is cleared below, which would wipe it.
    show.ad = it->second.ad;
    show.ad.placement = placement;
    show.serial = _nextSerial++;
    show.endsAt = SdkTimer::Now() + _settings.watchTime;
    it->second = Unit{};
    // Taken at once, not when the ad is reported displayed, so a second ShowAd in the same frame
    // is refused as AlreadyShowing.
    _showing = show;
    const std::uint64_t serial = show.serial;
    Later(0, [this, serial] {
        if (!_showing || _showing->serial != serial) return;
        const AdInfo ad = _showing->ad;
        Record({{"callback", "displayed"}, {"format", AdFormatName(ad.format)}, {"ad_unit", ad.adUnitId}, {"placement", ad.placement},
                {"network", ad.networkName}});
        OnAppFocusEvent.Raise(false);
        Callbacks(ad.format).OnAdDisplayedEvent.Raise(ad.adUnitId, ad);
    });
    Later(_settings.watchTime, [this, serial] { EndWatch(serial); });
}

// Reached by the watch timer. If the ad was closed early its serial is gone from _showing and the
// timer does nothing, which is why no reward follows.
void MediationSdk::EndWatch(std::uint64_t serial) {
    if (!_showing || _showing->serial != serial || _showing->watched) return;
    _showing->watched = true;
    const AdInfo ad = _showing->ad;
    if (ad.format == AdFormat::Rewarded) {
        const AdReward reward{_settings.rewardLabel, _settings.rewardAmount};
        Record({{"callback", "reward"}, {"ad_unit", ad.adUnitId}, {"label", reward.label}, {"amount", reward.amount}});
        Rewarded.OnAdReceivedRewardEvent.Raise(ad.adUnitId, reward, ad);
    }
    PayRevenue();
    // Otherwise the watched ad stays on show until Close is called.
    if (_settings.closeByItself) Hide(serial);
}

// Called at the end of the watch and again from Hide; the flag, set before the event, keeps it to
// one payment per show.
void MediationSdk::PayRevenue() {
    if (!_showing || _showing->revenuePaid) return;
    _showing->revenuePaid = true;
    const AdInfo ad = _showing->ad;
    Record({{"callback", "revenue_paid"}, {"format", AdFormatName(ad.format)}, {"ad_unit", ad.adUnitId}, {"revenue", ad.revenue}});
    Callbacks(ad.format).OnAdRevenuePaidEvent.Raise(ad.adUnitId, ad);
}

// Both the end of the watch and a queued Close may lead here; the first clears _showing, so the
// second finds no matching serial and hidden is reported once.
void MediationSdk::Hide(std::uint64_t serial) {
    if (!_showing || _showing->serial != serial) return;
    PayRevenue();   // an ad closed early has still been seen
    const AdInfo ad = _showing->ad;
    // Gone before anyone hears of it, so a handler may show the next ad at once.
    _showing.reset();
    Record({{"callback", "hidden"}, {"format", AdFormatName(ad.format)}, {"ad_unit", ad.adUnitId}});
    OnAppFocusEvent.Raise(true);
    Callbacks(ad.format).OnAdHiddenEvent.Raise(ad.adUnitId, ad);
}

// ---- the full-screen ad on show -----------------------------------------------------------

std::optional<MediationSdk::FullscreenAd> MediationSdk::ShowingAd() const {
    if (!_showing) return std::nullopt;
    const AdInfo& ad = _showing->ad;
    // The countdown is held at 0 when the ad stays past its end: with endsAt 30 and the clock at
    // 31.5 it gives 0, not -1.5.
    return FullscreenAd{ad.format, ad.adUnitId, ad.placement, ad.networkName, std::max(0.0, _showing->endsAt - SdkTimer::Now()),
                        _showing->watched};
}

bool MediationSdk::Close() {
    // A second call before the ad is hidden also answers false. Until Hide runs the ad still
    // counts as on show and blocks another.
    if (!_showing || _showing->closing) return false;
    _showing->closing = true;
    Record({{"call", "close"}, {"ad_unit", _showing->ad.adUnitId}, {"watched", _showing->watched}});
    Later(0, [this, serial = _showing->serial] { Hide(serial); });
    return true;
}

bool MediationSdk::Click() {
    if (!_showing) return false;
    Record({{"call", "click"}, {"ad_unit", _showing->ad.adUnitId}});
    // Each tap queues its own answer, dropped if the ad has been hidden by then; a tap does not
    // close the ad.
    Later(0, [this, serial = _showing->serial] {
        if (!_showing || _showing->serial != serial) return;
        const AdInfo ad = _showing->ad;
        Record({{"callback", "clicked"}, {"format", AdFormatName(ad.format)}, {"ad_unit", ad.adUnitId}});
        Callbacks(ad.format).OnAdClickedEvent.Raise(ad.adUnitId, ad);
    });
    return true;
}

// Returns to the built-in settings, so Configure has to run again for the resource to apply. An ad
// on show disappears without a hidden or focus event. _nextSerial is left running, so serials are
// not reused.
void MediationSdk::Reset() {
    _settings = MediationSettings{};
    _rng.seed(_settings.seed);
    _developerFill = true;
    _sdkKey.clear();
    _userId.clear();
    _starting = false;
    _initialized = false;
    _units.clear();
    _showing.reset();
    _loads.Clear();
    _shows = 0;
    _warnedNoTimer = false;
    ++_epoch;
}

} // namespace vz::sdk
