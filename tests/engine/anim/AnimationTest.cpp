#include "AnimFixture.h"

using namespace engine;
using namespace animtest;

namespace {

class LegacyTest : public AnimTest {
 protected:
  // A block "Block" with a child "Body" and a legacy Animation holding Woggle (0.5 s, once),
  // Spin (1 s, loop) and Rise (1 s, y from 0 to 4, once).
  Animation* BuildBlock(bool playAutomatically = false) {
    Animation* animation = nullptr;
    Build([&] {
      auto* block = GameObject::Create("Block");
      GameObject::Create("Body", block->transform());
      animation = block->AddComponent<Animation>();
      animation->playAutomatically = playAutomatically;
      animation->clip = SlideClip("Woggle", "Body", 0.5f, 5);
      animation->AddClip(SlideClip("Spin", "Body", 1, 10, WrapMode::Loop));
      auto rise = std::make_shared<AnimationClip>("Rise");
      rise->SetCurve("Body", AnimationClip::Property::Position, 1, AnimationCurve::Linear(0, 0, 1, 4));
      animation->AddClip(rise);
    });
    return animation;
  }
  Vector3 Body() { return Part("Block/Body")->localPosition(); }
};

}  // namespace

// A clip played by name runs to its end, writes its last pose, stops and rewinds; its length is
// there to wait on.
TEST_F(LegacyTest, PlayByNameRunsOnceAndStops) {
  Animation* animation = BuildBlock();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(animation->GetClip("Woggle")->length(), 0.5f);
  EXPECT_TRUE(animation->Play("Woggle"));
  EXPECT_TRUE(animation->IsPlaying("Woggle"));
  h.Step(15);
  EXPECT_NEAR(Body().x, 2.5f, 1e-3f);
  EXPECT_NEAR(animation->GetState("Woggle")->time, 0.25f, 1e-4f);
  h.Step(20);
  EXPECT_FALSE(animation->IsPlaying("Woggle"));
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(animation->GetState("Woggle")->time, 0);
  EXPECT_NEAR(Body().x, 5, 1e-4f);
}

// A looping clip plays on; its state's speed and time can be read and set by name.
TEST_F(LegacyTest, LoopingClipPlaysOnWithItsSpeedAndTime) {
  Animation* animation = BuildBlock();
  animation->Play("Spin");
  (*animation)["Spin"]->speed = 2;
  h.Step(45);  // 1.5 s of clip time
  EXPECT_TRUE(animation->IsPlaying("Spin"));
  EXPECT_NEAR(Body().x, 5, 1e-2f);
  EXPECT_NEAR((*animation)["Spin"]->normalizedTime(), 1.5f, 1e-3f);
  (*animation)["Spin"]->time = 0.25f;
  (*animation)["Spin"]->speed = 0;
  h.Step();
  EXPECT_NEAR(Body().x, 2.5f, 1e-3f);
  EXPECT_EQ((*animation)["Nothing"], nullptr);
}

// Play stops the other clips; Stop rewinds and stops; an unknown name is refused with a warning.
TEST_F(LegacyTest, PlayStopsOthersAndStopRewinds) {
  Animation* animation = BuildBlock();
  animation->Play("Spin");
  h.Step(12);
  animation->Play("Rise");
  EXPECT_FALSE(animation->IsPlaying("Spin"));
  EXPECT_EQ(animation->GetState("Spin")->time, 0);
  h.Step(30);
  EXPECT_NEAR(Body().y, 2, 1e-2f);
  animation->Stop();
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(animation->GetState("Rise")->time, 0);
  h.Step(10);
  EXPECT_NEAR(Body().y, 2, 1e-2f);  // the pose stays where it was
  EXPECT_FALSE(animation->Play("Nothing"));
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "no clip named 'Nothing'"));
}

// CrossFade blends the new clip in over its length while the others fade out and then stop.
TEST_F(LegacyTest, CrossFadeBlendsAndStopsTheOthers) {
  Animation* animation = BuildBlock();
  animation->Play("Spin");
  (*animation)["Spin"]->speed = 0;  // Spin holds x at 0
  h.Step();
  animation->CrossFade("Rise", 0.5f);
  h.Step(15);  // halfway: Rise at 0.25 s (y 1) with weight 0.5, Spin fading out
  EXPECT_TRUE(animation->IsPlaying("Spin"));
  EXPECT_NEAR(animation->GetState("Rise")->weight, 0.5f, 1e-3f);
  EXPECT_NEAR(Body().y, 0.5f, 1e-3f);  // only Rise drives y: halfway from where y stood
  EXPECT_NEAR(Body().x, 0, 1e-5f);
  h.Step(16);
  EXPECT_FALSE(animation->IsPlaying("Spin"));
  EXPECT_TRUE(animation->IsPlaying("Rise"));
  EXPECT_NEAR(animation->GetState("Rise")->weight, 1, 1e-5f);
  EXPECT_NEAR(Body().y, 4 * 31.0f / 60, 1e-3f);
}

// The default clip plays by itself when the component is enabled, unless told not to.
TEST_F(LegacyTest, DefaultClipPlaysAutomatically) {
  Animation* animation = BuildBlock(true);
  EXPECT_TRUE(animation->IsPlaying("Woggle"));
  h.Step(6);
  EXPECT_NEAR(Body().x, 1, 1e-3f);
  animation->Stop();
  EXPECT_TRUE(animation->Play());
  EXPECT_TRUE(animation->IsPlaying("Woggle"));
}

// Legacy clips call their events by name once per pass.
TEST_F(LegacyTest, EventsFireOncePerPass) {
  Animation* animation = BuildBlock();
  auto* log = animation->gameObject()->AddComponent<MessageLog>();
  animation->GetClip("Spin")->AddEvent(0.5f, "Tick");
  animation->GetClip("Woggle")->AddEvent(0.5f, "OnAnimationEnd");
  animation->Play("Woggle");
  h.Step(60);
  EXPECT_EQ(log->Count("OnAnimationEnd"), 1);
  animation->Play("Spin");
  h.SetFrameSeconds(1.0 / 3);
  h.Step(9);  // 3 s
  EXPECT_EQ(log->Count("Tick"), 3);
  animation->Evaluate(5);  // a manual step of five passes
  EXPECT_EQ(log->Count("Tick"), 8);
}

// A copy of an object with a legacy animation plays on its own children from the same times.
TEST_F(LegacyTest, InstantiatedAnimationPlaysOnItsCopy) {
  Animation* animation = BuildBlock();
  animation->Play("Spin");
  h.Step(15);
  GameObject* copy = Object::Instantiate(h.Find("Block"));
  copy->name = "Copy";
  h.Step(15);
  EXPECT_NEAR(Part("Copy/Body")->localPosition().x, 5, 1e-2f);
  EXPECT_NEAR(Body().x, 5, 1e-2f);
  copy->GetComponent<Animation>()->Stop();
  h.Step(6);
  EXPECT_NEAR(Part("Copy/Body")->localPosition().x, 5, 1e-2f);
  EXPECT_NEAR(Body().x, 6, 1e-2f);
}
