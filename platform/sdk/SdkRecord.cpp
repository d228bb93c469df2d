/*
 * Turns SDK events and calls into transcript records, and does nothing while the transcript is
 * off. Event parameters are assembled into JSON object text here and handed over raw, which keeps
 * their given order and lets numbers stand unquoted beside quoted texts. The two Event overloads
 * share one object writer and differ only in how they print a pair.
 */
#include "platform/sdk/SdkRecord.h"

#include "platform/Transcript.h"

namespace vz::sdk {
namespace {

// The writer callback appends one complete name and value pair; commas and braces are added here.
// No pairs give "{}", and a repeated name is written again, since nothing merges them.
template <class Pairs, class WriteValue>
std::string ObjectJson(const Pairs& pairs, WriteValue writeValue) {
    std::string json = "{";
    bool first = true;
    for (const auto& p : pairs) {
        if (!first) json += ',';
        first = false;
        writeValue(json, p);
    }
    return json + "}";
}

// An integer 3 is written as 3 and the text 3 as "3", so the transcript keeps the parameter's type
// apart.
std::string CloudValueJson(const CloudParameter& p) {
    if (const auto* i = std::get_if<long long>(&p.value)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&p.value)) return Transcript::Number(*d);
    return Transcript::Quote(std::get<std::string>(p.value));
}

} // namespace

void SdkRecord::Event(std::string_view sdk, std::string_view event, const TextParameters& parameters) {
    if (!Transcript::Enabled()) return;
    std::string params = ObjectJson(parameters, [](std::string& out, const auto& p) {
        out += Transcript::Quote(p.first) + ":" + Transcript::Quote(p.second);
    });
    Transcript::Record("analytics", {{"sdk", sdk}, {"event", event}, {"params", TranscriptValue::Raw{std::move(params)}}});
}

void SdkRecord::Event(std::string_view sdk, std::string_view event, const CloudParameters& parameters) {
    if (!Transcript::Enabled()) return;
    std::string params = ObjectJson(parameters, [](std::string& out, const CloudParameter& p) {
        out += Transcript::Quote(p.name) + ":" + CloudValueJson(p);
    });
    Transcript::Record("analytics", {{"sdk", sdk}, {"event", event}, {"params", TranscriptValue::Raw{std::move(params)}}});
}

void SdkRecord::Call(std::string_view sdk, std::string_view call) {
    if (Transcript::Enabled()) Transcript::Record("sdk", {{"sdk", sdk}, {"call", call}});
}

void SdkRecord::Call(std::string_view sdk, std::string_view call, std::string_view key, std::string_view value) {
    if (Transcript::Enabled()) Transcript::Record("sdk", {{"sdk", sdk}, {"call", call}, {key, value}});
}

} // namespace vz::sdk
