/*
 * Turns loose scene points into a walking order and matches checkpoints or a target to the points
 * of a path. The results are indices into the caller's lists, so they are valid only while those
 * lists keep their order. No state is kept between calls.
 */
#include "game/player/PathOrdering.h"

#include <glm/geometric.hpp>

#include <limits>

// Greedy, not the shortest tour: from x = 0, points at x = 5, 1 and 2 give the order 1, 2, 0.
std::vector<std::size_t> PathOrdering::NearestNeighbourOrder(const std::vector<vz::Vec3>& points, vz::Vec3 start) {
    std::vector<std::size_t> remaining(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) remaining[i] = i;
    std::vector<std::size_t> order;
    order.reserve(points.size());
    vz::Vec3 closest = start;
    while (!remaining.empty()) {
        // Starting at a valid slot means one entry is removed per round even if no distance
        // compares as smaller, so the loop ends.
        std::size_t best = 0;
        float bestDistance = std::numeric_limits<float>::infinity();
        for (std::size_t k = 0; k < remaining.size(); ++k) {
            const float d = glm::distance(points[remaining[k]], closest);
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        order.push_back(remaining[best]);
        closest = points[remaining[best]];
        // Erasing keeps the rest in list order, which the tie rule depends on.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return order;
}

std::vector<std::size_t> PathOrdering::CheckpointOrder(const std::vector<vz::Vec3>& orderedPath,
                                                       const std::vector<vz::Vec3>& checkpoints,
                                                       std::vector<std::size_t>& offPath) {
    // A checkpoint within reach of two path points goes to the earlier one and is listed once.
    std::vector<bool> taken(checkpoints.size(), false);
    std::vector<std::size_t> order;
    for (const vz::Vec3& point : orderedPath)
        for (std::size_t c = 0; c < checkpoints.size(); ++c)
            if (!taken[c] && glm::distance(checkpoints[c], point) <= kOnPathDistance) {
                taken[c] = true;
                order.push_back(c);
            }
    offPath.clear();
    for (std::size_t c = 0; c < checkpoints.size(); ++c)
        if (!taken[c]) offPath.push_back(c);
    return order;
}

int PathOrdering::NearestPathPointWithin(const std::vector<vz::Vec3>& orderedPath, vz::Vec3 target) {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t j = 0; j < orderedPath.size(); ++j) {
        const float d = glm::distance(orderedPath[j], target);
        if (d <= kOnPathDistance && d <= bestDistance) {
            bestDistance = d;
            best = static_cast<int>(j);
        }
    }
    return best;
}
