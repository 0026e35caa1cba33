#include "AnimFixture.h"
#include "engine/anim/AnimatorMoveHandler.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace animtest;

namespace {

using Type = AnimatorControllerParameterType;

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "Enter A", "Update A", "Exit A" to the journal.
class Recorder : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int) override { Journal().push_back("Enter " + info.name); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& info, int) override { Journal().push_back("Update " + info.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int) override { Journal().push_back("Exit " + info.name); }
};

// Counts its entries and writes the count to an int parameter, as a variant picker does.
class EntryCounter : public StateMachineBehaviour {
 public:
  int entries = 0;
  void OnStateEnter(Animator& animator, const AnimatorStateInfo&, int) override {
    ++entries;
    animator.SetInteger("Variant", entries);
  }
};

// A controller whose clips hold Body at a fixed x, so the pose tells the state: Idle 0 (loops,
// 1 s), Walk 1 (loops, 0.5 s), Sit 2 (1 s), React 3 (0.5 s).
std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, float seconds, WrapMode mode) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->SetCurve("Body", AnimationClip::Property::Position, 0, AnimationCurve::Constant(0, seconds, x));
  clip->wrapMode = mode;
  return clip;
}

std::shared_ptr<AnimatorController> PetController() {
  auto c = std::make_shared<AnimatorController>("Pet");
  c->AddParameter("Move", Type::Bool);
  c->AddParameter("Interact", Type::Trigger);
  c->AddParameter("Variant", Type::Int);
  auto& idle = c->AddState("Idle", Hold("Idle", 0, 1, WrapMode::Loop));
  idle.tag = "DefaultIdle";
  c->AddState("Walk", Hold("Walk", 1, 0.5f, WrapMode::Loop));
  auto& sit = c->AddState("Sit", Hold("Sit", 2, 1, WrapMode::Once));
  sit.tag = "Sit";
  auto& react = c->AddState("React", Hold("React", 3, 0.5f, WrapMode::Once));
  idle.AddTransition("Walk").If("Move");
  c->layer(0).states[1].AddTransition("Idle").IfNot("Move");
  idle.AddTransition("React").If("Interact");
  react.AddTransition("Idle").SetExitTime(1);
  return c;
}

std::string Current(Animator* a, int layer = 0) { return a->GetCurrentAnimatorStateInfo(layer).name; }

class AnimatorTestBase : public AnimTest {
 protected:
  void SetUp() override {
    AnimTest::SetUp();
    Journal().clear();
  }
  float BodyX() { return Part("Pet/Body")->localPosition().x; }
};

using AnimatorTest = AnimatorTestBase;

}  // namespace

// A trigger takes one transition and is consumed by it: the state is left once and returns by
// its exit time without going round again.
TEST_F(AnimatorTest, TriggerFiresOneTransitionAndIsConsumed) {
  auto c = PetController();
  auto& counter = c->layer(0).FindState("React")->AddBehaviour<EntryCounter>();
  (void)counter;
  Animator* animator = BuildPet(c);
  h.Step();
  animator->SetTrigger("Interact");
  EXPECT_TRUE(animator->GetBool("Interact"));
  h.Step();
  EXPECT_EQ(Current(animator), "React");
  EXPECT_FALSE(animator->GetBool("Interact"));
  EXPECT_EQ(BodyX(), 3);
  h.Step(40);  // React lasts half a second, then back to Idle
  EXPECT_EQ(Current(animator), "Idle");
  h.Step(60);
  EXPECT_EQ(Current(animator), "Idle");
  EXPECT_EQ(animator->GetBehaviour<EntryCounter>()->entries, 1);
}

