#pragma once
// A shared record of what happened, in order, for tests that check hook and event order.
#include <string>
#include <vector>

namespace vz::test {

class Journal {
public:
    static void Add(std::string entry) { Entries().push_back(std::move(entry)); }
    static std::vector<std::string>& Entries() {
        static std::vector<std::string> entries;
        return entries;
    }
    static void Clear() { Entries().clear(); }
    // Entries that start with `prefix`, in order.
    static std::vector<std::string> With(const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : Entries())
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }
};

} // namespace vz::test
