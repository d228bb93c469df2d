/*
 * Each instance installs itself as the Transcript writer and copies every line it receives into a
 * list guarded by a mutex, until its destructor sets an empty writer. Readers search that stored
 * text instead of parsing JSON, so the kind field must be written without spaces. Copying is
 * disabled because the callback captures this.
 */
#pragma once
// Collects transcript lines while alive, for tests of what a module records.
#include "platform/Transcript.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace vz::test {

class TranscriptLines {
public:
    TranscriptLines() {
        Transcript::SetWriter([this](std::string_view line) {
            std::lock_guard lock(_mutex);
            _lines.emplace_back(line);
        });
    }
    ~TranscriptLines() { Transcript::SetWriter({}); }
    TranscriptLines(const TranscriptLines&) = delete;
    TranscriptLines& operator=(const TranscriptLines&) = delete;

    // The records of `kind` without their time, frame and kind: {"play":"ColectCoin"}.
    std::vector<std::string> Of(std::string_view kind) const {
        const std::string needle = "\"kind\":\"" + std::string(kind) + "\"";
        std::lock_guard lock(_mutex);
        std::vector<std::string> out;
        for (const auto& line : _lines) {
            const std::size_t at = line.find(needle);
            if (at == std::string::npos) continue;
            std::string record = "{";
            // The closing brace normally comes from the line itself; when nothing follows the
            // kind, it is added to give {}.
            const std::size_t rest = at + needle.size();
            if (rest < line.size() && line[rest] == ',') record.append(line, rest + 1);
            else record += '}';
            out.push_back(std::move(record));
        }
        return out;
    }
    // The audio items played, in order: "ColectCoin".
    std::vector<std::string> Played() const {
        // Of locks the mutex, which is not recursive, so this method must not hold it. For
        // {"play":"ColectCoin"}, 21 characters long, substr(9, 10) yields ColectCoin.
        std::vector<std::string> out;
        for (const auto& r : Of("audio"))
            if (r.rfind("{\"play\":", 0) == 0) out.push_back(r.substr(9, r.size() - 11));
        return out;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

} // namespace vz::test
