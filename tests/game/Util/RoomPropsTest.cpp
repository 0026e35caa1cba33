// The room props that stand on their own: the sky's turn and its reset to 0, and the random
// variants of an animator state.

#include <gtest/gtest.h>

#include <memory>

#include "Util/SkyManager.h"
#include "Utilities/RandomBehaviour.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/GameFixture.h"

namespace {

using engine::GameObject;

class RoomPropsTest : public gametest::GameTest {};

// The sky adds its speed every frame and goes back to 0, not to the remainder, at 360.
TEST_F(RoomPropsTest, TheSkyTurnsAndStartsOverAt360) {
  auto sky = engine::Material::Create("Skybox/Panoramic");
  auto* turn = GameObject::Create("Sky")->AddComponent<SkyManager>();
  turn->SkyMaterial = sky;
  turn->RotateSpeed = 7;
  turn->Rotation = 350;
  h().Step();
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 357);
  h().Step();
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 0);
  h().Step();
  EXPECT_FLOAT_EQ(sky->GetFloat("_Rotation"), 7);
}

// A state with three variants never picks 0 twice in a row; with CanRepeat it does. Each entry
// writes its pick to the animator's int parameter.
TEST_F(RoomPropsTest, VariantZeroNeverComesTwiceInARow) {
  auto c = std::make_shared<engine::AnimatorController>("Variants");
  c->AddParameter("Variant", engine::AnimatorControllerParameterType::Int);
  c->AddState("Pick");
  auto* animator = GameObject::Create("Dancer")->AddComponent<engine::Animator>(c);
  for (bool canRepeat : {false, true}) {
    SCOPED_TRACE(canRepeat ? "may repeat" : "no repeat");
    RandomBehaviour random;
    random.ClipsNumber = 3;
    random.IntegerName = "Variant";
    random.CanRepeat = canRepeat;
    int last = -1, zeroTwice = 0, seen[3] = {0, 0, 0};
    for (int i = 0; i < 600; ++i) {
      random.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
      const int v = random.PreviousInteger;
      ASSERT_GE(v, 0);
      ASSERT_LT(v, 3);
      ASSERT_EQ(animator->GetInteger("Variant"), v);
      if (v == 0 && last == 0) ++zeroTwice;
      ++seen[v];
      last = v;
    }
    for (int n : seen) EXPECT_GT(n, 100);
    if (canRepeat) {
      EXPECT_GT(zeroTwice, 0);
    } else {
      EXPECT_EQ(zeroTwice, 0);
    }
  }
}

// One variant or none: always 0.
TEST_F(RoomPropsTest, ASingleVariantIsAlwaysZero) {
  auto c = std::make_shared<engine::AnimatorController>("One");
  c->AddParameter("Variant", engine::AnimatorControllerParameterType::Int);
  c->AddState("Pick");
  auto* animator = GameObject::Create("Dancer")->AddComponent<engine::Animator>(c);
  for (int clips : {0, 1}) {
    RandomBehaviour random;
    random.ClipsNumber = clips;
    random.IntegerName = "Variant";
    for (int i = 0; i < 3; ++i) {
      random.OnStateEnter(*animator, animator->GetCurrentAnimatorStateInfo(0), 0);
      EXPECT_EQ(random.PreviousInteger, 0);
    }
  }
}

}  // namespace
