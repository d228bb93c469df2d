#include "platform/sdk/AdRecords.h"

#include <nlohmann/json.hpp>

namespace vz::sdk {

std::string_view AdFormatName(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

std::string AdInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["adUnitId"] = adUnitId;
    j["format"] = AdFormatName(format);
    j["networkName"] = networkName;
    j["placement"] = placement;
    j["revenue"] = revenue;
    // Replacement, not an exception, for bytes that are not UTF-8 (an ad unit id from data).
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string AdErrorInfo::ToJson() const {
    nlohmann::ordered_json j;
    j["code"] = code;
    j["message"] = message;
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace vz::sdk
