#pragma once
// What every reachability probe answers before asking the network (the desktop's through
// libcurl, the page's through the browser): a time-out that is no positive number becomes the
// default (logged); without a probe address the simulated connection answers; offline, or with
// an address that is not http or https, it fails at once.
#include "platform/sdk/HttpProbe.h"

#include <optional>
#include <string>

namespace vz::sdk {

// The answer when no request is to be made, else nothing (and `timeoutSeconds` usable).
std::optional<ProbeResult> AnswerWithoutRequest(const std::string& address, double& timeoutSeconds);

} // namespace vz::sdk
