/*
 * Rebuilds vertex normals in two passes over each mesh when the object is created. The first pass
 * adds every valid triangle's unit normal to a sum kept per position, and the second gives each
 * vertex the normalized sum of its position.
 */
#include "game/audio_quality/SmoothNormalsGeneric.h"

#include "platform/Log.h"

#include <map>
#include <tuple>

void SmoothNormalsGeneric::OnCreated() {
    HasCalledGC = false;
    for (SmoothableMesh& mesh : _meshes) RecalculateNormals(mesh);
}

void SmoothNormalsGeneric::RecalculateNormals(SmoothableMesh& mesh) {
    const std::size_t count = mesh.vertices.size();
    mesh.normals.assign(count, vz::Vec3(0.f));
    // Vertices that sit at the same spot share one sum, whatever their index.
    using Key = std::tuple<float, float, float>;
    // Positions match by exact float value, so two corners that differ even in the last bit stay
    // separate.
    std::map<Key, vz::Vec3> sums;
    auto keyOf = [&](int i) {
        const vz::Vec3& p = mesh.vertices[static_cast<std::size_t>(i)];
        return Key{p.x, p.y, p.z};
    };
    bool skipped = false;
    // Adding 2 to the index avoids unsigned wrap-around on short lists and ignores an incomplete
    // last triple: with 7 indices only the triples at 0 and 3 are read.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        int a = mesh.triangles[t], b = mesh.triangles[t + 1], c = mesh.triangles[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= static_cast<int>(count) || b >= static_cast<int>(count) || c >= static_cast<int>(count)) {
            skipped = true;
            continue;
        }
        const vz::Vec3& pa = mesh.vertices[static_cast<std::size_t>(a)];
        // Normalizing before summing gives large and small triangles equal weight.
        vz::Vec3 face = vz::SafeNormalize(glm::cross(mesh.vertices[static_cast<std::size_t>(b)] - pa, mesh.vertices[static_cast<std::size_t>(c)] - pa));
        for (int v : {a, b, c}) sums[keyOf(v)] += face;
    }
    if (skipped) vz::Log::Warning("A mesh names vertices it does not have; those triangles are left out of its normals");
    for (std::size_t i = 0; i < count; ++i) {
        auto it = sums.find(keyOf(static_cast<int>(i)));
        // Three faces pointing along +x, +y and +z sum to (1, 1, 1), giving about 0.577 per axis.
        if (it != sums.end()) mesh.normals[i] = vz::SafeNormalize(it->second);
    }
}
