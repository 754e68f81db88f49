#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Low-poly primitives centred on the origin. Every face has its own vertices and its face
/// normal, so they shade flat; uv runs 0..1 per face (or per wrap for round shapes).
namespace MeshFactory {

/// With uvPerMetre > 0 the face uv is the face size in metres times it (patterns keep their
/// scale on long track pieces); 0 maps each face to 0..1.
std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one(), float uvPerMetre = 0.0f);
/// A ramp: full-size bottom, vertical back face at +z, slope rising from the bottom front edge
/// (-z) to the top back edge (+z).
std::shared_ptr<Mesh> Wedge(const Vector3& size = Vector3::one());
/// Upright (along y), with caps.
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 12);
/// Upright cone with its base at -height / 2.
std::shared_ptr<Mesh> Cone(float radius = 0.5f, float height = 1.0f, int segments = 12);
/// A ring around the z axis (standing up, facing forward, so one drives through it).
std::shared_ptr<Mesh> Torus(float majorRadius = 1.0f, float minorRadius = 0.15f,
                            int majorSegments = 20, int minorSegments = 6);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 12, int rings = 8);
/// Facing up (+y) in the xz plane, `subdivisions` quads along each side.
std::shared_ptr<Mesh> Plane(float width = 10.0f, float depth = 10.0f, int subdivisions = 1);
/// One quad facing -z (towards a default camera), for signs and billboards.
std::shared_ptr<Mesh> Quad(float width = 1.0f, float height = 1.0f);

}  // namespace MeshFactory
}  // namespace engine
