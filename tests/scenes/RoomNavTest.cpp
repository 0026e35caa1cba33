#include <string>
#include <vector>

#include "PetRoomFixture.h"
#include "content/ui/KitchenBarBuilder.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshData.h"
#include "engine/render/Bounds.h"

namespace pettest {
namespace {

using engine::GameObject;
using State = PetControl::PetState;

// The baked mesh of the loaded room.
std::shared_ptr<engine::NavMeshData> RoomMesh() {
  GameObject* nav = GameObject::Find("NavMesh");
  auto* surface = nav ? nav->GetComponent<engine::NavMeshSurface>() : nullptr;
  return surface ? surface->navMeshData() : nullptr;
}

// Where the mesh is nearest to p, across the floor (how far a point the pet is sent to lies off it).
float OffMesh(const engine::NavMeshData& mesh, Vector3 p) {
  Vector3 on;
  if (!mesh.SamplePosition(p, 2, on)) return 1e9f;
  return engine::Distance(Vector3(on.x, 0, on.z), Vector3(p.x, 0, p.z));
}

// What the object and its children draw, in world space, seen from above.
engine::Bounds Footprint(GameObject* go) {
  engine::Bounds box;
  bool any = false;
  for (auto* r : go->GetComponentsInChildren<engine::MeshRenderer>()) {
    if (any) {
      box.Encapsulate(r->bounds());
    } else {
      box = r->bounds();
      any = true;
    }
  }
  EXPECT_TRUE(any) << go->name << " draws nothing";
  return box;
}

bool Inside(const engine::Bounds& b, Vector3 p) {
  return p.x > b.min().x && p.x < b.max().x && p.z > b.min().z && p.z < b.max().z;
}

}  // namespace

// In every room the pet's places (its spawn and start target, each door's walk point, the ball
// game's place, the kitchen bowl and meal place) stay on the mesh, clear of the furniture, and
// the pet can walk from its spawn to every door; the furniture itself is off the mesh.
TEST_F(PetRoomTest, EveryRoomKeepsThePetsPlacesOnTheMeshAndItsFurnitureOff) {
  struct Room {
    const char* scene;
    std::vector<Vector3> places;          // besides the spawn, the start target and the doors
    std::vector<const char*> furniture;   // a few of its standing pieces
  };
  const Room rooms[] = {
      {"IndoorScene", {{-10.08f, 0, -1.5f}}, {"Sofa", "CoffeeTable", "Television", "Bookshelf"}},
      {"KitchenScene", {{content::kBowlX, 0, content::kBowlZ}, {-4.8f, 0, -2.5f}}, {"Counter", "IceBox", "Table"}},
      {"OutDoorScene", {}, {"DogHouse"}},
      {"BathRoomScene", {{-4.8f, 0, -2.0f}}, {"Bathtub", "Toilet", "Basin"}},
      {"BedRoomScene", {{-5.0f, 0, -2.2f}}, {"Bed", "Nightstand", "Wardrobe"}},
  };
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.scene);
    h.Load(room.scene);
    h.Step();
    const auto mesh = RoomMesh();
    ASSERT_TRUE(mesh);
    const Vector3 spawn = GameObject::Find("PlayerPos")->transform()->position();
    std::vector<Vector3> places = room.places;
    places.push_back(spawn);
    places.push_back(GameObject::Find("PlayerStartTarget")->transform()->position());
    std::vector<Vector3> doors;
    for (GameObject* go : engine::SceneManager::GetActiveScene().GetRootGameObjects())
      if (go->name.rfind("Door_", 0) == 0)
        if (engine::Transform* walk = go->transform()->Find("WalkPoint")) doors.push_back(walk->position());
    ASSERT_FALSE(doors.empty());
    places.insert(places.end(), doors.begin(), doors.end());
    if (std::string(room.scene) == "KitchenScene") {
      GameObject* bowl = GameObject::Find("FoodBowl");
      ASSERT_NE(bowl, nullptr);
      places.push_back(bowl->transform()->position());
    }
    for (const Vector3& p : places) EXPECT_LT(OffMesh(*mesh, p), 0.05f) << "at " << p.x << ", " << p.z;
    for (const Vector3& door : doors) {
      std::vector<Vector3> corners;
      ASSERT_TRUE(mesh->CalculatePath(spawn, door, corners));
      ASSERT_FALSE(corners.empty());
      const Vector3 end = corners.back();
      EXPECT_LT(engine::Distance(Vector3(end.x, 0, end.z), Vector3(door.x, 0, door.z)), 0.05f)
          << "no way to the door at " << door.x << ", " << door.z;
    }
    for (const char* name : room.furniture) {
      const engine::Bounds b = Footprint(GameObject::Find(name));
      EXPECT_GT(OffMesh(*mesh, {b.center.x, 0, b.center.z}), 0.3f) << name << " is walked through";
    }
  }
}

// In the living room floor taps beyond the coffee table and then beyond the sofa walk the dog
// round them, never through them.
TEST_F(PetRoomTest, FloorTapsBeyondFurnitureWalkTheDogRoundIt) {
  h.Load("IndoorScene");
  ASSERT_TRUE(h.RunUntil([&] { return Pet() && Pet()->CurrentState == State::Move; }, 2)) << "the start run";
  ASSERT_TRUE(h.RunUntil([&] { return Pet()->CurrentState == State::Idle; }, 5));
  h.Advance(1.3);
  const engine::Bounds pieces[] = {Footprint(GameObject::Find("CoffeeTable")), Footprint(GameObject::Find("Sofa"))};
  engine::Transform* dog = Pet()->transform();
  auto inAny = [&](Vector3 p) {
    for (const engine::Bounds& b : pieces)
      if (Inside(b, p)) return true;
    return false;
  };
  // The two taps: left of the sofa by the back wall, then right of it; the straight line to
  // each crosses a piece (the table, then the sofa).
  for (const Vector3 target : {Vector3(-7.5f, 0, 3.6f), Vector3(-1.0f, 0, 3.6f)}) {
    SCOPED_TRACE(target.x);
    const Vector3 from = dog->position();
    bool crosses = false;
    for (int i = 0; i <= 50; ++i) crosses = crosses || inAny(from + (target - from) * (static_cast<float>(i) / 50));
    ASSERT_TRUE(crosses) << "the tap is not beyond a piece of furniture";
    h.Tap(ScreenOf(target));
    h.Advance(0.25);
    ASSERT_EQ(Pet()->CurrentState, State::Move);
    const bool arrived = h.RunUntil([&] {
      EXPECT_FALSE(inAny(dog->position())) << "in the furniture at " << dog->position().x << ", " << dog->position().z;
      return Pet()->CurrentState == State::Idle;
    }, 15);
    ASSERT_TRUE(arrived);
    EXPECT_LT(engine::Distance(Vector3(dog->position().x, 0, dog->position().z), Vector3(target.x, 0, target.z)), 0.3f);
    h.Advance(1.3);
  }
}

}  // namespace pettest
