/*
 * Keeps one random id per file and returns the same one on later starts. LoadOrCreate reads the
 * file and accepts the stored text only if LooksLikeUuid agrees; otherwise it draws a new id with
 * NewUuid and writes the file afresh.
 */
#include "platform/sdk/InstallId.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/Random.h"

#include <nlohmann/json.hpp>

namespace vz::sdk {

std::string InstallId::NewUuid() {
    std::uint64_t hi = Random::NextBits();
    std::uint64_t lo = Random::NextBits();
    // Replaces the first digit of the third group: low bits ABCD become 4BCD.
    hi = (hi & ~0xF000ULL) | 0x4000ULL;                            // version 4
    // Forces the top two bits to 10, so the fourth group starts with 8, 9, a or b: a top byte of
    // FF becomes BF.
    lo = (lo & ~(0xC0ULL << 56)) | (0x80ULL << 56);                // variant 10xx
    const std::string hex = fmt::format("{:016x}{:016x}", hi, lo);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" + hex.substr(20);
}

// Checks length, hyphens and lower-case hex digits, not the version or variant. Upper-case text is
// refused.
bool InstallId::LooksLikeUuid(std::string_view text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string InstallId::LoadOrCreate(std::string_view fileName, std::string_view key) {
    IDataFolder& files = Platform::Files();
    if (files.Exists(fileName)) {
        if (auto text = files.ReadText(fileName)) {
            // The false turns exceptions off: broken text gives a value that is not an object and
            // leads to a new id.
            const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
            if (doc.is_object()) {
                const auto it = doc.find(std::string(key));
                if (it != doc.end() && it->is_string() && LooksLikeUuid(it->get<std::string>())) return it->get<std::string>();
            }
        }
        Log::Warning("{} holds no valid id; a new one is made", fileName);
    }
    std::string id = NewUuid();
    // Starts from an empty object, so anything else the old file held is lost; two keys cannot
    // share one file.
    nlohmann::json doc = nlohmann::json::object();
    doc[std::string(key)] = id;
    // When the write fails (logged by the data folder) the id still serves this run.
    files.WriteText(fileName, doc.dump() + "\n");
    return id;
}

} // namespace vz::sdk
