// The room appliers on the real rooms: the saved furnishing shown at the first frame, one scene
// item per table row, previews that save nothing, items the scene has no piece for, and the
// bathroom's pee refill after the catch-up for the time away.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameController/PetStatusController.h"
#include "GameManager/ExitTimeStamp.h"
#include "GameManager/GameSaveManager.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture2D.h"
#include "tests/scenes/SceneShopFixture.h"

namespace sceneshoptest {
namespace {

using engine::Prefs;

class RoomFurnishingTest : public SceneShopTest {
 protected:
  // What a room shows: per group, the shown object ("010") or the index of the texture on its
  // surface ("t2").
  struct Look {
    std::vector<std::string> groups;
    std::vector<int> sizes;
  };
  static std::string Objects(const FurnishGroup::Objects& o) { return ShownItems(o); }
  static std::string Textures(const FurnishGroup::Textures& t, const FurnishGroup::Renderers& r) {
    return "t" + std::to_string(TextureOn(t, r));
  }
  static Look LookOf(const std::string& scene) {
    if (scene == "IndoorScene") {
      auto& a = *IndoorPetStatus::instance;
      return {{Objects(a.bigtag_1), Textures(a.bigtag_2, a.big2_mesh), Textures(a.bigtag_3, a.big3_mesh)},
              {int(a.bigtag_1.size()), int(a.bigtag_2.size()), int(a.bigtag_3.size())}};
    }
    if (scene == "KitchenScene") {
      auto& a = *KitchenPetStatus::instance;
      return {{Objects(a.bigtag_1), Textures(a.bigtag_2, a.big2_mesh), Textures(a.bigtag_3, a.big3_mesh)},
              {int(a.bigtag_1.size()), int(a.bigtag_2.size()), int(a.bigtag_3.size())}};
    }
    if (scene == "BathRoomScene") {
      auto& a = *BathroomPetStatus::instance;
      return {{Objects(a.bigtag_1), Textures(a.bigtag_2, a.big2_mesh), Textures(a.bigtag_3, a.big3_mesh),
               Objects(a.bigtag_4)},
              {int(a.bigtag_1.size()), int(a.bigtag_2.size()), int(a.bigtag_3.size()), int(a.bigtag_4.size())}};
    }
    auto& a = *BedroomPetStatus::instance;
    return {{Objects(a.bigtag_1), Objects(a.bigtag_2), Textures(a.bigtag_3, a.big3_mesh),
             Textures(a.bigtag_4, a.big4_mesh)},
            {int(a.bigtag_1.size()), int(a.bigtag_2.size()), int(a.bigtag_3.size()), int(a.bigtag_4.size())}};
  }
};

struct RoomCase {
  const char* scene;
  const char* key;  // the saved choices
  std::vector<int> kinds;
  std::vector<std::string> fresh;
  const char* saved;
  std::vector<std::string> furnished;
};

const RoomCase kRooms[] = {
    {"IndoorScene", "GameData_IndoorObjRes", {3, 7, 5}, {"100", "t0", "t0"}, "1,6,4", {"010", "t6", "t4"}},
    {"KitchenScene", "GameData_KitchObjRes", {3, 2, 3}, {"100", "t0", "t0"}, "2,1,2", {"001", "t1", "t2"}},
    {"BathRoomScene",
     "GameData_BathObjRes",
     {3, 2, 2, 3},
     {"100", "t0", "t0", "100"},
     "1,1,1,2",
     {"010", "t1", "t1", "001"}},
    {"BedRoomScene", "GameData_BedObjRes", {3, 1, 2, 3}, {"100", "1", "t0", "t0"}, "2,0,1,2", {"001", "1", "t1", "t2"}},
};

}  // namespace

// Each indoor room holds one scene item per row of its table, in its kind counts; with nothing
// saved it shows every group's first item, and a saved choice shows at the room's first frame.
TEST_F(RoomFurnishingTest, EachRoomShowsItsSavedFurnishingAtItsFirstFrame) {
  for (const RoomCase& room : kRooms) {
    SCOPED_TRACE(room.scene);
    for (bool saved : {false, true}) {
      TearDown();
      SetUp();
      if (saved) Prefs::SetString(room.key, room.saved);
      StartIn(room.scene, 0);
      const Look look = LookOf(room.scene);
      EXPECT_EQ(look.sizes, room.kinds);
      EXPECT_EQ(look.groups, saved ? room.furnished : room.fresh);
    }
  }
}

// A preview shows an item without saving it; a group the room does not have, or an item the
// scene has no piece for, is logged or ignored and leaves the look as it was.
TEST_F(RoomFurnishingTest, PreviewsSaveNothingAndMissingItemsChangeNothing) {
  StartIn("KitchenScene", 0);
  auto& kitchen = *KitchenPetStatus::instance;
  const std::string saved = Prefs::GetString("GameData_KitchObjRes", "unset");
  kitchen.ChangeSceneObj(0, 2);
  kitchen.ChangeSceneObj(2, 1);
  EXPECT_EQ(LookOf("KitchenScene").groups, (std::vector<std::string>{"001", "t0", "t1"}));
  EXPECT_EQ(Prefs::GetString("GameData_KitchObjRes", "unset"), saved);

  kitchen.ChangeSceneObj(3, 0);
  kitchen.ChangeSceneObj(-1, 0);
  EXPECT_EQ(LookOf("KitchenScene").groups, (std::vector<std::string>{"001", "t0", "t1"}));
  for (const auto& [group, item] : {std::pair{0, 3}, std::pair{1, 2}, std::pair{0, -1}}) {
    SCOPED_TRACE(group * 10 + item);
    h().Log().Clear();
    kitchen.ChangeSceneObj(group, item);
    EXPECT_TRUE(h().Log().Contains(engine::LogLevel::Warning, "has no item " + std::to_string(item)));
    EXPECT_EQ(LookOf("KitchenScene").groups, (std::vector<std::string>{"001", "t0", "t1"}));
  }
  kitchen.ChangeScene();
  EXPECT_EQ(LookOf("KitchenScene").groups, (std::vector<std::string>{"100", "t0", "t0"}));
}

// A texture item goes onto a renderer's first material only; its further materials keep theirs.
TEST_F(RoomFurnishingTest, ATextureGoesOntoTheFirstMaterialOnly) {
  StartIn("IndoorScene", 0);
  engine::GameObject* wall = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Cube, "TwoMaterials");
  auto* r = wall->GetComponent<engine::MeshRenderer>();
  auto second = engine::Material::Copy(*r->sharedMaterial());
  auto keep = std::make_shared<engine::Texture2D>(2, 2);
  second->SetMainTexture(keep);
  r->SetSharedMaterials({r->sharedMaterial(), second});
  auto& living = *IndoorPetStatus::instance;
  living.big2_mesh.emplace_back(r);
  living.ChangeSceneObj(1, 3);
  EXPECT_EQ(r->materials()[0]->mainTexture(), living.bigtag_2[3]);
  EXPECT_EQ(r->materials()[1]->mainTexture(), keep);
}

