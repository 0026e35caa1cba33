#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {
struct Shape {
  PrimitiveType type;
  Vector3 size;
};
const Shape kShapes[] = {
    {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Capsule, {1, 2, 1}},
    {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
};
}  // namespace

// Each primitive has the size the scenes are laid out for, centred on its origin.
TEST(Primitives, SizesAndCentres) {
  for (const Shape& s : kShapes) {
    auto mesh = Primitives::Build(s.type);
    const Bounds& b = mesh->bounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(b.size()[axis], s.size[axis], 1e-4) << Primitives::Name(s.type) << " axis " << axis;
      EXPECT_NEAR(b.center[axis], 0, 1e-4) << Primitives::Name(s.type);
    }
  }
}

// Every triangle's front (clockwise as seen, cross(b-a, c-a) along the normal) faces the way
// its normals point, and normals are unit length.
TEST(Primitives, TrianglesFaceTheirNormals) {
  for (const Shape& s : kShapes) {
    auto mesh = Primitives::Build(s.type);
    const auto& v = mesh->vertices();
    const auto& n = mesh->normals();
    ASSERT_EQ(n.size(), v.size());
    for (const Vector3& normal : n) EXPECT_NEAR(Magnitude(normal), 1, 1e-4);
    auto tri = mesh->GetTriangles(0);
    ASSERT_FALSE(tri.empty());
    int wrong = 0;
    for (size_t i = 0; i < tri.size(); i += 3) {
      Vector3 face = glm::cross(v[tri[i + 1]] - v[tri[i]], v[tri[i + 2]] - v[tri[i]]);
      if (Magnitude(face) < 1e-9f) continue;
      if (glm::dot(face, n[tri[i]] + n[tri[i + 1]] + n[tri[i + 2]]) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << Primitives::Name(s.type);
  }
}

// Closed shapes' normals point away from their middle; the plane faces +y and the quad -z.
TEST(Primitives, NormalsPointOutward) {
  for (PrimitiveType t : {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder}) {
    auto mesh = Primitives::Build(t);
    for (size_t i = 0; i < mesh->vertices().size(); ++i)
      EXPECT_GT(glm::dot(mesh->normals()[i], mesh->vertices()[i]), 0) << Primitives::Name(t);
  }
  auto sphere = Primitives::Build(PrimitiveType::Sphere);
  for (size_t i = 0; i < sphere->vertices().size(); ++i) {
    EXPECT_NEAR(Magnitude(sphere->vertices()[i]), 0.5f, 1e-4);
    EXPECT_TRUE(Approximately(sphere->normals()[i], Normalized(sphere->vertices()[i])));
  }
  auto plane = Primitives::Build(PrimitiveType::Plane);
  auto quad = Primitives::Build(PrimitiveType::Quad);
  for (const Vector3& n : plane->normals()) EXPECT_EQ(n, Vector3(0, 1, 0));
  for (const Vector3& n : quad->normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
  EXPECT_EQ(plane->vertices().size(), 121u);  // 10 x 10 cells
  auto cube = Primitives::Build(PrimitiveType::Cube);
  EXPECT_EQ(cube->vertices().size(), 24u);  // flat faces: 4 corners each
  EXPECT_EQ(cube->GetTriangles(0).size(), 36u);
}

// A primitive object carries a filter with the shape's shared mesh and a renderer with the
// shared default material, and no collider of its own.
TEST(Primitives, CreateObjectWiresFilterAndRenderer) {
  engine::testing::Harness h;
  GameObject* a = Primitives::CreateObject(PrimitiveType::Sphere);
  GameObject* b = Primitives::CreateObject(PrimitiveType::Sphere, "Ball");
  EXPECT_EQ(a->name, "Sphere");
  EXPECT_EQ(b->name, "Ball");
  EXPECT_EQ(a->components().size(), 3u);  // transform, filter, renderer
  auto* fa = a->GetComponent<MeshFilter>();
  ASSERT_NE(fa, nullptr);
  EXPECT_EQ(fa->sharedMesh, b->GetComponent<MeshFilter>()->sharedMesh);
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial(), Primitives::DefaultMaterial());
  // The filter's own mesh is a copy, so the shared shape stays as it is.
  auto own = fa->mesh();
  EXPECT_NE(own, Primitives::SharedMesh(PrimitiveType::Sphere));
  own->Clear();
  EXPECT_FALSE(Primitives::SharedMesh(PrimitiveType::Sphere)->vertices().empty());
  // World bounds follow the transform.
  a->transform()->SetPosition({2, 0, 0});
  a->transform()->SetLocalScale({2, 2, 2});
  b->transform()->SetPosition({0, 3, 0});
  Bounds wb = b->GetComponent<MeshRenderer>()->bounds();
  EXPECT_NEAR(wb.center.y, 3, 1e-5);
  EXPECT_NEAR(wb.size().x, 1, 1e-4);
}

// Meshes refuse indices outside their vertices and keep what they had.
TEST(Primitives, MeshRefusesBadIndices) {
  engine::testing::Harness h;
  Mesh m("Bad");
  m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
  m.SetTriangles({0, 1, 2});
  m.SetTriangles({0, 1, 5});
  EXPECT_EQ(m.GetTriangles(0), (std::vector<uint32_t>{0, 1, 2}));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Error, "out of the 3 vertices"));
  m.RecalculateNormals();
  EXPECT_TRUE(Approximately(m.normals()[0], Vector3(0, 0, 1)));
}

// CreatePrimitive adds the shape's collider, which rays then hit; it can be removed.
TEST(Primitives, CreatePrimitiveCarriesItsCollider) {
  engine::testing::Harness h;
  GameObject* cube = Primitives::CreatePrimitive(PrimitiveType::Cube);
  EXPECT_NE(cube->GetComponent<BoxCollider>(), nullptr);
  EXPECT_NE(Primitives::CreatePrimitive(PrimitiveType::Sphere)->GetComponent<SphereCollider>(), nullptr);
  EXPECT_NE(Primitives::CreatePrimitive(PrimitiveType::Cylinder)->GetComponent<CapsuleCollider>(), nullptr);
  GameObject* plane = Primitives::CreatePrimitive(PrimitiveType::Plane, "Floor");
  auto* mc = plane->GetComponent<MeshCollider>();
  ASSERT_NE(mc, nullptr);
  ASSERT_NE(mc->sharedMesh, nullptr);
  EXPECT_EQ(mc->sharedMesh->vertices.size(), 121u);
  plane->transform()->SetPosition({0, -2, 0});
  h.Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 5, 3}, {0, -1, 0}), hit));
  EXPECT_EQ(hit.collider->gameObject(), plane);
  Object::DestroyImmediate(mc);
  EXPECT_EQ(plane->GetComponent<MeshCollider>(), nullptr);
}
