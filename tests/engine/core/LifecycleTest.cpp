#include "CoreFixture.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace coretest;

namespace {

struct Keeper : Behaviour {
  static inline Ref<Keeper> instance;
  void Awake() override {
    if (instance && instance.get() != this) {
      Destroy(gameObject());
      return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
  }
};

class Pointer : public Behaviour {
 public:
  Ref<GameObject> other;
  std::string seenInAwake;
  void Awake() override { seenInAwake = other ? other->name : "(none)"; }
};

}  // namespace

// Every Awake and OnEnable of a scene runs before any Start; Start follows the declared
// execution order, then creation order; Update comes after every Start.
TEST_F(CoreTest, SceneBuildCallsAwakeThenStartInOrder) {
  SceneRegistry::Register("Order", [] {
    auto* a = GameObject::Create("A")->AddComponent<Recorder>();
    a->order = 10;
    GameObject::Create("B")->AddComponent<Recorder>();
    auto* c = GameObject::Create("C")->AddComponent<Recorder>();
    c->order = -5;
  });
  h.Load("Order");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake A", "OnEnable A", "Awake B", "OnEnable B", "Awake C",
                                               "OnEnable C"}));
  Calls().clear();
  h.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Start C", "Start B", "Start A", "Update C", "Update B", "Update A"}));
}

// References a builder sets are there in Awake, even to objects made later.
TEST_F(CoreTest, BuilderReferencesAreSetBeforeAwake) {
  static Pointer* p = nullptr;
  SceneRegistry::Register("Refs", [] {
    p = GameObject::Create("First")->AddComponent<Pointer>();
    p->other = GameObject::Create("Second");
  });
  h.Load("Refs");
  EXPECT_EQ(p->seenInAwake, "Second");
}

// A behaviour added during play wakes inside AddComponent and starts before its first update.
TEST_F(CoreTest, ComponentAddedDuringPlayWakesAtOnceAndStartsBeforeItsFirstUpdate) {
  struct Spawner : Behaviour {
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      Record("before add");
      GameObject::Create("New")->AddComponent<Recorder>();
      Record("after add");
    }
  };
  SceneRegistry::Register("Spawn", [] { GameObject::Create("S")->AddComponent<Spawner>(); });
  h.Load("Spawn");
  h.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"before add", "Awake New", "OnEnable New", "after add"}));
  Calls().clear();
  h.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Start New", "Update New"}));
}

// A behaviour on an inactive object wakes when the object is first activated, and starts then.
TEST_F(CoreTest, InactiveObjectWakesOnFirstActivation) {
  SceneRegistry::Register("Inactive", [] {
    auto* go = GameObject::Create("Sleeper");
    go->AddComponent<Recorder>();
    go->SetActive(false);
  });
  h.Load("Inactive");
  h.Step(2);
  EXPECT_TRUE(Calls().empty());
  h.Find("Sleeper")->SetActive(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Sleeper", "OnEnable Sleeper"}));
  h.Step();
  EXPECT_EQ(Calls().back(), "Update Sleeper");
  EXPECT_EQ(IndexOf("Start Sleeper"), 2);
}

// OnEnable and OnDisable follow activation of a parent and the enabled flag.
TEST_F(CoreTest, ActivationChangesCallOnEnableAndOnDisable) {
  SceneRegistry::Register("Tree", [] {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", parent->transform());
    child->AddComponent<Recorder>()->updates = false;
  });
  h.Load("Tree");
  h.Step();
  Calls().clear();
  GameObject* parent = h.Find("Parent");
  parent->SetActive(false);
  parent->SetActive(true);
  auto* rec = h.Find("Parent/Child")->GetComponent<Recorder>();
  rec->SetEnabled(false);
  rec->SetEnabled(false);
  rec->SetEnabled(true);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable Child", "OnEnable Child", "OnDisable Child",
                                               "OnEnable Child"}));
}

// Destroy takes effect at the end of the frame: the Ref reads live until then and empty after,
// and the behaviour gets no update from the call on.
TEST_F(CoreTest, DestroyIsDeferredToTheEndOfTheFrame) {
  struct Killer : Behaviour {
    Ref<GameObject> victim;
    bool liveAfterCall = false;
    void Update() override {
      if (!victim) return;
      Destroy(victim.get());
      liveAfterCall = static_cast<bool>(victim);
    }
  };
  static Killer* k = nullptr;
  SceneRegistry::Register("Kill", [] {
    k = GameObject::Create("Killer")->AddComponent<Killer>();
    auto* v = GameObject::Create("Victim");
    v->AddComponent<Recorder>();
    k->victim = v;
  });
  h.Load("Kill");
  Ref<GameObject> victim = h.Find("Victim");
  Calls().clear();
  h.Step();
  EXPECT_TRUE(k->liveAfterCall);
  EXPECT_FALSE(victim);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Start Victim", "OnDisable Victim", "OnDestroy Victim"}));
  EXPECT_EQ(h.Find("Victim"), nullptr);
}

