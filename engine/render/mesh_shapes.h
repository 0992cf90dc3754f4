#pragma once
// Procedural meshes, all centred on the origin (the plane and the pyramid's
// base excepted, see each). Closed shapes are watertight: every edge is shared
// by exactly two triangles. Sizes are full extents in local units.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine {

std::shared_ptr<Mesh> CreateBoxMesh(glm::vec3 size = glm::vec3(1.0f));
// A box whose edges are rounded with `radius` (clamped to half the smallest
// side); `segments` >= 1 steps per rounded edge.
std::shared_ptr<Mesh> CreateRoundedBoxMesh(glm::vec3 size, float radius, int segments = 4);
std::shared_ptr<Mesh> CreateSphereMesh(float radius = 0.5f, int slices = 24, int stacks = 16);
// Axis along Y.
std::shared_ptr<Mesh> CreateCylinderMesh(float radius = 0.5f, float height = 2.0f, int slices = 24);
// Base at y = -height/2, tip at +height/2.
std::shared_ptr<Mesh> CreateConeMesh(float radius = 0.5f, float height = 1.0f, int slices = 24);
// Axis along Y; `height` includes both caps.
std::shared_ptr<Mesh> CreateCapsuleMesh(float radius = 0.5f, float height = 2.0f, int slices = 24, int capStacks = 8);
// Square base of side `baseSize` on y = 0, apex at (0, height, 0); flat faces.
std::shared_ptr<Mesh> CreatePyramidMesh(float baseSize = 1.0f, float height = 1.0f);
// In the XZ plane facing +Y, `subdivisions` >= 1 quads per side; one-sided.
std::shared_ptr<Mesh> CreatePlaneMesh(glm::vec2 size = glm::vec2(10.0f), int subdivisions = 1);

}  // namespace engine
