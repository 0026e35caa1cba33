// The animation-name API on a fixture animator that knows every trigger name: each operation
// fires its trigger (or one of its list) and sets the idle flag; the tag tests keep the idle
// requests and the small gestures from firing where they must not; the return to idle follows a
// clip that has played through.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Pet/GLAniController.h"
#include "Pet/GLAniLillteGameControl.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "game/GameFixture.h"

namespace {

using engine::GameObject;

const std::vector<std::string> kTriggers = {"EnterDefaultIdle",
                                            "EnterHappyIdle",
                                            "SleepIdleA",
                                            "SleepIdleB",
                                            "SleepIdleC",
                                            "Sleep",
                                            "ToSleep",
                                            "ToWakeUp",
                                            "EatIdleA",
                                            "EatIdleB",
                                            "EatIdleC",
                                            "Eat",
                                            "ToEat",
                                            "ToEndEat",
                                            "PeeIdleA",
                                            "PeeIdleB",
                                            "PeeIdleC",
                                            "Pee",
                                            "ToPee",
                                            "ToEndPee",
                                            "PetListen",
                                            "PetSpeak",
                                            "Run",
                                            "Walk",
                                            "Tongue1",
                                            "Tongue2",
                                            "GetDown",
                                            "Wink",
                                            "TopBall",
                                            "Happy"};

class GLAniControllerTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto clip = std::make_shared<engine::AnimationClip>("Half");
    clip->SetLength(0.5f);
    auto c = std::make_shared<engine::AnimatorController>("Fixture");
    for (const std::string& t : kTriggers) c->AddParameter(t, engine::AnimatorControllerParameterType::Trigger);
    c->AddState("Idle", clip).tag = "DefaultIdle";
    c->AddState("Other", clip);
    c->AddState("Cheer", clip).tag = "HappyIdle";
    c->AddState("A_idle", clip).tag = "HappyIdle";
    GameObject* go = GameObject::Create("Character");
    animator = go->AddComponent<engine::Animator>(c);
    ctl = go->AddComponent<GLAniController>();
    ctl->gameobj_animtor = animator;
    h().Step();
  }
  void In(const char* state) {
    animator->Play(state);
    h().Step();
  }
  // The triggers set now, cleared for the next look.
  std::set<std::string> Fired() {
    std::set<std::string> fired;
    for (const std::string& t : kTriggers)
      if (animator->GetBool(t)) fired.insert(t);
    for (const std::string& t : kTriggers) animator->ResetTrigger(t);
    return fired;
  }

  engine::Animator* animator = nullptr;
  GLAniController* ctl = nullptr;
};

