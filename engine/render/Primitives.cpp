/*
 * Builds the six primitive meshes from formulas and puts them on new objects. The shape makers
 * fill a Builder, either face by face or as rings through Revolve, and Finish hands its arrays to
 * a Mesh. Builder::Triangle settles the winding from the vertex normals, so the makers need
 * correct normals but may list corners in either direction. SharedMesh and DefaultMaterial make
 * their result on the first request and return the same one later. CreateObject uses both, and
 * CreatePrimitive adds the collider on top.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessStatic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// The vertex arrays run in parallel: Add appends to all three at once, so one index serves
// position, normal and texture coordinate.
struct Builder {
  std::vector<Vector3> v, n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> tri;

  uint32_t Add(const Vector3& p, const Vector3& normal, const Vector2& t) {
    v.push_back(p);
    n.push_back(normal);
    uv.push_back(t);
    return static_cast<uint32_t>(v.size() - 1);
  }
  // Winds the triangle so that its front faces the way its vertex normals point.
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    // For the quad's corners (-0.5, -0.5, 0), (0.5, -0.5, 0) and (0.5, 0.5, 0) the cross product
    // is (0, 0, 1). The summed normals are (0, 0, -3), so the dot product is -3 and b and c change
    // places. A triangle without area gives 0 and keeps its order.
    Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    Vector3 normal = n[a] + n[b] + n[c];
    if (glm::dot(face, normal) < 0) std::swap(b, c);
    tri.insert(tri.end(), {a, b, c});
  }
  // The corners must go around the edge in turn, because the split runs along the diagonal a-c.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {  // a b c d around the edge
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A flat face, `cells` x `cells`, centred at c, with normal n, seen from outside with `right`
  // and `up` as the texture's u and v axes (each of full length).
  void Face(const Vector3& c, const Vector3& normal, const Vector3& right, const Vector3& up, int cells) {
    // Faces can share one Builder because indices count from the vertices already there. Nothing
    // is shared between faces, which keeps each face's normals flat at the edges.
    uint32_t base = static_cast<uint32_t>(v.size());
    for (int j = 0; j <= cells; ++j) {
      for (int i = 0; i <= cells; ++i) {
        float s = static_cast<float>(i) / cells, t = static_cast<float>(j) / cells;
        Add(c + right * (s - 0.5f) + up * (t - 0.5f), normal, {s, t});
      }
    }
    uint32_t row = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j < cells; ++j)
      for (int i = 0; i < cells; ++i) {
        // With 10 cells a row has 11 vertices, so the cell at i = 2, j = 1 starts at base + 13 and
        // uses 13, 14, 25 and 24.
        uint32_t a = base + j * row + i;
        Quad(a, a + 1, a + 1 + row, a + row);
      }
  }
  // Moves the arrays out, so a Builder is good for one mesh.
  std::shared_ptr<Mesh> Finish(const char* name) {
    auto m = std::make_shared<Mesh>(name);
    m->SetVertices(std::move(v));
    m->SetNormals(std::move(n));
    m->SetUV(std::move(uv));
    m->SetTriangles(std::move(tri));
    return m;
  }
};

constexpr float kPi = 3.14159265358979f;

// A latitude-longitude surface of revolution about y: rings from the bottom pole to the top;
// `ringY` and `ringRadius` give each ring's height and radius, `ringNormalY` its normal's slope.
std::shared_ptr<Mesh> Revolve(const char* name, int segments, const std::vector<float>& ringY,
                              const std::vector<float>& ringRadius, const std::vector<Vector2>& ringNormal) {
  // The first and last heights must differ, since v is the height divided by their distance. On
  // the capsule, from -1 to 1, the ring at -0.5 gets v = 0.25.
  Builder b;
  size_t rings = ringY.size();
  float y0 = ringY.front(), y1 = ringY.back();
  for (size_t j = 0; j < rings; ++j) {
    // The last column repeats the first one's position with u = 1 instead of 0. Without it the
    // closing strip would run the texture backwards from 23/24 to 0.
    for (int i = 0; i <= segments; ++i) {
      // Increasing i runs to the right as seen from outside (from +z toward -x at the front).
      float phi = -2.0f * kPi * i / segments;
      Vector3 dir(std::sin(phi), 0, std::cos(phi));
      Vector3 p = dir * ringRadius[j] + Vector3(0, ringY[j], 0);
      Vector3 normal = Normalized(dir * ringNormal[j].x + Vector3(0, ringNormal[j].y, 0));
      b.Add(p, normal, {static_cast<float>(i) / segments, (ringY[j] - y0) / (y1 - y0)});
    }
  }
  uint32_t row = static_cast<uint32_t>(segments + 1);
  for (size_t j = 0; j + 1 < rings; ++j)
    for (int i = 0; i < segments; ++i) {
      // At a pole all points of a ring coincide, so half of each quad would have no area. The
      // strip there gets just the triangle with its edge on the wider ring.
      uint32_t a = static_cast<uint32_t>(j) * row + i;
      if (ringRadius[j] < 1e-6f)
        b.Triangle(a, a + row + 1, a + row);
      else if (ringRadius[j + 1] < 1e-6f)
        b.Triangle(a, a + 1, a + row);
      else
        b.Quad(a, a + 1, a + 1 + row, a + row);
    }
  return b.Finish(name);
}

std::shared_ptr<Mesh> MakeSphere() {
  const int stacks = 16, segments = 24;
  std::vector<float> y, r;
  std::vector<Vector2> n;
  for (int j = 0; j <= stacks; ++j) {
    float theta = -kPi / 2 + kPi * j / stacks;
    y.push_back(0.5f * std::sin(theta));
    // The poles are set to exactly 0 because the cosine of a rounded pi/2 is a tiny value that
    // could even be negative.
    r.push_back(j == 0 || j == stacks ? 0.0f : 0.5f * std::cos(theta));
    n.push_back({std::cos(theta), std::sin(theta)});
  }
  return Revolve("Sphere", segments, y, r, n);
}

std::shared_ptr<Mesh> MakeCapsule() {
  const int half = 8, segments = 24;
  std::vector<float> y, r;
  std::vector<Vector2> n;
  for (int j = 0; j <= half; ++j) {  // bottom cap, pole to equator
    float theta = -kPi / 2 + (kPi / 2) * j / half;
    y.push_back(-0.5f + 0.5f * std::sin(theta));
    r.push_back(j == 0 ? 0.0f : 0.5f * std::cos(theta));
    n.push_back({std::cos(theta), std::sin(theta)});
  }
  // Starts at the equator again, now at y = 0.5. The strip between the two equator rings, from
  // -0.5 to 0.5, is the capsule's straight side.
  for (int j = 0; j <= half; ++j) {  // top cap, equator to pole
    float theta = (kPi / 2) * j / half;
    y.push_back(0.5f + 0.5f * std::sin(theta));
    r.push_back(j == half ? 0.0f : 0.5f * std::cos(theta));
    n.push_back({std::cos(theta), std::sin(theta)});
  }
  return Revolve("Capsule", segments, y, r, n);
}

std::shared_ptr<Mesh> MakeCylinder() {
  const int segments = 24;
  Builder b;
  uint32_t row = segments + 1;
  // The side's normals point outward and the caps' along y, so the rims are stored twice to keep
  // the edge sharp.
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= segments; ++i) {
      float phi = -2.0f * kPi * i / segments;
      Vector3 dir(std::sin(phi), 0, std::cos(phi));
      b.Add(dir * 0.5f + Vector3(0, j ? 1.0f : -1.0f, 0), dir, {static_cast<float>(i) / segments, static_cast<float>(j)});
    }
  for (int i = 0; i < segments; ++i) b.Quad(i, i + 1, i + 1 + row, i + row);
  for (int cap = 0; cap <= 1; ++cap) {
    float y = cap ? 1.0f : -1.0f;
    Vector3 normal(0, y, 0);
    uint32_t centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    // Read after the centre is added: the side takes vertices 0 to 49, so the bottom centre is 50
    // and its rim starts at 51.
    uint32_t first = static_cast<uint32_t>(b.v.size());
    for (int i = 0; i <= segments; ++i) {
      float phi = 2.0f * kPi * i / segments;
      Vector3 dir(std::sin(phi), 0, std::cos(phi));
      b.Add(dir * 0.5f + Vector3(0, y, 0), normal, {0.5f + dir.x * 0.5f, 0.5f + dir.z * 0.5f});
    }
    for (int i = 0; i < segments; ++i) b.Triangle(centre, first + i, first + i + 1);
  }
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MakeCube() {
  Builder b;
  const Vector3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  // Each face: normal, right and up as seen from outside.
  b.Face(-Z * 0.5f, -Z, X, Y, 1);
  // From behind, the right-hand direction is -X; using X here would mirror the texture.
  b.Face(Z * 0.5f, Z, -X, Y, 1);
  b.Face(X * 0.5f, X, Z, Y, 1);
  b.Face(-X * 0.5f, -X, -Z, Y, 1);
  b.Face(Y * 0.5f, Y, X, Z, 1);
  b.Face(-Y * 0.5f, -Y, X, -Z, 1);
  return b.Finish("Cube");
}

std::shared_ptr<Mesh> MakePlane() {
  Builder b;
  b.Face({0, 0, 0}, {0, 1, 0}, {10, 0, 0}, {0, 0, 10}, 10);
  return b.Finish("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
  Builder b;
  b.Face({0, 0, 0}, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 1);
  return b.Finish("Quad");
}

}  // namespace

const char* Primitives::Name(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return "Sphere";
    case PrimitiveType::Capsule: return "Capsule";
    case PrimitiveType::Cylinder: return "Cylinder";
    case PrimitiveType::Cube: return "Cube";
    case PrimitiveType::Plane: return "Plane";
    case PrimitiveType::Quad: return "Quad";
  }
  return "Primitive";
}

std::shared_ptr<Mesh> Primitives::Build(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Sphere: return MakeSphere();
    case PrimitiveType::Capsule: return MakeCapsule();
    case PrimitiveType::Cylinder: return MakeCylinder();
    case PrimitiveType::Cube: return MakeCube();
    case PrimitiveType::Plane: return MakePlane();
    case PrimitiveType::Quad: return MakeQuad();
  }
  // Reached just for a value outside the enum.
  return MakeCube();
}

std::shared_ptr<Mesh> Primitives::SharedMesh(PrimitiveType type) {
  // Indexed by the enum's value, so a new PrimitiveType needs a larger array.
  static std::shared_ptr<Mesh> meshes[6];
  auto& m = meshes[static_cast<int>(type)];
  if (!m) m = Build(type);
  return m;
}

std::shared_ptr<Material> Primitives::DefaultMaterial() {
  static ProcessStatic<std::shared_ptr<Material>> material;
  if (!material.get()) {
    material = Material::Create("Standard");
    material.get()->name = "Default-Material";
  }
  return material.get();
}

GameObject* Primitives::CreateObject(PrimitiveType type, std::string name) {
  GameObject* go = GameObject::Create(name.empty() ? Name(type) : std::move(name));
  go->AddComponent<MeshFilter>(SharedMesh(type));
  go->AddComponent<MeshRenderer>(DefaultMaterial());
  return go;
}

GameObject* Primitives::CreatePrimitive(PrimitiveType type, std::string name) {
  GameObject* go = CreateObject(type, std::move(name));
  switch (type) {
    case PrimitiveType::Cube:
      go->AddComponent<BoxCollider>();
      break;
    case PrimitiveType::Sphere:
      go->AddComponent<SphereCollider>();
      break;
    case PrimitiveType::Capsule:
    case PrimitiveType::Cylinder:
      go->AddComponent<CapsuleCollider>();
      break;
    case PrimitiveType::Plane:
    case PrimitiveType::Quad: {
      // Collision shapes are built once from the shared mesh's first submesh, then shared as const
      // by all colliders of that kind.
      static std::shared_ptr<const TriangleMesh> shapes[2];
      auto& shape = shapes[type == PrimitiveType::Plane ? 0 : 1];
      if (!shape) {
        auto mesh = SharedMesh(type);
        auto t = std::make_shared<TriangleMesh>();
        t->vertices = mesh->vertices();
        t->indices = mesh->GetTriangles(0);
        shape = t;
      }
      go->AddComponent<MeshCollider>()->sharedMesh = shape;
      break;
    }
  }
  return go;
}

}  // namespace engine