// The living room's, kitchen's and bedroom's item names are localisation terms with a text in
// every language; the bathroom's and garden's are plain texts.
TEST_F(RoomFurnishingTest, TheNamesOfThreeRoomsAreTerms) {
  GameSaveManager* save = GameSaveManager::Instance();
  ASSERT_NE(save, nullptr);
  save->Init();
  const std::vector<std::vector<std::string>>* termed[] = {&GameSaveManager::obj_indoor_name.get(),
                                                           &GameSaveManager::obj_kitchroom_name.get(),
                                                           &GameSaveManager::obj_bedroom_name.get()};
  for (const auto* names : termed)
    for (const auto& kind : *names)
      for (const std::string& term : kind) {
        EXPECT_TRUE(engine::Localization::Has(term)) << term;
        for (const std::string& language : engine::Localization::Languages()) {
          engine::Localization::SetLanguage(language);
          EXPECT_NE(engine::Localization::Get(term), term) << term << " in " << language;
        }
        engine::Localization::SetLanguage("English");
      }
  EXPECT_EQ(GameSaveManager::obj_bathroom_name.get()[0][0], "White Bathtub");
  EXPECT_FALSE(engine::Localization::Has("White Bathtub"));
}

// The bathroom refills the pee need during a visit that starts, after the catch-up for the time
// away, at or below the pee alert: by its rate every second, ending on the step that reaches
// 100. One point above the alert refills nothing for the whole visit.
TEST_F(RoomFurnishingTest, TheBathroomRefillsPeeFromTheAlertAfterTheCatchUp) {
  const struct {
    float saved;
    int minutesAway;
    bool armed;
  } cases[] = {{60, 0, true}, {61, 0, false}, {70, 200, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.saved << " pee, " << c.minutesAway << " minutes away");
    TearDown();
    SetUp();
    h().Clock().SetLocal(2026, 6, 14, 7, 0, 0);
    Prefs::SetString("GameData_ExitGameTime", ExitTimeStamp::Now().ToString());
    h().Clock().SetLocal(2026, 6, 14, 7 + c.minutesAway / 60, c.minutesAway % 60, 0);
    for (const char* need :
         {"PetData_pet_data_default", "PetData_pet_data_eat", "PetData_pet_data_sleep", "PetData_pet_data_happy"})
      Prefs::SetFloat(need, 90);
    Prefs::SetFloat("PetData_pet_data_pee", c.saved);
    StartIn("BathRoomScene", 0);
    const auto& bath = *BathroomPetStatus::instance;
    const float alert = PetStatusController::GetSingleton()->alert_pee;
    ASSERT_EQ(alert, 60);
    const float start =
        c.saved - static_cast<float>(c.minutesAway) * PetStatusController::GetSingleton()->reduce_pee_value;
    EXPECT_EQ(bath.is_can_add, c.armed);
    const float rate = bath.add_petstatus_values;
    ASSERT_GT(rate, 0);
    // StartIn has let 0.7 s pass since the first frame.
    auto pee = [] { return Prefs::GetFloat("PetData_pet_data_pee", -1); };
    EXPECT_NEAR(pee(), start, 1e-3);
    h().Advance(0.35);
    EXPECT_NEAR(pee(), c.armed ? start + rate : start, 1e-3);
    if (!c.armed) {
      h().Advance(30);
      EXPECT_NEAR(pee(), start, 1e-3) << "no refill during the visit";
      continue;
    }
    const int steps = static_cast<int>(std::ceil((100 - start) / rate));
    h().Advance(static_cast<double>(steps - 2) + 0.5);
    EXPECT_LT(pee(), 100);
    EXPECT_TRUE(bath.is_can_add);
    h().Advance(1);
    EXPECT_EQ(pee(), 100);
    EXPECT_FALSE(bath.is_can_add);
    EXPECT_GT(Prefs::GetFloat("GameData_current_exp", 0), 0) << "the rise earns experience";
  }
}

}  // namespace sceneshoptest
