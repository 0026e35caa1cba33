#pragma once
// The primitive shapes made at run time, in the sizes the game's scenes are laid out for:
//   Cube      1 x 1 x 1, centred;
//   Sphere    diameter 1;
//   Capsule   radius 0.5, height 2 along y;
//   Cylinder  radius 0.5, height 2 along y;
//   Plane     10 x 10 in x-z, facing +y (10 x 10 cells);
//   Quad      1 x 1 in x-y, facing -z (toward a camera that looks along +z).
// Normals are smooth on curved surfaces and flat on faces; texture coordinates cover 0..1 per face.

#include <memory>
#include <string>

namespace engine {

class GameObject;
class Material;
class Mesh;

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Primitives {
 public:
  // One mesh per shape for the whole process; do not change it (MeshFilter::mesh() copies).
  static std::shared_ptr<Mesh> SharedMesh(PrimitiveType type);
  // A new mesh of the shape.
  static std::shared_ptr<Mesh> Build(PrimitiveType type);
  // The primitive object a scene makes: a MeshFilter, a MeshRenderer with the default material
  // and the collider of its shape (a box for the cube, a sphere, a capsule for the capsule and
  // the cylinder, a mesh for the plane and the quad), named after the shape unless a name is
  // given. The collider can be removed like any component.
  static GameObject* CreatePrimitive(PrimitiveType type, std::string name = "");
  // The same without a collider.
  static GameObject* CreateObject(PrimitiveType type, std::string name = "");
  // The white "Standard" material new primitives share (one per run; a restart makes a new one).
  static std::shared_ptr<Material> DefaultMaterial();
  static const char* Name(PrimitiveType type);
};

}  // namespace engine
