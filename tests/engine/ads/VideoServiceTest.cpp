/*
 * Drives the video advertisement service through its initialise, load and show calls and checks
 * which callbacks arrive and in what order. A test usually scripts the outcome first, makes the
 * call, then steps or advances the harness so that the answer is delivered. The recorders turn
 * each callback into a short string in a shared Calls log. Listeners are handed over as
 * unique_ptr, so the log, not the listener, is what a test reads afterwards.
 */
#include "AdsFixture.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/core/SceneManager.h"

using namespace engine;
using adstest::AdsTest;

namespace {

// Recorders keep a raw pointer to this, and a ShowRecorder writes to it even in its destructor, so
// it must outlive them.
struct Calls {
  std::vector<std::string> events;
  int listenersAlive = 0;
};

struct InitRecorder : VideoAdInitListener {
  Calls* log;
  explicit InitRecorder(Calls* l) : log(l) {}
  void OnInitializationComplete() override { log->events.push_back("init ok"); }
  void OnInitializationFailed(Error e, const std::string& m) override {
    log->events.push_back(std::string("init failed ") + ErrorName(e) + " " + m);
  }
};

// The error's message text is dropped, so expectations on failed loads name only the placement and
// the error.
struct LoadRecorder : VideoAdLoadListener {
  Calls* log;
  explicit LoadRecorder(Calls* l) : log(l) {}
  void OnVideoAdLoaded(const std::string& p) override { log->events.push_back("loaded " + p); }
  void OnVideoAdFailedToLoad(const std::string& p, Error e, const std::string&) override {
    log->events.push_back("load failed " + p + " " + ErrorName(e));
  }
};

// Counts itself in its constructor and destructor, which lets a test see the moment the listener
// is really destroyed, apart from the service's own ListenersHeld().
struct ShowRecorder : VideoAdShowListener {
  Calls* log;
  explicit ShowRecorder(Calls* l) : log(l) { ++log->listenersAlive; }
  ~ShowRecorder() override { --log->listenersAlive; }
  void OnVideoShowFailure(const std::string& p, Error e, const std::string&) override {
    log->events.push_back("failure " + p + " " + ErrorName(e));
  }
  void OnVideoShowStart(const std::string& p) override { log->events.push_back("start " + p); }
  void OnVideoShowClick(const std::string& p) override { log->events.push_back("click " + p); }
  void OnVideoShowComplete(const std::string& p, CompletionState s) override {
    log->events.push_back("complete " + p + " " + StateName(s));
  }
};

}  // namespace

class VideoTest : public AdsTest {
 protected:
  Calls calls;
  // Brings the service to the point where `placement` can be shown. Initialisation gets its steps
  // before the load is requested, since a load before it fails with INITIALIZE_FAILED. Clearing
  // the log at the end means later expectations hold only what the test itself causes, but the
  // request still counts in video.Loads().
  void InitAndLoad(const std::string& placement) {
    video.ScriptInit({AdScript::Init::Complete, 0.0});
    video.Initialize("account", false, std::make_unique<InitRecorder>(&calls));
    h.Step(2);
    video.ScriptLoad(placement, {AdScript::Load::Ad, 0.0});
    video.Load(placement, std::make_unique<LoadRecorder>(&calls));
    h.Step(2);
    calls.events.clear();
  }
};

// Initialisation: metadata and account are kept; success makes the service initialised;
// failure is reported with its error; silence reports nothing at all.
TEST_F(VideoTest, Initialisation) {
  AdMetaData privacy("privacy");
  privacy.Set("mode", "app");
  video.SetMetaData(privacy);
  ASSERT_TRUE(video.metaData("privacy"));
  EXPECT_EQ(video.metaData("privacy")->values.at("mode"), "app");

  // The answer is due after 0.1 s, so advancing 0.2 s is enough to receive it.
  video.ScriptInit({AdScript::Init::Fail, 0.1, "blocked"});
  video.Initialize("acc-1", true, std::make_unique<InitRecorder>(&calls));
  h.Advance(0.2);
  EXPECT_EQ(calls.events, std::vector<std::string>{"init failed INTERNAL_ERROR blocked"});
  EXPECT_FALSE(video.IsInitialized());
  // The account and the test mode are kept even though this initialisation failed.
  EXPECT_EQ(video.accountId(), "acc-1");
  EXPECT_TRUE(video.testMode());

  video.ScriptInit({AdScript::Init::Silent});
  video.Initialize("acc-1", false, std::make_unique<InitRecorder>(&calls));
  h.Advance(3);
  // The one entry is still the earlier failure; three seconds of silence added nothing.
  EXPECT_EQ(calls.events.size(), 1u);
  EXPECT_EQ(video.ListenersHeld(), 1);  // still waiting

  // A new attempt goes through although the silent one was never answered.
  video.ScriptInit({AdScript::Init::Complete, 0.5});
  video.Initialize("acc-1", false, std::make_unique<InitRecorder>(&calls));
  h.Advance(0.6);
  EXPECT_EQ(calls.events.back(), "init ok");
  EXPECT_TRUE(video.IsInitialized());
}

// Loading before initialisation fails; after it, a placement loads and stays loaded until shown.
TEST_F(VideoTest, LoadNeedsInitialisation) {
  video.Load("defaultZone", std::make_unique<LoadRecorder>(&calls));
  h.Step();
  EXPECT_EQ(calls.events, std::vector<std::string>{"load failed defaultZone INITIALIZE_FAILED"});
  InitAndLoad("defaultZone");
  EXPECT_TRUE(video.IsLoaded("defaultZone"));
  video.ScriptLoad("rewardedVideoZone", {AdScript::Load::Error, 0.0});
  video.Load("rewardedVideoZone", std::make_unique<LoadRecorder>(&calls));
  h.Step(2);
  EXPECT_EQ(calls.events, std::vector<std::string>{"load failed rewardedVideoZone NO_FILL"});
  // Requests are listed whether or not they succeed: the one refused before initialisation, the
  // one in InitAndLoad, and the one without fill.
  EXPECT_EQ(video.Loads(), (std::vector<std::string>{"defaultZone", "defaultZone", "rewardedVideoZone"}));
}

