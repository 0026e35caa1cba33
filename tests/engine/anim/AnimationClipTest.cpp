#include "AnimFixture.h"

using namespace engine;
using namespace animtest;

namespace {

using Property = AnimationClip::Property;

std::shared_ptr<AnimatorController> OneState(std::shared_ptr<AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>("Test");
  c->AddState("Only", std::move(clip));
  return c;
}

MessageLog* LogOn(Animator* animator) { return animator->gameObject()->AddComponent<MessageLog>(); }

}  // namespace

// A clip moves, turns and scales the children it names by path, leaving components it has no
// curve for at their scene values.
TEST_F(AnimTest, ClipDrivesChildrenFoundByPath) {
  auto clip = std::make_shared<AnimationClip>("Nod");
  clip->SetCurve("Body/Head", Property::Position, 1, AnimationCurve::Linear(0, 0, 1, 2));
  clip->SetRotationKeys("Body", {{0, {0, 0, 0}}, {1, {0, 90, 0}}});
  clip->SetScaleKeys("Body/Head", {{0, Vec3::one}, {1, Vector3(3)}});
  BuildPet(OneState(clip));
  Part("Pet/Body/Head")->SetLocalPosition({5, 0, 7});
  h.Step(30);  // half a second
  Transform* head = Part("Pet/Body/Head");
  EXPECT_NEAR(head->localPosition().y, 1, 1e-3f);
  EXPECT_EQ(head->localPosition().x, 5);
  EXPECT_EQ(head->localPosition().z, 7);
  EXPECT_NEAR(head->localScale().x, 2, 1e-3f);
  EXPECT_NEAR(Part("Pet/Body")->localEulerAngles().y, 45, 0.05f);
  EXPECT_EQ(Part("Pet/Body")->localPosition(), Vec3::zero);
  EXPECT_NEAR(h.Find("Pet")->transform()->position().x, 0, 1e-6f);
}

// A looping clip starts again from its beginning; one that does not loop holds its last pose.
TEST_F(AnimTest, LoopingClipWrapsAndOtherClipsHoldTheirEnd) {
  struct Case {
    WrapMode mode;
    float x;  // after 1.25 s of a 1 s slide over 10 units
  };
  const std::vector<Case> cases = {{WrapMode::Loop, 2.5f}, {WrapMode::PingPong, 7.5f}, {WrapMode::Once, 10},
                                   {WrapMode::Default, 10}, {WrapMode::ClampForever, 10}};
  Build([&] {
    for (size_t i = 0; i < cases.size(); ++i) {
      auto* pet = GameObject::Create("Pet" + std::to_string(i));
      GameObject::Create("Body", pet->transform());
      pet->AddComponent<Animator>(OneState(SlideClip("Slide", "Body", 1, 10, cases[i].mode)));
    }
  });
  h.Step(75);
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_NEAR(Part("Pet" + std::to_string(i) + "/Body")->localPosition().x, cases[i].x, 1e-2f) << i;
}

// Active keys switch a child off and on again as playback passes them.
TEST_F(AnimTest, ActiveKeysSwitchAChild) {
  auto clip = std::make_shared<AnimationClip>("Blink");
  clip->SetActiveKeys("Body/Head", {{0, true}, {0.5f, false}, {1, true}});
  clip->wrapMode = WrapMode::Loop;
  BuildPet(OneState(clip));
  GameObject* head = h.Find("Pet/Body/Head");
  h.Step(15);
  EXPECT_TRUE(head->activeSelf());
  h.Step(30);
  EXPECT_FALSE(head->activeSelf());
  h.Step(30);
  EXPECT_TRUE(head->activeSelf());
}

