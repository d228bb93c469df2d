#pragma once
// An ad's revenue (US dollars) as text for the "af_revenue" parameter, in the "C" locale.
#include <string>

// As a decimal number of at most 15 significant digits, in plain positional notation
// without trailing zeros (0.0123456789012346, 1.5, 0.0000001): how a rewarded ad's revenue
// is reported. Not a finite number, or beyond what such a decimal holds: "0".
std::string RevenueAsDecimalText(double revenue);
// The double itself, in its shortest round-trip form (0.30000000000000004): how an
// interstitial's revenue is reported.
std::string RevenueAsNumberText(double revenue);
