#include <gtest/gtest.h>

#include "Pet/PlayerDressControl.h"
#include "Pet/PlayerDressPoint.h"
#include "Pet/spin.h"
#include "PetRoomFixture.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/SkinnedMeshRenderer.h"

using engine::Prefs;
using Kind = PetControl::SceneType;

namespace pettest {
namespace {

PlayerDressControl* Dress() { return PetControl::Instance->GetComponent<PlayerDressControl>(); }
int Worn(engine::Transform* point) {
  int n = 0;
  for (engine::Transform* c : point->children()) n += !c->gameObject()->IsDestroying();
  return n;
}

// A fresh save wears the default dog with skin "Skin/Skin_13" and eye "Eye/Eye_2", nothing on
// the head.
TEST_F(PetRoomTest, AFreshSaveWearsTheDefaultDress) {
  h.Load("PetRoom");
  PlayerDressControl* d = Dress();
  EXPECT_EQ(PetControl::Instance->gameObject()->name.rfind("Dog", 0), 0u);
  EXPECT_EQ(d->SkinName, "Skin/Skin_13");
  EXPECT_EQ(d->BodyRender->sharedMaterials()[0], engine::MaterialRegistry::Load("Skin/Skin_13"));
  ASSERT_FALSE(d->EyeMeshRender.empty());
  for (auto& eye : d->EyeMeshRender) EXPECT_EQ(eye->sharedMaterial(), engine::MaterialRegistry::Load("Eye/Eye_2"));
  EXPECT_EQ(Worn(d->HatPoint), 0);
  EXPECT_EQ(Worn(d->GlassesPoint), 0);
}

// Each enable applies what changed: a hat put on, cleared (removed), and put back shows again;
// a named breed wears its suffixed items and keeps its coat.
TEST_F(PetRoomTest, TheDressFollowsTheSavedKeysOnEveryEnable) {
  Prefs::SetString("PlayerHat", "Dress/Hat/Hat_1");
  Prefs::SetString("PlayerSkin", "Skin/Skin_3");
  h.Load("PetRoom");
  PlayerDressControl* d = Dress();
  ASSERT_EQ(Worn(d->HatPoint), 1);
  EXPECT_EQ(d->HatPoint->GetChild(0)->gameObject()->name, "Hat_1");
  EXPECT_EQ(d->BodyRender->sharedMaterials()[0], engine::MaterialRegistry::Load("Skin/Skin_3"));
  h.Step();
  EXPECT_EQ(d->transform()->FindDeep("Skull")->gameObject()->GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            engine::MaterialRegistry::Load("Skin/Skin_3"))
      << "the coat parts wear the body's skin";

  auto reenable = [&] {
    d->gameObject()->SetActive(false);
    d->gameObject()->SetActive(true);
    h.Step();
  };
  Prefs::SetString("PlayerHat", "");
  reenable();
  EXPECT_EQ(Worn(d->HatPoint), 0) << "a cleared hat is removed";
  Prefs::SetString("PlayerHat", "Dress/Hat/Hat_1");
  reenable();
  EXPECT_EQ(Worn(d->HatPoint), 1) << "and comes back";

  Prefs::SetString("PlayerHat", "Dress/Hat/Missing");
  reenable();
  EXPECT_TRUE(h.Log().Contains("[PlayerDressControl] no model at Dress/Hat/Missing"));
  EXPECT_EQ(Worn(d->HatPoint), 0);

  Prefs::SetString("PlayerSkinName", "Husky");
  Prefs::SetString("PlayerHat", "Dress/Hat/Hat_2");
  Prefs::SetString("PlayerGlasses", "Dress/Glasses/Glasses_1");
  h.Load("PetRoom");
  d = Dress();
  EXPECT_EQ(d->AddHat, "_Husky");
  ASSERT_EQ(Worn(d->HatPoint), 1);
  ASSERT_EQ(Worn(d->GlassesPoint), 1);
  EXPECT_FALSE(d->BodyRender) << "a named breed keeps its own coat";
  // The propeller cap's rotor turns.
  engine::Transform* rotor = d->HatPoint->GetChild(0)->Find("Rotor");
  ASSERT_NE(rotor, nullptr);
  const float before = rotor->localEulerAngles().y;
  h.Advance(0.1);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(before, rotor->localEulerAngles().y), 36, 2);
}

// The camera view shows the pet three times its size and refuses its own touches; pausing the
// animation freezes it.
TEST_F(PetRoomTest, TheCameraViewPetIsLargeAndTakesNoTouch) {
  Register("CameraView", {Kind::AR, true, false});
  h.Load("CameraView");
  h.Step();
  EXPECT_TRUE(h.Log().Contains("[PlayerChangeSet] the camera view has no touch handler for the pet"));
  EXPECT_EQ(Pet()->transform()->localScale(), Vector3(3, 3, 3));
  EXPECT_FALSE(Pet()->PetAgent->enabled());
  TapFor(PetPoint(), 0.1);
  EXPECT_EQ(Pet()->CurrentState, PetControl::PetState::Idle);
  Pet()->SetAnimationState(true);
  EXPECT_EQ(Ani()->speed(), 0);
  Pet()->SetAnimationState(false);
  EXPECT_EQ(Ani()->speed(), 1);
}

// The ball toy's special position locks the camera's x on its object and turns panning off,
// until it is left.
TEST_F(PetRoomTest, TheRoomCameraFollowsASpecialPosition) {
  Start();
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({-9, 0.5f, -1});
  CameraControl* cam = CameraControl::Instance.get();
  cam->EnterSpecialPos(ball->transform());
  EXPECT_FLOAT_EQ(Cam()->transform()->position().x, -9);
  ball->transform()->SetPosition({-8, 0.5f, -1});
  h.Drag({240, 700}, {100, 700}, 5);
  EXPECT_FLOAT_EQ(Cam()->transform()->position().x, -8) << "it follows the object, not the finger";
  cam->ExitSpecialPos();
  EXPECT_TRUE(cam->CanMoveCamera());
  h.Drag({240, 700}, {100, 700}, 5);
  EXPECT_NEAR(Cam()->transform()->position().x, -8 + 140 * 0.005f, 0.01f);
}

}  // namespace
}  // namespace pettest
