#pragma once
// Gives a model smooth shading everywhere: at every vertex position the normals of all
// faces meeting there are averaged (a smoothing angle of 180 degrees), so seams between
// faces that share a corner but not a vertex no longer show.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

#include <vector>

// A triangle mesh as a model carries it: positions, their normals, three vertex indices
// per triangle.
struct SmoothableMesh {
    std::vector<vz::Vec3> vertices;
    std::vector<vz::Vec3> normals;
    std::vector<int> triangles;
};

class SmoothNormalsGeneric final : public vz::Behaviour {
    VZ_TYPE(SmoothNormalsGeneric, vz::Behaviour)
public:
    static inline bool HasCalledGC = false;

    // Recomputes `mesh.normals` (one per vertex, unit length; zero where no face
    // touches a vertex). Triangles naming a vertex that does not exist are skipped.
    static void RecalculateNormals(SmoothableMesh& mesh);

    // The meshes of this object; shapes drawn from primitives carry none.
    std::vector<SmoothableMesh>& Meshes() { return _meshes; }

protected:
    void OnCreated() override;

private:
    std::vector<SmoothableMesh> _meshes;
};
