#include "CoreFixture.h"
#include "engine/core/Event.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace coretest;

namespace {

class Runner : public Behaviour {
 public:
  long resumedAt = -1;
  double resumedTime = -1;
  int steps = 0;

  Routine WaitSeconds(float s) {
    co_await WaitForSeconds{s};
    resumedAt = Time::frameCount();
    resumedTime = Time::time();
  }
  Routine Counter() {
    for (;;) {
      ++steps;
      co_await NextFrame{};
    }
  }
  Routine Marks() {
    Record("body");
    co_await NextFrame{};
    Record("next frame");
    co_await WaitForEndOfFrame{};
    Record("end of frame");
    co_await WaitForEndOfFrame{};
    Record("end of next frame");
  }
  void LateUpdate() override { Record("late " + std::to_string(Time::frameCount())); }
  Routine Inner() {
    Record("inner start");
    co_await WaitForSeconds{0.5f};
    Record("inner end");
  }
  Routine Outer() {
    Record("outer start");
    co_await Inner();
    Record("outer end");
  }
};

Runner* MakeRunner(engine::testing::Harness& h) {
  SceneRegistry::Register("Run", [] { GameObject::Create("Runner")->AddComponent<Runner>(); });
  h.Load("Run");
  h.Step();
  return h.Find("Runner")->GetComponent<Runner>();
}

}  // namespace

// A wait of game seconds stretches with the time scale: 1 s at a scale of 0.5 is 2 s of frames.
TEST_F(CoreTest, WaitForSecondsRunsOnGameTime) {
  Runner* r = MakeRunner(h);
  Time::SetTimeScale(0.5f);
  long start = Time::frameCount();
  r->StartRoutine("wait", r->WaitSeconds(1.0f));
  h.Advance(1.9);
  EXPECT_EQ(r->resumedAt, -1);
  h.Advance(0.2);
  EXPECT_EQ(r->resumedAt, start + 120);
}

// A zero wait never resumes in the frame it began; StartRoutine runs the body up to the first wait.
TEST_F(CoreTest, RoutineBodyRunsAtOnceAndWaitsResumeInLaterFrames) {
  Runner* r = MakeRunner(h);
  Calls().clear();
  long f = Time::frameCount();
  r->StartRoutine("marks", r->Marks());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"body"}));
  h.Step(2);
  std::string late1 = "late " + std::to_string(f + 1);
  std::string late2 = "late " + std::to_string(f + 2);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"body", "next frame", late1, "end of frame", late2,
                                               "end of next frame"}));
  long before = Time::frameCount();
  r->StartRoutine("zero", r->WaitSeconds(0));
  EXPECT_EQ(r->resumedAt, -1);
  h.Step();
  EXPECT_EQ(r->resumedAt, before + 1);
}

// StopRoutine stops every routine of that name on the behaviour, and only those.
TEST_F(CoreTest, StopRoutineByName) {
  Runner* r = MakeRunner(h);
  r->StartRoutine("count", r->Counter());
  r->StartRoutine("count", r->Counter());
  Runner* other = r;
  RoutineHandle keep = other->StartRoutine("other", other->WaitSeconds(0.1f));
  EXPECT_TRUE(r->IsRoutineRunning("count"));
  r->StopRoutine("count");
  EXPECT_FALSE(r->IsRoutineRunning("count"));
  int steps = r->steps;
  h.Step(10);
  EXPECT_EQ(r->steps, steps);
  EXPECT_TRUE(keep.Finished());
  EXPECT_NE(r->resumedAt, -1);
}