// A trigger that no transition can take yet stays set until one can (here at an exit time);
// ResetTrigger clears it; a trigger nothing tests stays set for good.
TEST_F(AnimatorTest, TriggerWaitsUntilATransitionConsumesIt) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Jump", Type::Trigger);
  c->AddParameter("Unused", Type::Trigger);
  auto& idle = c->AddState("Idle", EmptyClip("Idle", 1, WrapMode::Loop));
  c->AddState("Jump", EmptyClip("Jump", 1));
  idle.AddTransition("Jump").If("Jump").SetExitTime(0.9f);
  Animator* animator = BuildPet(c);
  h.Step(6);
  animator->SetTrigger("Jump");
  animator->SetTrigger("Unused");
  h.Step(40);  // 0.77 s into the loop
  EXPECT_EQ(Current(animator), "Idle");
  EXPECT_TRUE(animator->GetBool("Jump"));
  h.Step(10);
  EXPECT_EQ(Current(animator), "Jump");
  EXPECT_FALSE(animator->GetBool("Jump"));
  h.Step(200);
  EXPECT_TRUE(animator->GetBool("Unused"));

  animator->Play("Idle");
  animator->SetTrigger("Jump");
  h.Step(30);
  animator->ResetTrigger("Jump");
  h.Step(60);
  EXPECT_EQ(Current(animator), "Idle");
}

// The current state's tag and name answer the tests the game makes, by name and full path.
TEST_F(AnimatorTest, TagAndNameTestsOnTheSittingState) {
  Animator* animator = BuildPet(PetController());
  AnimatorStateInfo before = animator->GetCurrentAnimatorStateInfo(0);  // the default state, before a frame
  EXPECT_TRUE(before.IsName("Idle"));
  EXPECT_TRUE(before.IsTag("DefaultIdle"));
  animator->Play("Sit");
  h.Step();
  AnimatorStateInfo sit = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(sit.IsTag("Sit"));
  EXPECT_TRUE(sit.IsName("Sit"));
  EXPECT_TRUE(sit.IsName("Base Layer.Sit"));
  EXPECT_FALSE(sit.IsName("Idle"));
  EXPECT_FALSE(sit.IsTag("DefaultIdle"));
  EXPECT_FALSE(animator->GetNextAnimatorStateInfo(0).IsTag("Sit"));  // no transition under way
  EXPECT_EQ(BodyX(), 2);
}

// Normalised time keeps growing past 1: on a looping idle, on a clip that has ended, and at a
// state's own speed.
TEST_F(AnimatorTest, NormalizedTimeGrowsPastOne) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", EmptyClip("Idle", 1, WrapMode::Loop));
  c->AddState("Once", EmptyClip("Once", 1));
  c->AddState("Fast", EmptyClip("Fast", 1, WrapMode::Loop)).speed = 2;
  Animator* animator = BuildPet(c);
  h.Step(150);
  AnimatorStateInfo idle = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(idle.normalizedTime, 2.5f, 1e-3f);
  EXPECT_TRUE(idle.loop);
  EXPECT_FLOAT_EQ(idle.length, 1);

  animator->Play("Once");
  h.Step(150);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
  animator->Play("Fast");
  h.Step(60);
  AnimatorStateInfo fast = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(fast.normalizedTime, 2, 1e-3f);
  EXPECT_FLOAT_EQ(fast.length, 0.5f);
}

// A transition with an exit time waits for it, then cross-fades for its duration: the next
// state is reported meanwhile and the pose blends from the old clip to the new.
TEST_F(AnimatorTest, ExitTimeTransitionCrossFades) {
  auto c = std::make_shared<AnimatorController>();
  auto& sit = c->AddState("Sit", Hold("Sit", 10, 1, WrapMode::Once));
  c->AddState("Idle", Hold("Idle", 0, 1, WrapMode::Loop)).tag = "DefaultIdle";
  sit.AddTransition("Idle").SetExitTime(0.74f).SetDuration(0.25f);
  Animator* animator = BuildPet(c);
  h.Step(44);  // 0.733
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(BodyX(), 10);
  h.Step();  // 0.75: the fade begins
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("DefaultIdle"));
  EXPECT_EQ(Current(animator), "Sit");
  h.Step(7);  // 7 of the fade's 15 frames
  EXPECT_NEAR(BodyX(), 10 * (1 - 7.0f / 15), 1e-3f);
  EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 7.0f / 60, 1e-4f);
  h.Step(10);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(Current(animator), "Idle");
  EXPECT_EQ(BodyX(), 0);
}