// Every ending of a show reaches its listener as the game expects, and the placement must be
// loaded again afterwards.
TEST_F(VideoTest, ShowEndings) {
  struct Case {
    AdScript::Show show;
    std::vector<std::string> events;
  } cases[] = {
      {AdScript::Show::Complete, {"start z", "complete z COMPLETED"}},
      {AdScript::Show::CloseEarly, {"start z", "complete z SKIPPED"}},
      {AdScript::Show::Indeterminate, {"start z", "complete z UNKNOWN"}},
      {AdScript::Show::ClickThenComplete, {"start z", "click z", "complete z COMPLETED"}},
      {AdScript::Show::FailToShow, {"failure z VIDEO_PLAYER_ERROR"}},
  };
  for (auto& c : cases) {
    // Each pass needs a new load, because the show before it used up the placement.
    InitAndLoad("z");
    video.ScriptShow("z", c.show);
    video.Show("z", std::make_unique<ShowRecorder>(&calls));
    // Show() itself calls nothing back; the events come with the steps that follow.
    EXPECT_TRUE(calls.events.empty());
    h.Step(3);
    EXPECT_EQ(calls.events, c.events) << static_cast<int>(c.show);
    EXPECT_FALSE(video.IsLoaded("z"));
  }
  // The last case left "z" unloaded, so this show must fail. Clearing the log after Show() removes
  // that case's own failure entry and also proves that NOT_READY arrives in the next step, not
  // inside the call.
  video.Show("z", std::make_unique<ShowRecorder>(&calls));
  calls.events.clear();
  h.Step();
  EXPECT_EQ(calls.events, std::vector<std::string>{"failure z NOT_READY"});
}

// The service owns a show's listener until the show ends, and lets it go then.
TEST_F(VideoTest, ShowListenerLivesUntilTheShowEnds) {
  InitAndLoad("z");
  video.Show("z", std::make_unique<ShowRecorder>(&calls));
  // No ending is scripted for this show, so it stays up, with its listener held, until Watch() is
  // called.
  h.Advance(1);
  EXPECT_EQ(calls.listenersAlive, 1);
  EXPECT_EQ(video.ListenersHeld(), 1);
  AdPlaceholder::Showing()->Watch();
  // Watch() does not release the listener at once; the completion is delivered and the listener
  // destroyed in the next step.
  EXPECT_EQ(calls.listenersAlive, 1);
  h.Step();
  EXPECT_EQ(calls.events.back(), "complete z COMPLETED");
  EXPECT_EQ(calls.listenersAlive, 0);
  EXPECT_EQ(video.ListenersHeld(), 0);
}

namespace {

// A listener as the game writes them: a Ref to a scene object and plain values only. Whatever
// became of its scene, it reloads its placement when the show ends.
struct ReloadingListener : VideoAdShowListener {
  Ref<Behaviour> owner;
  // Points at a string in the test body, which has to live until the show's end releases this
  // listener.
  std::string* seen;
  void OnVideoShowFailure(const std::string& p, Error, const std::string&) override { Done(p); }
  void OnVideoShowStart(const std::string&) override {}
  void OnVideoShowClick(const std::string&) override {}
  void OnVideoShowComplete(const std::string& p, CompletionState) override { Done(p); }
  // Both endings, failure and completion, come here, so the reload happens once whichever way the
  // show finishes.
  void Done(const std::string& p) {
    *seen = owner ? "owner here" : "owner gone";
    // This calls back into the service while it is still delivering the show's end, so Load() has
    // to work from inside a callback. No listener is passed; the test follows the reload through
    // Loads() and IsLoaded().
    StandInVideoAdService::Get().Load(p, nullptr);
  }
};

// Has no behaviour of its own; it only gives the listener's Ref a component that goes away with
// its scene.
class Owner : public Behaviour {};

}  // namespace

// Starts a show in one scene, replaces the scene, then closes the card. The listener belongs to
// the service, so it still gets its callback, while its Ref to the destroyed Owner tests false.
TEST_F(VideoTest, ListenerOutlivesItsScene) {
  SceneRegistry::Register("Game", [] { GameObject::Create("Owner")->AddComponent<Owner>(); });
  SceneRegistry::Register("Menu", [] { GameObject::Create("Menu"); });
  h.Load("Game");
  InitAndLoad("rewardedVideoZone");
  std::string seen;
  auto listener = std::make_unique<ReloadingListener>();
  // The fields are filled in before the move, since the local pointer is empty after it.
  listener->owner = GameObject::Find("Owner")->GetComponent<Owner>();
  listener->seen = &seen;
  video.Show("rewardedVideoZone", std::move(listener));
  h.Load("Menu");
  AdPlaceholder::Showing()->Close();
  h.Step();
  EXPECT_EQ(seen, "owner gone");
  EXPECT_EQ(video.Loads().back(), "rewardedVideoZone");
  // The zero delay scripted in InitAndLoad does not carry over to this reload: it is still pending
  // after these steps and done after another 1.1 s.
  h.Step(2);
  EXPECT_FALSE(video.IsLoaded("rewardedVideoZone"));  // still waiting for its second
  h.Advance(1.1);
  EXPECT_TRUE(video.IsLoaded("rewardedVideoZone"));
}