// Routines end when their object is deactivated and do not resume on reactivation; starting
// one on an inactive object is refused with a warning. Disabling the behaviour alone stops nothing.
TEST_F(CoreTest, RoutinesEndOnDeactivationAndAreRefusedWhileInactive) {
  Runner* r = MakeRunner(h);
  r->StartRoutine("count", r->Counter());
  r->SetEnabled(false);
  int s0 = r->steps;
  h.Step(3);
  EXPECT_EQ(r->steps, s0 + 3);
  r->SetEnabled(true);
  r->gameObject()->SetActive(false);
  r->gameObject()->SetActive(true);
  int s1 = r->steps;
  h.Step(3);
  EXPECT_EQ(r->steps, s1);
  r->gameObject()->SetActive(false);
  LogCapture log;
  RoutineHandle refused = r->StartRoutine("count", r->Counter());
  EXPECT_FALSE(refused.Valid());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

// Awaiting a routine runs it nested; the caller resumes once it has finished.
TEST_F(CoreTest, NestedRoutineResumesCallerWhenDone) {
  Runner* r = MakeRunner(h);
  Calls().clear();
  r->StartRoutine("outer", r->Outer());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"outer start", "inner start"}));
  h.Advance(0.6);
  std::vector<std::string> seq;
  for (auto& c : Calls())
    if (c.rfind("late", 0) != 0) seq.push_back(c);
  EXPECT_EQ(seq, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

// Routines of a destroyed behaviour never resume.
TEST_F(CoreTest, RoutinesEndWithTheirBehaviour) {
  Runner* r = MakeRunner(h);
  r->StartRoutine("count", r->Counter());
  Object::Destroy(r->gameObject());
  h.Step(3);
  EXPECT_EQ(h.Find("Runner"), nullptr);
}

// A delayed call restarted by name fires once, counted from the restart.
TEST_F(CoreTest, InvokeRestartedByName) {
  Runner* r = MakeRunner(h);
  int fired = 0;
  r->Invoke("Hide", 1.0f, [&] { ++fired; });
  h.Advance(0.5);
  r->CancelInvoke("Hide");
  r->Invoke("Hide", 1.0f, [&] { ++fired; });
  EXPECT_TRUE(r->IsInvoking("Hide"));
  h.Advance(0.9);
  EXPECT_EQ(fired, 0);
  h.Advance(0.2);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(r->IsInvoking("Hide"));
  h.Advance(2);
  EXPECT_EQ(fired, 1);
}

// Delayed calls go on while the object is inactive, repeat at their rate, and end with the behaviour.
TEST_F(CoreTest, InvokesRunWhileInactiveAndEndWithTheBehaviour) {
  Runner* r = MakeRunner(h);
  int ticks = 0;
  r->InvokeRepeating("Tick", 0.5f, 0.5f, [&] { ++ticks; });
  r->gameObject()->SetActive(false);
  h.Advance(1.55);
  EXPECT_EQ(ticks, 3);
  Object::Destroy(r);
  h.Advance(2);
  EXPECT_EQ(ticks, 3);
}

// A fixed step sees a frame time of 0.02 s; a long hitch advances game time by at most 1/3 s.
TEST_F(CoreTest, FixedStepsAndTheFrameClamp) {
  struct Fixed : Behaviour {
    int steps = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++steps;
      dt = Time::deltaTime();
    }
  };
  SceneRegistry::Register("Fixed", [] { GameObject::Create("F")->AddComponent<Fixed>(); });
  h.Load("Fixed");
  h.Step();
  auto* f = h.Find("F")->GetComponent<Fixed>();
  f->steps = 0;
  double t0 = Time::time();
  h.Advance(1.0);
  EXPECT_EQ(f->steps, 50);
  EXPECT_FLOAT_EQ(f->dt, 0.02f);
  h.SetFrameSeconds(5.0);
  h.Step();
  EXPECT_NEAR(Time::time() - t0, 1.0 + 1.0 / 3.0, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup() - Time::unscaledTime(), 5.0 - 1.0 / 3.0, 1e-6);
}

// Events raise from a snapshot: a handler may unsubscribe itself; gone subscribers are skipped.
TEST_F(CoreTest, EventHandlersMayUnsubscribeThemselves) {
  struct Listener : Behaviour {
    Event<int>* ev = nullptr;
    std::vector<int> got;
    bool once = false;
    void On(int v) {
      got.push_back(v);
      if (once) ev->Remove(this, &Listener::On);
    }
  };
  SceneRegistry::Register("Ev", [] {
    GameObject::Create("L1")->AddComponent<Listener>();
    GameObject::Create("L2")->AddComponent<Listener>();
    GameObject::Create("L3")->AddComponent<Listener>();
  });
  h.Load("Ev");
  Event<int> ev;
  auto* l1 = h.Find("L1")->GetComponent<Listener>();
  auto* l2 = h.Find("L2")->GetComponent<Listener>();
  auto* l3 = h.Find("L3")->GetComponent<Listener>();
  for (auto* l : {l1, l2, l3}) {
    l->ev = &ev;
    ev.Add(l, &Listener::On);
  }
  ev.Add(l1, &Listener::On);  // the same (object, method) once only
  l1->once = true;
  ev.Raise(1);
  Object::DestroyImmediate(l3->gameObject());
  ev.Raise(2);
  EXPECT_EQ(l1->got, (std::vector<int>{1}));
  EXPECT_EQ(l2->got, (std::vector<int>{1, 2}));
  EXPECT_EQ(ev.Count(), 1);
}

// Work posted from another thread runs at the start of the next frame, in order.
TEST_F(CoreTest, MainQueueRunsPostedWorkNextFrame) {
  h.Load("Empty");
  std::vector<int> order;
  std::thread t([&] {
    MainQueue::Post([&] { order.push_back(1); });
    MainQueue::Post([&] { order.push_back(2); });
  });
  t.join();
  EXPECT_TRUE(order.empty());
  h.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}
