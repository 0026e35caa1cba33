#include <gtest/gtest.h>

#include <string>

#include "GameManager/GameSaveManager.h"
#include "Utilities/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameFixture.h"

using engine::GameObject;
using engine::LogLevel;
using engine::Object;

// At global scope, so that their names read as the game's own types do.
class SingletonProbe : public Singleton<SingletonProbe> {
 public:
  int value = 0;
};

// Asks for its own instance while it wakes.
class EagerSingletonProbe : public Singleton<EagerSingletonProbe> {
 public:
  EagerSingletonProbe* seenInAwake = nullptr;
  void Awake() override { seenInAwake = Instance(); }
};

namespace {

const char* const kTooMany =
    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the scene "
    "might fix it.";

class SingletonTest : public gametest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::SceneRegistry::Register("First", [] { GameObject::Create("Thing"); });
    engine::SceneRegistry::Register("Second", [] { GameObject::Create("Other"); });
    engine::SceneRegistry::Register("WithKeeper", [] { GameObject::Create("Holder")->AddComponent<SingletonProbe>()->value = 7; });
    engine::SceneRegistry::Register("WithTwo", [] {
      GameObject::Create("A")->AddComponent<SingletonProbe>()->value = 1;
      GameObject::Create("B")->AddComponent<SingletonProbe>()->value = 2;
    });
  }
};

}  // namespace

// On first use the instance is made on "(singleton) T" and kept across scene loads.
TEST_F(SingletonTest, FirstUseMakesOneKeptInstance) {
  h().Load("First");
  SingletonProbe* k = SingletonProbe::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject()->name, "(singleton) SingletonProbe");
  EXPECT_EQ(GameObject::Find("(singleton) SingletonProbe"), k->gameObject());
  EXPECT_EQ(SingletonProbe::Instance(), k);
  k->value = 5;
  h().Load("Second");
  h().Step();
  EXPECT_EQ(SingletonProbe::Instance(), k);
  EXPECT_EQ(SingletonProbe::Instance()->value, 5);
  EXPECT_EQ(Object::FindObjectsOfType<SingletonProbe>().size(), 1u);
  EXPECT_EQ(GameSaveManager::Instance()->gameObject()->name, "(singleton) GameSaveManager");
}

// An instance already in the loaded scenes is taken (and kept) instead of making one.
TEST_F(SingletonTest, TakesTheInstanceFoundInTheScene) {
  h().Load("WithKeeper");
  SingletonProbe* k = SingletonProbe::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->value, 7);
  EXPECT_EQ(GameObject::Find("(singleton) SingletonProbe"), nullptr);
  h().Load("Second");
  h().Step();
  EXPECT_EQ(SingletonProbe::Instance(), k) << "the run keeps the instance it found";
  EXPECT_FALSE(h().Log().Contains(LogLevel::Warning, "[Singleton]"));
}

// More than one instance is an error; the first one found is kept.
TEST_F(SingletonTest, MoreThanOneIsAnError) {
  h().Load("WithTwo");
  SingletonProbe* k = SingletonProbe::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->value, 1);
  EXPECT_TRUE(h().Log().Contains(LogLevel::Error, kTooMany));
}

// Once the instance has been destroyed no other is made: nothing, with a warning, each time.
TEST_F(SingletonTest, AfterItsDestructionItReturnsNothing) {
  SingletonProbe* k = SingletonProbe::Instance();
  ASSERT_NE(k, nullptr);
  Object::Destroy(k->gameObject());
  h().Step();
  EXPECT_EQ(SingletonProbe::Instance(), nullptr);
  EXPECT_EQ(SingletonProbe::Instance(), nullptr);
  EXPECT_EQ(h().Log().Count("[Singleton] Instance 'SingletonProbe' already destroyed on application quit. Won't create "
                            "again - returning null."),
            2);
  EXPECT_TRUE(Object::FindObjectsOfType<SingletonProbe>().empty());

  // A restart is a new process: the end of the old run does not carry over.
  h().Restart();
  SingletonProbe* again = SingletonProbe::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->value, 0);
}

// A stray second copy that goes does not end the instance.
TEST_F(SingletonTest, DestroyingAnotherCopyKeepsTheInstance) {
  SingletonProbe* k = SingletonProbe::Instance();
  SingletonProbe* stray = GameObject::Create("Stray")->AddComponent<SingletonProbe>();
  Object::Destroy(stray->gameObject());
  h().Step();
  EXPECT_EQ(SingletonProbe::Instance(), k);
}

// A component that asks for its instance while it wakes gets itself.
TEST_F(SingletonTest, AwakeSeesItsOwnInstance) {
  EagerSingletonProbe* k = EagerSingletonProbe::Instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->seenInAwake, k);
  EXPECT_EQ(Object::FindObjectsOfType<EagerSingletonProbe>().size(), 1u);
}
