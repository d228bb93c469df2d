#pragma once
// The triangles of the shapes a MeshRenderer names, in the shape's local space. Every
// closed shape is convex, so a face's outward side is the one away from the shape's centre;
// each triangle carries that outward normal (not of unit length).
//
// Spheres and cylinders are made once at unit size (radius 0.5, height 1, axis Y) and
// stretched by the object's matrix. A capsule's round ends must stay round when it is
// stretched, so it is made for its size. Round shapes come in a few levels of detail
// (segments around the axis): a coin far down the room needs fewer than the heroine up
// close. Flat faces (boxes, planes, quads) are cut into cells about a world unit across,
// so a long floor is no single huge triangle.
#include "engine/core/Math.h"

#include <vector>

namespace vz {

struct MeshTriangle {
    Vec3 p[3];
    Vec3 normal;
};
using Mesh = std::vector<MeshTriangle>;

// Segments around the axis of a round shape drawn `pixels` across its radius.
int SegmentsFor(float pixels);
const Mesh& UnitSphere(int segments);
const Mesh& UnitCylinder(int segments);
// A capsule filling the box `size` around the origin, its axis along Y.
Mesh MakeCapsule(Vec3 size, int segments);

// How many cells a flat face `worldLength` long is cut into.
int CellsAlong(float worldLength);

// A rectangle from `origin` along `edgeU` and `edgeV`, cut into nu × nv cells, each cell
// two triangles facing `normal`.
void AppendGrid(Mesh& out, Vec3 origin, Vec3 edgeU, Vec3 edgeV, Vec3 normal, int nu, int nv);

} // namespace vz
