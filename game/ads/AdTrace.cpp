/*
 * Formats ad records as single lines. A reward labelled "gold" with amount 5 reads "gold x5".
 */
#include "game/ads/AdTrace.h"

#include <fmt/format.h>

namespace vz::sdk {

// An empty placement or network name becomes "-", so each value keeps its position in the line.
std::string TraceText(const AdInfo& info) {
    return fmt::format("{} {} {} {}", AdFormatName(info.format), info.placement.empty() ? "-" : info.placement, info.networkName.empty() ? "-" : info.networkName,
                       info.revenue);
}

std::string TraceText(const AdErrorInfo& error) { return fmt::format("error {} {}", error.code, error.message); }

std::string TraceText(const AdReward& reward) { return fmt::format("{} x{}", reward.label, reward.amount); }

} // namespace vz::sdk