// State behaviours: entry on a state's first frame (also the start of a fade into it), updates
// on its later frames, exit on its last (the end of the fade out of it).
TEST_F(AnimatorTest, StateBehavioursAreCalledInOrder) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Go", Type::Trigger);
  c->AddParameter("Back", Type::Trigger);
  auto& a = c->AddState("A", EmptyClip("A", 1, WrapMode::Loop));
  auto& b = c->AddState("B", EmptyClip("B", 1, WrapMode::Loop));
  a.AddBehaviour<Recorder>();
  b.AddBehaviour<Recorder>();
  a.AddTransition("B").If("Go").SetDuration(0.03f);  // two frames
  b.AddTransition("A").If("Back");                   // at once
  Animator* animator = BuildPet(c);
  h.Step(2);
  animator->SetTrigger("Go");
  h.Step(3);
  animator->SetTrigger("Back");
  h.Step();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Enter A", "Update A", "Enter B", "Update A", "Update A",
                                                 "Update B", "Exit A", "Update B", "Exit B", "Enter A"}));
}

// Each entry calls the entry behaviour once, and every animator has its own copy of it.
TEST_F(AnimatorTest, EntryBehaviourRunsOncePerEntryPerAnimator) {
  auto c = PetController();
  c->layer(0).FindState("Sit")->AddBehaviour<EntryCounter>();
  Animator* first = BuildPet(c);
  auto* second = GameObject::Create("Other")->AddComponent<Animator>(c);
  for (int i = 0; i < 3; ++i) {
    first->Play("Sit");
    h.Step(2);
    first->Play("Idle");
    h.Step(2);
  }
  second->Play("Sit");
  h.Step(5);
  EXPECT_EQ(first->GetBehaviour<EntryCounter>()->entries, 3);
  EXPECT_EQ(first->GetInteger("Variant"), 3);
  EXPECT_EQ(second->GetBehaviour<EntryCounter>()->entries, 1);
  EXPECT_EQ(second->GetInteger("Variant"), 1);
}

// At speed 0 the pose, the time and the state machine hold (a trigger waits); speed 1 goes on.
TEST_F(AnimatorTest, SpeedZeroFreezesThePose) {
  auto c = PetController();
  c->layer(0).states[0].motion = SlideClip("Idle", "Body", 1, 10, WrapMode::Loop);
  Animator* animator = BuildPet(c);
  h.Step(30);
  const float x = BodyX();
  const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
  animator->SetSpeed(0);
  animator->SetTrigger("Interact");
  h.Step(60);
  EXPECT_EQ(BodyX(), x);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, t);
  EXPECT_EQ(Current(animator), "Idle");
  animator->SetSpeed(1);
  h.Step();
  EXPECT_EQ(Current(animator), "React");
}

// Game time drives an animator unless it runs on unscaled time.
TEST_F(AnimatorTest, UnscaledAnimatorPlaysWhileTheClockIsStopped) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", EmptyClip("Idle", 1, WrapMode::Loop));
  Animator* scaled = BuildPet(c);
  auto* unscaled = GameObject::Create("Other")->AddComponent<Animator>(c);
  unscaled->updateMode = Animator::UpdateMode::UnscaledTime;
  Time::SetTimeScale(0);
  h.Step(30);
  Time::SetTimeScale(1);
  EXPECT_EQ(scaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-3f);
}

// A disabled animator does nothing; switched on again it starts over from its default state,
// unless it keeps its state on disable.
TEST_F(AnimatorTest, DisabledAnimatorHoldsAndRestartsWhenEnabled) {
  for (bool keep : {false, true}) {
    Animator* animator = BuildPet(PetController());
    animator->keepAnimatorStateOnDisable = keep;
    animator->Play("Sit");
    h.Step(12);
    const float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->SetEnabled(false);
    h.Step(30);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, keep ? t : 0);
    animator->SetEnabled(true);
    h.Step();
    EXPECT_EQ(Current(animator), keep ? "Sit" : "Idle") << keep;
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, keep ? t + 1.0f / 60 : 1.0f / 60, 1e-4f);
  }
}

