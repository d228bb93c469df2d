#pragma once
// The walking order of a scene's path points and checkpoints. The movement schemes and the
// coin manager order the same scene data with these, so they always agree.
#include "engine/core/Math.h"

#include <cstddef>
#include <vector>

class PathOrdering {
public:
    // A checkpoint belongs to the path point it lies within this distance of.
    static constexpr float kOnPathDistance = 0.1f;

    // Indices of `points` in walking order: the point nearest `start` first, then
    // repeatedly the remaining point nearest the last one taken (the earlier one in
    // `points` wins a tie).
    static std::vector<std::size_t> NearestNeighbourOrder(const std::vector<vz::Vec3>& points, vz::Vec3 start);

    // Indices of `checkpoints` in walking order along `orderedPath`: each path point in turn
    // takes the remaining checkpoints within kOnPathDistance of it, in list order. The
    // indices of checkpoints near no path point at all go to `offPath` (in list order) and
    // are not part of the order.
    static std::vector<std::size_t> CheckpointOrder(const std::vector<vz::Vec3>& orderedPath,
                                                    const std::vector<vz::Vec3>& checkpoints,
                                                    std::vector<std::size_t>& offPath);

    // The index of the path point nearest `target` within kOnPathDistance (the later one on
    // a tie), or -1 when none is that near.
    static int NearestPathPointWithin(const std::vector<vz::Vec3>& orderedPath, vz::Vec3 target);
};
