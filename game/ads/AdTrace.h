#pragma once
// How the mediation SDK's records read in the transcript when an ad event is raised.
#include "platform/sdk/AdRecords.h"

#include <string>

namespace vz::sdk {

std::string TraceText(const AdInfo& info);
std::string TraceText(const AdErrorInfo& error);
std::string TraceText(const AdReward& reward);

} // namespace vz::sdk