// DestroyImmediate runs OnDisable and OnDestroy in the call; the object is out of every find at once.
TEST_F(CoreTest, DestroyImmediateRemovesAtOnce) {
  SceneRegistry::Register("Now", [] { GameObject::Create("Gone")->AddComponent<Recorder>()->updates = false; });
  h.Load("Now");
  h.Step();
  Ref<GameObject> gone = h.Find("Gone");
  Calls().clear();
  Object::DestroyImmediate(gone.get());
  EXPECT_FALSE(gone);
  EXPECT_EQ(GameObject::Find("Gone"), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable Gone", "OnDestroy Gone"}));
  h.Step();
}

// An object may destroy itself at once from its own Awake.
TEST_F(CoreTest, DestroyImmediateFromOwnAwake) {
  struct SelfRemover : Behaviour {
    void Awake() override { DestroyImmediate(gameObject()); }
  };
  SceneRegistry::Register("Self", [] { GameObject::Create("Me")->AddComponent<SelfRemover>(); });
  h.Load("Self");
  h.Step(2);
  EXPECT_EQ(h.Find("Me"), nullptr);
}

// Destroy with a delay waits that long on game time.
TEST_F(CoreTest, DestroyWithDelayRunsOnGameTime) {
  SceneRegistry::Register("Later", [] { GameObject::Create("Later"); });
  h.Load("Later");
  Ref<GameObject> later = h.Find("Later");
  Time::SetTimeScale(0.5f);
  Object::Destroy(later.get(), 1.0f);
  h.Advance(1.9);
  EXPECT_TRUE(later);
  h.Advance(0.2);
  EXPECT_FALSE(later);
}

// Destroying a component alone leaves its object and calls its OnDestroy.
TEST_F(CoreTest, DestroyingAComponentKeepsItsObject) {
  SceneRegistry::Register("Comp", [] { GameObject::Create("Holder")->AddComponent<Recorder>()->updates = false; });
  h.Load("Comp");
  GameObject* holder = h.Find("Holder");
  Object::Destroy(holder->GetComponent<Recorder>());
  h.Step();
  EXPECT_EQ(holder->GetComponent<Recorder>(), nullptr);
  EXPECT_NE(h.Find("Holder"), nullptr);
  EXPECT_EQ(CountOf("OnDestroy Holder"), 1);
}

// A kept object survives a scene load; a second copy brought by the next scene removes itself.
TEST_F(CoreTest, KeptObjectSurvivesLoadAndDuplicateRemovesItself) {
  SceneRegistry::Register("WithKeeper", [] {
    GameObject::Create("Keeper")->AddComponent<Keeper>();
    GameObject::Create("Local");
  });
  h.Load("WithKeeper");
  Ref<Keeper> first = Keeper::instance;
  ASSERT_TRUE(first);
  h.Load("WithKeeper");
  h.Step();
  EXPECT_EQ(Keeper::instance, first);
  EXPECT_EQ(Object::FindObjectsOfType<Keeper>().size(), 1u);
  EXPECT_EQ(first->gameObject()->scene()->kind(), Scene::Kind::Kept);
  EXPECT_NE(GameObject::Find("Local"), nullptr);
  Keeper::instance = nullptr;
}

// A scene load takes the old scene down (OnDisable, then OnDestroy) before the new builder runs.
TEST_F(CoreTest, LoadTakesOldSceneDownBeforeBuildingTheNewOne) {
  SceneRegistry::Register("One", [] { GameObject::Create("Old")->AddComponent<Recorder>()->updates = false; });
  SceneRegistry::Register("Two", [] {
    Record("build Two");
    GameObject::Create("New")->AddComponent<Recorder>()->updates = false;
  });
  h.Load("One");
  h.Step();
  Ref<GameObject> old = h.Find("Old");
  Calls().clear();
  LogCapture log;
  h.Load("Two");
  EXPECT_FALSE(old);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnDisable Old", "OnDestroy Old", "build Two", "Awake New",
                                               "OnEnable New"}));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "[scene] Two"));
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Two");
}

// The first load request of a frame wins; unknown and empty names are refused with an error;
// loading the active scene reloads it.
TEST_F(CoreTest, LoadRequestsFirstWinsUnknownRefusedSameReloads) {
  SceneRegistry::Register("A", [] { GameObject::Create("InA")->AddComponent<Recorder>()->updates = false; });
  SceneRegistry::Register("B", [] { GameObject::Create("InB"); });
  LogCapture log;
  SceneManager::LoadScene("");
  SceneManager::LoadScene("Nowhere");
  SceneManager::LoadScene("A");
  SceneManager::LoadScene("B");
  h.Step();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "A");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'Nowhere'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "''"));
  Calls().clear();
  h.Load("A");
  EXPECT_EQ(CountOf("OnDestroy InA"), 1);
  EXPECT_EQ(CountOf("Awake InA"), 1);
}