// Material colours and floats reach a component through the property hook by name; a name no
// component knows is reported once when the clip is bound.
TEST_F(AnimTest, MaterialPropertiesGoThroughTheHook) {
  auto clip = std::make_shared<AnimationClip>("Fade");
  clip->SetColorKeys("Body/Head", "_Color", {{0, Color::white}, {1, Color(0, 0, 0, 0)}});
  clip->SetFloatKeys("Body/Head", "_Glow", {{0, 0}, {1, 2}});
  clip->SetFloatKeys("Body/Head", "_Nope", {{0, 0}, {1, 2}});
  Tint* tint = nullptr;
  Build([&] {
    auto* pet = GameObject::Create("Pet");
    auto* body = GameObject::Create("Body", pet->transform());
    tint = GameObject::Create("Head", body->transform())->AddComponent<Tint>();
    pet->AddComponent<Animator>(OneState(clip));
  });
  h.Step(30);
  EXPECT_NEAR(tint->color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(tint->glow, 1, 1e-3f);
  EXPECT_EQ(h.Log().Count("has the property '_Nope'"), 1);
  h.Step(60);  // past the end: the colour holds and is not written again
  int writes = tint->colorWrites;
  h.Step(5);
  EXPECT_EQ(tint->colorWrites, writes);
  EXPECT_NEAR(tint->color.g, 0, 1e-5f);
}

// A track whose path names no object is skipped; the others still play.
TEST_F(AnimTest, MissingPathIsSkipped) {
  auto clip = SlideClip("Slide", "Body", 1, 10);
  clip->SetCurve("Body/Tail", Property::Position, 0, AnimationCurve::Linear(0, 0, 1, 10));
  BuildPet(OneState(clip));
  h.Step(30);
  EXPECT_NEAR(Part("Pet/Body")->localPosition().x, 5, 1e-2f);
  EXPECT_FALSE(h.Log().Contains(LogLevel::Warning, "Tail"));
}

// An event at 0.5 s fires once when a single 1 s step passes over it, once per pass on a loop,
// and not again once a clip that does not loop has passed it.
TEST_F(AnimTest, EventFiresOncePerPassOverALongStep) {
  auto once = EmptyClip("Hop", 2);
  once->AddEvent(0.5f, "Land");
  Animator* animator = BuildPet(OneState(once));
  MessageLog* log = LogOn(animator);
  animator->Evaluate(1.0f);
  EXPECT_EQ(log->Count("Land"), 1);
  animator->Evaluate(1.0f);
  animator->Evaluate(1.0f);
  EXPECT_EQ(log->Count("Land"), 1);

  auto loop = EmptyClip("Trot", 1, WrapMode::Loop);
  loop->AddEvent(0.5f, "Step");
  animator->SetController(OneState(loop));
  animator->Evaluate(1.0f);
  EXPECT_EQ(log->Count("Step"), 1);
  animator->Evaluate(1.0f);
  EXPECT_EQ(log->Count("Step"), 2);
  animator->Evaluate(2.0f);  // two passes in one step
  EXPECT_EQ(log->Count("Step"), 4);
}

// With frames of a third of a second (the clamp of a hitch) over a clip of a quarter second,
// each pass fires its event once: some frames fire it twice, none skips a pass.
TEST_F(AnimTest, EventsKeepOnePerPassWithThirdSecondFrames) {
  auto clip = EmptyClip("Wag", 0.25f, WrapMode::Loop);
  clip->AddEvent(0.1f, "Wag");
  Animator* animator = BuildPet(OneState(clip));
  MessageLog* log = LogOn(animator);
  h.SetFrameSeconds(1.0);  // clamped to 1/3 s by the engine
  std::vector<int> perFrame;
  for (int i = 0; i < 6; ++i) {
    size_t before = log->calls.size();
    h.Step();
    perFrame.push_back(static_cast<int>(log->calls.size() - before));
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 1, 1, 2, 1}));  // passes at 0.1, 0.35, 0.6, ... up to 2 s
}

// Events at a clip's start and at its very end fire once each; arguments reach the method.
TEST_F(AnimTest, StartEndEventsFireOnceWithTheirArguments) {
  auto clip = EmptyClip("Jump", 1);
  clip->AddEvent(0, "Begin");
  clip->AddEvent(1, "OnAnimationEnd");
  clip->AddEvent(0.5f, "Sound", 3);
  clip->AddEvent(0.5f, "Say", std::string("hop"));
  Animator* animator = BuildPet(OneState(clip));
  MessageLog* log = LogOn(animator);
  h.Step(150);
  EXPECT_EQ(log->calls, (std::vector<std::string>{"Begin", "Sound:3", "Say:hop", "OnAnimationEnd"}));
}

// An event whose method nothing on the object knows is reported and play goes on.
TEST_F(AnimTest, EventWithoutReceiverIsReported) {
  auto clip = SlideClip("Slide", "Body", 1, 10);
  clip->AddEvent(0.2f, "Nobody");
  BuildPet(OneState(clip));
  h.Step(30);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "Nobody"));
  EXPECT_NEAR(Part("Pet/Body")->localPosition().x, 5, 1e-2f);
}

namespace {
// Destroys its own object when told to by an event.
class SelfDestruct : public Behaviour {
 public:
  bool ReceiveMessage(std::string_view method, const MessageArg&) override {
    if (method != "Vanish") return false;
    Object::DestroyImmediate(gameObject());
    return true;
  }
};
}  // namespace

// An event may destroy the animated object on the spot; the frame and later ones go on.
TEST_F(AnimTest, EventMayDestroyTheAnimatedObject) {
  auto clip = SlideClip("Slide", "Body", 1, 10);
  clip->AddEvent(0.1f, "Vanish");
  clip->AddEvent(0.1f, "Later");
  Animator* animator = BuildPet(OneState(clip));
  animator->gameObject()->AddComponent<SelfDestruct>();
  auto* legacy = GameObject::Create("Block");
  GameObject::Create("Body", legacy->transform());
  auto* animation = legacy->AddComponent<Animation>();
  animation->AddClip(clip);
  animation->Play("Slide");
  legacy->AddComponent<SelfDestruct>();
  h.Step(10);
  EXPECT_EQ(h.Find("Pet"), nullptr);
  EXPECT_EQ(h.Find("Block"), nullptr);
  EXPECT_FALSE(h.Log().Contains("Later"));
}