// Every named operation fires its own trigger (one of its list) and sets the idle flag.
TEST_F(GLAniControllerTest, EveryOperationFiresItsTrigger) {
  using Op = std::function<void(GLAniController&)>;
  const struct {
    const char* name;
    Op op;
    std::set<std::string> oneOf;
    bool idle;
  } cases[] = {
      {"IdleAnimation", [](GLAniController& c) { c.MStartIdleAnimation(); }, {"EnterDefaultIdle"}, true},
      {"IdleA", [](GLAniController& c) { c.MStartIdleA(); }, {"EnterDefaultIdle"}, true},
      {"IdleWantHappy", [](GLAniController& c) { c.MStartIdleWantHappy(); }, {"EnterHappyIdle"}, true},
      {"IdleWantEat", [](GLAniController& c) { c.MStartIdleWantEat(); }, {"EatIdleA", "EatIdleB", "EatIdleC"}, true},
      {"IdleWantSleep",
       [](GLAniController& c) { c.MStartIdleWantSleep(); },
       {"SleepIdleA", "SleepIdleB", "SleepIdleC"},
       true},
      {"IdleWantPee", [](GLAniController& c) { c.MStartIdleWantPee(); }, {"PeeIdleA", "PeeIdleB", "PeeIdleC"}, true},
      {"IdleSleep", [](GLAniController& c) { c.MStartIdleSleep(); }, {"Sleep"}, false},
      {"ToSleep", [](GLAniController& c) { c.MStartToSleep(); }, {"ToSleep"}, false},
      {"ToWakeUp", [](GLAniController& c) { c.MStartToWakeUp(); }, {"ToWakeUp"}, false},
      {"Eat", [](GLAniController& c) { c.MStartEat(); }, {"Eat"}, false},
      {"ToEat", [](GLAniController& c) { c.MStartToEat(); }, {"ToEat"}, false},
      {"ToEndEat", [](GLAniController& c) { c.MStartToEndEat(); }, {"ToEndEat"}, false},
      {"Pee", [](GLAniController& c) { c.MStartPee(); }, {"Pee"}, false},
      {"ToPee", [](GLAniController& c) { c.MStartToPee(); }, {"ToPee"}, false},
      {"ToEndPee", [](GLAniController& c) { c.MStartToEndPee(); }, {"ToEndPee"}, false},
      {"MicListen", [](GLAniController& c) { c.MStartMicListenAnimation(); }, {"PetListen"}, true},
      {"MicSpeak", [](GLAniController& c) { c.MStartMicSpeakAnimation(); }, {"PetSpeak"}, true},
      {"Move", [](GLAniController& c) { c.MStartMove(); }, {"Run"}, false},
      {"Walk", [](GLAniController& c) { c.MStartWalk(); }, {"Walk"}, false},
      {"Tongue1", [](GLAniController& c) { c.MStartTongue1(); }, {"Tongue1"}, false},
      {"Tongue2", [](GLAniController& c) { c.MStartTongue2(); }, {"Tongue2"}, false},
      {"GetDown", [](GLAniController& c) { c.MSartGetDown(); }, {"GetDown"}, false},
      {"Wink", [](GLAniController& c) { c.MStartWink(); }, {"Wink"}, false},
      {"TopBall", [](GLAniController& c) { c.MStartTopBall(); }, {"TopBall"}, false},
      {"Happy", [](GLAniController& c) { c.MStartHappy(); }, {"Happy"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    In("Other");
    ctl->m_currentAniClip.clear();
    ctl->_IsPlayAnimationIdle = !c.idle;
    c.op(*ctl);
    const std::set<std::string> fired = Fired();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_TRUE(c.oneOf.count(*fired.begin())) << *fired.begin();
    EXPECT_EQ(ctl->IsCanMic(), c.idle);
  }
  // The microphone's end fires nothing and ends the idle.
  ctl->_IsPlayAnimationIdle = true;
  ctl->MStartMicNoneAnimation();
  EXPECT_TRUE(Fired().empty());
  EXPECT_FALSE(ctl->IsCanMic());
}

// The same trigger is fired once in a row; another one in between lets it fire again.
TEST_F(GLAniControllerTest, TheSameTriggerFiresOnceInARow) {
  ctl->MStartEat();
  EXPECT_EQ(Fired(), std::set<std::string>{"Eat"});
  ctl->MStartEat();
  EXPECT_TRUE(Fired().empty());
  ctl->MStartWalk();
  ctl->MStartEat();
  EXPECT_EQ(Fired(), (std::set<std::string>{"Walk", "Eat"}));
}

// The idle requests fire nothing while the animator is in, or moving into, their tagged state,
// but still set the idle flag; the default idle waits while the last trigger was "TopBall".
TEST_F(GLAniControllerTest, IdleRequestsRespectTheTags) {
  Fired();
  In("Idle");
  ctl->_IsPlayAnimationIdle = false;
  ctl->MStartIdleAnimation();
  EXPECT_TRUE(Fired().empty());
  EXPECT_TRUE(ctl->IsCanMic());

  In("Other");
  animator->CrossFadeInFixedTime("Idle", 0.4f);
  h().Step();
  ASSERT_TRUE(animator->GetNextAnimatorStateInfo(0).IsTag("DefaultIdle"));
  ctl->MStartIdleAnimation();
  EXPECT_TRUE(Fired().empty());

  In("Cheer");
  ctl->MStartIdleWantHappy();
  EXPECT_TRUE(Fired().empty());
  In("Other");
  ctl->MStartIdleWantHappy();
  EXPECT_EQ(Fired(), std::set<std::string>{"EnterHappyIdle"});

  ctl->MStartTopBall();
  Fired();
  ctl->_IsPlayAnimationIdle = false;
  ctl->MStartIdleA();
  EXPECT_TRUE(Fired().empty());
  EXPECT_FALSE(ctl->IsCanMic());
}

// The small gestures are refused in a happy idle other than "A_idle", leaving the flag alone.
TEST_F(GLAniControllerTest, GesturesOnlyInTheStateA_idle) {
  using Op = std::function<void(GLAniController&)>;
  const struct {
    Op op;
    const char* trigger;
  } gestures[] = {{[](GLAniController& c) { c.MStartTongue1(); }, "Tongue1"},
                  {[](GLAniController& c) { c.MSartGetDown(); }, "GetDown"},
                  {[](GLAniController& c) { c.MStartWink(); }, "Wink"}};
  for (const auto& g : gestures) {
    SCOPED_TRACE(g.trigger);
    ctl->m_currentAniClip.clear();
    In("Cheer");
    ctl->_IsPlayAnimationIdle = true;
    g.op(*ctl);
    EXPECT_TRUE(Fired().empty());
    EXPECT_TRUE(ctl->IsCanMic());
    In("A_idle");
    g.op(*ctl);
    EXPECT_EQ(Fired(), std::set<std::string>{g.trigger});
    EXPECT_FALSE(ctl->IsCanMic());
  }
}

// The resume gives back the speed the animator had when the last trigger went through, which is
// 0 when that trigger was fired while stopped.
TEST_F(GLAniControllerTest, ResumeRestoresTheSpeedOfTheLastTrigger) {
  animator->SetSpeed(0.5f);
  ctl->MStartEat();
  ctl->MStopAll();
  EXPECT_EQ(animator->speed(), 0);
  ctl->MResumeAnimation();
  EXPECT_EQ(animator->speed(), 0.5f);
  ctl->MStopAll();
  ctl->MStartWalk();
  animator->SetSpeed(1);
  ctl->MResumeAnimation();
  EXPECT_EQ(animator->speed(), 0);
}

// The companion sends the character back to its default idle once a started clip has played
// through, and not before.
TEST_F(GLAniControllerTest, TheCompanionReturnsToIdleAfterAClip) {
  GameObject::Create("Companion")->AddComponent<GLAniLillteGameControl>();
  In("Other");
  h().Advance(1);
  EXPECT_FALSE(ctl->IsAnimationPlaying()) << "no clip started yet";
  EXPECT_TRUE(Fired().empty());
  animator->Play("Other", 0, 0);
  h().Step();
  ctl->MStartEat();
  Fired();
  h().Step(3);
  EXPECT_TRUE(Fired().empty());
  h().Advance(0.6);
  EXPECT_TRUE(ctl->IsAnimationPlaying());
  EXPECT_TRUE(Fired().count("EnterDefaultIdle"));
}

}  // namespace