namespace {
// Reads the layer-0 time in Update, in the motion call and in LateUpdate.
class MotionReader : public Behaviour, public AnimatorMoveHandler {
 public:
  Ref<Animator> animator;
  std::vector<std::string> seen;
  void Update() override { Note("Update"); }
  void OnAnimatorMove() override { Note("Move"); }
  void LateUpdate() override { Note("Late"); }
  void Note(const std::string& when) {
    float t = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    seen.push_back(when + " " + std::to_string(static_cast<int>(std::lround(t * 60))));
  }
};
}  // namespace

// The motion call runs after the animator has advanced, between Update and LateUpdate.
TEST_F(AnimatorTest, MotionCallRunsAfterTheAnimatorAdvances) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", EmptyClip("Idle", 1, WrapMode::Loop));
  MotionReader* reader = nullptr;
  Build([&] {
    auto* pet = GameObject::Create("Pet");
    auto* animator = pet->AddComponent<Animator>(c);
    reader = pet->AddComponent<MotionReader>();
    reader->animator = animator;
  });
  h.Step(2);
  // Times in frames of a 1 s clip: frame k reads k - 1 in Update and k afterwards.
  EXPECT_EQ(reader->seen, (std::vector<std::string>{"Update 0", "Move 1", "Late 1", "Update 1", "Move 2", "Late 2"}));
}

// Transitions from any state test int, float and trigger conditions; the first that holds wins.
TEST_F(AnimatorTest, AnyStateTransitionsTestParameters) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Interact", Type::Trigger);
  c->AddParameter("InteractType", Type::Int);
  c->AddParameter("Speed", Type::Float);
  c->AddState("Idle", EmptyClip("Idle", 1, WrapMode::Loop));
  for (const char* s : {"Turn", "Roll", "Run"}) c->AddState(s, EmptyClip(s, 1, WrapMode::Loop));
  auto& layer = c->layer(0);
  layer.AddAnyStateTransition("Turn").If("Interact").Equals("InteractType", 5);
  layer.AddAnyStateTransition("Roll").If("Interact").Equals("InteractType", 7);
  layer.AddAnyStateTransition("Run").Greater("Speed", 0.5f);
  layer.AddAnyStateTransition("Idle").Less("Speed", 0.5f).NotEqual("InteractType", 5).NotEqual("InteractType", 7);
  struct Case {
    int type;
    float speed;
    bool interact;
    const char* expected;
  };
  for (Case k : {Case{5, 0, true, "Turn"}, Case{7, 0, true, "Roll"}, Case{7, 0, false, "Idle"}, Case{0, 1, false, "Run"},
                 Case{0, 0, true, "Idle"}}) {
    Animator* animator = BuildPet(c);
    animator->SetInteger("InteractType", k.type);
    animator->SetFloat("Speed", k.speed);
    if (k.interact) animator->SetTrigger("Interact");
    h.Step(3);
    EXPECT_EQ(Current(animator), k.expected) << k.type << " " << k.speed << " " << k.interact;
  }
}

// A layer blends over the layers before it by its weight; the first layer always weighs 1.
TEST_F(AnimatorTest, LayerWeightBlendsOverTheBaseLayer) {
  auto c = std::make_shared<AnimatorController>();
  c->AddState("Idle", Hold("Idle", 0, 1, WrapMode::Loop));
  auto& upper = c->AddLayer("Upper");
  upper.defaultWeight = 0.5f;
  upper.AddState("Lean", Hold("Lean", 10, 1, WrapMode::Loop));
  Animator* animator = BuildPet(c);
  EXPECT_EQ(animator->GetLayerIndex("Upper"), 1);
  h.Step();
  EXPECT_NEAR(BodyX(), 5, 1e-4f);
  animator->SetLayerWeight(1, 1);
  animator->SetLayerWeight(0, 0);  // ignored
  h.Step();
  EXPECT_NEAR(BodyX(), 10, 1e-4f);
  EXPECT_EQ(animator->GetLayerWeight(0), 1);
  animator->SetLayerWeight(1, 0);
  h.Step();
  EXPECT_NEAR(BodyX(), 0, 1e-4f);
}