// The background load holds at exactly 0.9 until activation is allowed, then replaces the scene
// at that frame's end.
TEST_F(CoreTest, AsyncLoadHoldsAtNinetyPercent) {
  SceneRegistry::Register("Target", [] { GameObject::Create("Arrived"); });
  h.Load("Empty");
  auto op = SceneManager::LoadSceneAsync("Target");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  float last = 0;
  for (int i = 0; i < 20; ++i) {
    h.Step();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Empty");
  EXPECT_EQ(SceneManager::LoadSceneAsync("Target"), op);  // the same scene again is ignored
  op->allowSceneActivation = true;
  h.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Target");
}

// A request for another scene replaces a pending background load, which never completes.
TEST_F(CoreTest, AsyncLoadReplacedByAnotherNeverCompletes) {
  SceneRegistry::Register("X", [] {});
  SceneRegistry::Register("Y", [] {});
  h.Load("Empty");
  auto first = SceneManager::LoadSceneAsync("X");
  first->allowSceneActivation = false;
  h.Step();
  auto second = SceneManager::LoadSceneAsync("Y");
  h.Step(10);
  EXPECT_TRUE(second->isDone());
  EXPECT_FALSE(first->isDone());
  EXPECT_EQ(SceneManager::ActiveSceneName(), "Y");
}

// Cloning copies every component; Refs inside the tree point at the copies, others stay.
TEST_F(CoreTest, InstantiateRemapsReferencesInsideTheTree) {
  struct Link : Behaviour {
    Ref<GameObject> inside;
    Ref<GameObject> outside;
    int value = 0;
  };
  SceneRegistry::Register("Clone", [] {
    auto* outsider = GameObject::Create("Outsider");
    auto* root = GameObject::Create("Template");
    auto* child = GameObject::Create("Child", root->transform());
    auto* link = root->AddComponent<Link>();
    link->inside = child;
    link->outside = outsider;
    link->value = 7;
    child->AddComponent<Recorder>()->updates = false;
  });
  h.Load("Clone");
  GameObject* original = h.Find("Template");
  Calls().clear();
  GameObject* copy = Object::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  auto* link = copy->GetComponent<Link>();
  ASSERT_NE(link, nullptr);
  EXPECT_NE(link, original->GetComponent<Link>());
  EXPECT_EQ(link->value, 7);
  EXPECT_EQ(link->inside.get(), copy->transform()->Find("Child")->gameObject());
  EXPECT_EQ(link->outside.get(), h.Find("Outsider"));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Child", "OnEnable Child"}));
}

// A prefab's template builds once; its instances get lifecycle calls, the template none.
TEST_F(CoreTest, PrefabsInstantiateFromATemplate) {
  PrefabRegistry::Register("Prefabs/Thing", [] {
    auto* go = GameObject::Create("Thing");
    go->AddComponent<Recorder>()->updates = false;
    return go;
  });
  h.Load("Empty");
  GameObject* a = PrefabRegistry::Instantiate("Prefabs/Thing");
  GameObject* b = PrefabRegistry::Instantiate("Prefabs/Thing");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(CountOf("Awake Thing"), 2);
  EXPECT_EQ(Object::FindObjectsOfType<Recorder>().size(), 2u);
  EXPECT_EQ(a->scene(), &SceneManager::GetActiveScene());
  LogCapture log;
  EXPECT_EQ(PrefabRegistry::Instantiate("Prefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Prefabs/Missing"));
  PrefabRegistry::Clear();
}

// Finds see active objects only, in creation order; a path and GetComponent reach inactive ones.
TEST_F(CoreTest, FindingRules) {
  SceneRegistry::Register("Find", [] {
    auto* root = GameObject::Create("Root");
    auto* a = GameObject::Create("Tile", root->transform());
    a->tag = "Tile";
    auto* b = GameObject::Create("Tile2", root->transform());
    b->tag = "Tile";
    auto* hidden = GameObject::Create("Hidden", root->transform());
    hidden->tag = "Tile";
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
  });
  h.Load("Find");
  auto tiles = GameObject::FindGameObjectsWithTag("Tile");
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[0]->name, "Tile");
  EXPECT_EQ(tiles[1]->name, "Tile2");
  EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
  EXPECT_EQ(GameObject::Find("Root/Tile2"), h.Find("Root/Tile2"));
  Transform* hidden = h.Find("Root")->transform()->Find("Hidden");
  ASSERT_NE(hidden, nullptr);
  EXPECT_NE(hidden->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(Object::FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(h.Find("Root")->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(h.Find("Root")->GetComponentInChildren<Recorder>(true), nullptr);
}

// A component that removes itself at once from its Awake leaves the next component on the same
// object to wake as usual.
TEST_F(CoreTest, ComponentRemovingItselfInAwakeDoesNotSkipItsNeighbour) {
  struct Quitter : Behaviour {
    void Awake() override { DestroyImmediate(this); }
  };
  SceneRegistry::Register("Neighbours", [] {
    auto* go = GameObject::Create("Pair");
    go->AddComponent<Quitter>();
    go->AddComponent<Recorder>()->updates = false;
  });
  h.Load("Neighbours");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"Awake Pair", "OnEnable Pair"}));
  EXPECT_EQ(h.Find("Pair")->GetComponents<Behaviour>().size(), 1u);
}
