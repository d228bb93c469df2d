/*
 * Holds the process-wide list of declared systems and hands out copies of it sorted by rank.
 */
#include "engine/scene/SystemCatalog.h"

#include <algorithm>

namespace vz {

namespace {
std::vector<SystemCatalog::Entry>& Entries() {
    static std::vector<SystemCatalog::Entry> entries;
    return entries;
}
} // namespace

void SystemCatalog::Declare(std::string name, int rank, Factory factory) {
    // The first declaration of a name wins; a repeat is dropped together with its rank and
    // factory.
    for (auto& e : Entries())
        if (e.name == name) return;
    Entries().push_back({std::move(name), rank, std::move(factory)});
}

std::vector<SystemCatalog::Entry> SystemCatalog::All() {
    auto out = Entries();
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.rank < b.rank; });
    return out;
}

} // namespace vz