// Play switches at the next frame, at a given time if asked; CrossFade fades over a fraction of
// the current state's length, CrossFadeInFixedTime over seconds.
TEST_F(AnimatorTest, PlayAndCrossFadeFromCode) {
  Animator* animator = BuildPet(PetController());
  h.Step();
  animator->Play("Sit", 0, 0.5f);
  EXPECT_EQ(Current(animator), "Idle");
  h.Step();
  EXPECT_EQ(Current(animator), "Sit");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f + 1.0f / 60, 1e-4f);

  animator->CrossFade("Idle", 0.25f);  // a quarter of Sit's 1 s
  h.Step();
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
  h.Step(16);
  EXPECT_FALSE(animator->IsInTransition(0));
  EXPECT_EQ(Current(animator), "Idle");

  animator->CrossFadeInFixedTime("Sit", 0.5f);
  h.Step(20);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_NEAR(BodyX(), 2 * 20.0f / 30, 1e-3f);  // Idle's 0 toward Sit's 2, two thirds of the way
  h.Step(12);
  EXPECT_EQ(Current(animator), "Sit");

  animator->Play("Nowhere");
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "no state 'Nowhere'"));
}

// Unknown parameters are reported once each; bools and triggers answer each other's setters; a
// mismatched type changes nothing.
TEST_F(AnimatorTest, ParametersByNameAndType) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("Running", Type::Trigger);
  c->AddParameter("Hidden", Type::Bool);
  c->AddParameter("Count", Type::Int).defaultInt = 4;
  c->AddState("Idle", EmptyClip("Idle", 1));
  Animator* animator = BuildPet(c);
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  animator->SetFloat("Rotate", 1);
  animator->SetFloat("Rotate", 2);
  EXPECT_EQ(h.Log().Count("parameter 'Rotate' does not exist"), 1);
  EXPECT_FALSE(animator->HasParameter("Rotate"));

  animator->SetTrigger("Running");
  EXPECT_TRUE(animator->GetBool("Running"));
  animator->SetBool("Running", false);
  EXPECT_FALSE(animator->GetBool("Running"));
  animator->SetTrigger("Hidden");
  h.Step(10);
  EXPECT_TRUE(animator->GetBool("Hidden"));

  animator->SetFloat("Count", 2.5f);
  EXPECT_EQ(animator->GetInteger("Count"), 4);
  EXPECT_TRUE(h.Log().Contains(LogLevel::Warning, "'Count' is of another type"));
}

// A copy of an animated object plays on its own children, with its own behaviour copies.
TEST_F(AnimatorTest, InstantiatedAnimatorAnimatesItsOwnCopy) {
  auto c = PetController();
  c->layer(0).FindState("Sit")->AddBehaviour<EntryCounter>();
  Animator* original = BuildPet(c);
  original->Play("Sit");
  h.Step();
  GameObject* copy = Object::Instantiate(h.Find("Pet"));
  copy->name = "Copy";
  auto* animator = copy->GetComponent<Animator>();
  animator->Play("React");
  h.Step();
  EXPECT_EQ(Current(animator), "React");
  EXPECT_EQ(Part("Copy/Body")->localPosition().x, 3);
  EXPECT_EQ(Part("Pet/Body")->localPosition().x, 2);
  animator->Play("Sit");
  h.Step();
  EXPECT_EQ(animator->GetBehaviour<EntryCounter>()->entries, 2);
  EXPECT_EQ(original->GetBehaviour<EntryCounter>()->entries, 1);
}
