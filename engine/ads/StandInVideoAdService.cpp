/*
 * Simulates a video advertising service whose outcomes can be scripted. Initialize and Load file
 * their listener under a ticket and schedule an action on the timeline; Tick runs the actions that
 * are due, which change the state first and then post the listener call through Tell.
 * IsInitialized and IsLoaded can therefore turn true before the listener hears of it. Refusals
 * skip the timeline and are posted at once. Show needs a finished initialisation and a loaded
 * placement, and hands the rest of the show to the placeholder card's callbacks.
 */
#include "engine/ads/StandInVideoAdService.h"

#include <deque>
#include <set>

#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdStandInSystem.h"
#include "engine/ads/StandInTimeline.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceOptions.h"

namespace engine {

// Held by shared_ptr so that delayed closures can test through a weak_ptr whether the service
// still exists. A strong capture in a timeline action would form a cycle, because the timeline
// storing that action is a member here.
struct StandInVideoAdService::Impl {
  StandInTimeline timeline;
  std::map<std::string, AdMetaData> metaData;
  bool initialized = false;
  std::string accountId;
  bool testMode = false;
  int initializeCalls = 0;
  AdScript::InitStep init;
  AdScript::LoadStep defaultLoad;
  AdScript::Show defaultShow = AdScript::Show::Player;
  // Outcomes queued per placement and used up in order; an empty queue falls back to the defaults
  // above.
  std::map<std::string, std::deque<AdScript::LoadStep>> loadScript;
  std::map<std::string, std::deque<AdScript::Show>> showScript;
  float watchSeconds = 5;
  // Being a set, it records two loads of one placement as a single advertisement, good for one
  // show.
  std::set<std::string> loaded;
  std::vector<std::string> loads, shows;
  // The listeners held until their answer has run, by ticket.
  long nextTicket = 0;
  std::map<long, std::shared_ptr<VideoAdInitListener>> initListeners;
  std::map<long, std::shared_ptr<VideoAdLoadListener>> loadListeners;
  std::map<long, std::shared_ptr<VideoAdShowListener>> showListeners;
};

namespace {

using Impl = StandInVideoAdService::Impl;

// Posts a listener call; when `last`, the service lets go of the listener once it has run.
template <class L, class Call>
void Tell(const std::weak_ptr<Impl>& weak, std::map<long, std::shared_ptr<L>> Impl::*held, long ticket,
          const std::string& label, Call call, bool last) {
  auto s = weak.lock();
  if (!s) return;
  // No entry means that no listener was given or that its last answer has already run; then
  // neither the call nor its label is delivered.
  auto it = ((*s).*held).find(ticket);
  if (it == ((*s).*held).end()) return;
  std::shared_ptr<L> listener = it->second;
  // The closure shares ownership of the listener, so the call stays valid even if the service is
  // destroyed while it waits in the queue.
  s->timeline.Deliver(label, [weak, held, ticket, listener, call, last] {
    call(*listener);
    if (!last) return;
    // Erased only after the call, so ListenersHeld still counts the listener while it is being
    // told.
    if (auto s = weak.lock()) ((*s).*held).erase(ticket);
  });
}

}  // namespace

StandInVideoAdService::StandInVideoAdService() : impl_(std::make_shared<Impl>()) {
  const DeviceOptions& o = DeviceOptions::Current();
  // Only the fallback changes: a step queued with ScriptLoad still decides its own load.
  if (o.adsFail) impl_->defaultLoad = {AdScript::Load::Error, 1.0, "The stand-in was told to fail every load"};
  if (o.adsSilent) impl_->init.outcome = AdScript::Init::Silent;
}

StandInVideoAdService::~StandInVideoAdService() = default;

StandInVideoAdService& StandInVideoAdService::Get() { return World::Get().GetSystem<AdStandInSystem>().second(); }

// Merges by key within a category: setting {a: 1} and then {b: 2} leaves both, while a repeated
// key takes the newer value.
void StandInVideoAdService::SetMetaData(const AdMetaData& metaData) {
  AdMetaData& m = impl_->metaData[metaData.category];
  m.category = metaData.category;
  for (auto& [k, v] : metaData.values) m.values[k] = v;
}

bool StandInVideoAdService::IsInitialized() const { return impl_->initialized; }

void StandInVideoAdService::Initialize(const std::string& accountId, bool testMode,
                                       std::unique_ptr<VideoAdInitListener> listener) {
  ++impl_->initializeCalls;
  impl_->accountId = accountId;
  impl_->testMode = testMode;
  long ticket = ++impl_->nextTicket;
  if (listener) impl_->initListeners[ticket] = std::move(listener);
  // Copied now, so a ScriptInit during the wait affects only later calls.
  AdScript::InitStep step = impl_->init;
  // The listener is never answered and stays counted in ListenersHeld for as long as the service
  // lives.
  if (step.outcome == AdScript::Init::Silent) return;
  std::weak_ptr<Impl> weak = impl_;
  impl_->timeline.After(step.latency, [weak, ticket, step] {
    auto s = weak.lock();
    if (!s) return;
    if (step.outcome == AdScript::Init::Complete) {
      s->initialized = true;
      Tell(weak, &Impl::initListeners, ticket, "initialised",
           [](VideoAdInitListener& l) { l.OnInitializationComplete(); }, true);
    } else {
      std::string message = step.message;
      Tell(weak, &Impl::initListeners, ticket, "initialisation failed",
           [message](VideoAdInitListener& l) { l.OnInitializationFailed(VideoAdInitListener::Error::Internal, message); },
           true);
    }
  });
}

void StandInVideoAdService::Load(const std::string& placement, std::unique_ptr<VideoAdLoadListener> listener) {
  impl_->loads.push_back(placement);
  long ticket = ++impl_->nextTicket;
  // Without a listener the load still runs and can fill the placement, but Tell finds no entry and
  // so no label is recorded.
  if (listener) impl_->loadListeners[ticket] = std::move(listener);
  std::weak_ptr<Impl> weak = impl_;
  // Refused before the script is read, so a queued step is kept for a later load.
  if (!impl_->initialized) {
    Tell(weak, &Impl::loadListeners, ticket, placement + " load failed",
         [placement](VideoAdLoadListener& l) {
           l.OnVideoAdFailedToLoad(placement, VideoAdLoadListener::Error::InitializeFailed, "Not initialised");
         },
         true);
    return;
  }
  AdScript::LoadStep step;
  auto& q = impl_->loadScript[placement];
  if (q.empty()) {
    step = impl_->defaultLoad;
  } else {
    step = q.front();
    q.pop_front();
  }
  // The step is fixed at the time of the call. With a latency of 1 s, a load asked for at 10.0 is
  // settled by the first Tick at or after 11.0, and the listener is told when the queue next runs.
  impl_->timeline.After(step.latency, [weak, ticket, placement, step] {
    auto s = weak.lock();
    if (!s) return;
    if (step.outcome == AdScript::Load::Ad) {
      s->loaded.insert(placement);
      Tell(weak, &Impl::loadListeners, ticket, placement + " loaded",
           [placement](VideoAdLoadListener& l) { l.OnVideoAdLoaded(placement); }, true);
    } else {
      std::string message = step.message;
      Tell(weak, &Impl::loadListeners, ticket, placement + " load failed",
           [placement, message](VideoAdLoadListener& l) {
             l.OnVideoAdFailedToLoad(placement, VideoAdLoadListener::Error::NoFill, message);
           },
           true);
    }
  });
}

// Checks run from initialisation to readiness to a free screen, and the first that fails decides
// the error. These refusals consume neither the loaded advertisement nor a scripted outcome.
void StandInVideoAdService::Show(const std::string& placement, std::unique_ptr<VideoAdShowListener> listener) {
  impl_->shows.push_back(placement);
  long ticket = ++impl_->nextTicket;
  impl_->showListeners[ticket] = listener ? std::move(listener) : nullptr;
  if (!impl_->showListeners[ticket]) {
    // Nobody to tell; the show still happens.
    struct Nobody : VideoAdShowListener {
      void OnVideoShowFailure(const std::string&, Error, const std::string&) override {}
      void OnVideoShowStart(const std::string&) override {}
      void OnVideoShowClick(const std::string&) override {}
      void OnVideoShowComplete(const std::string&, CompletionState) override {}
    };
    // An entry is needed even here, since Tell records labels only for tickets it can find.
    impl_->showListeners[ticket] = std::make_shared<Nobody>();
  }
  std::weak_ptr<Impl> weak = impl_;
  // Capturing by reference is fine because this runs only within Show; the posted call takes its
  // own copies.
  auto fail = [&](VideoAdShowListener::Error error, const std::string& message) {
    Tell(weak, &Impl::showListeners, ticket, placement + " show failed",
         [placement, error, message](VideoAdShowListener& l) { l.OnVideoShowFailure(placement, error, message); },
         true);
  };
  if (!impl_->initialized) return fail(VideoAdShowListener::Error::NotInitialized, "Not initialised");
  if (!impl_->loaded.count(placement)) return fail(VideoAdShowListener::Error::NotReady, "Placement not ready");
  if (AdPlaceholder::Showing()) return fail(VideoAdShowListener::Error::AlreadyShowing, "Another advertisement is showing");
  // Spent before the outcome is known, so a scripted FailToShow also uses up the advertisement and
  // a new load is needed.
  impl_->loaded.erase(placement);

  AdScript::Show outcome = impl_->defaultShow;
  if (auto& q = impl_->showScript[placement]; !q.empty()) {
    outcome = q.front();
    q.pop_front();
  }
  if (outcome == AdScript::Show::FailToShow) return fail(VideoAdShowListener::Error::VideoPlayerError, "Video player error");

  bool indeterminate = outcome == AdScript::Show::Indeterminate;
  auto ended = [weak, ticket, placement, indeterminate](bool watched) {
    using State = VideoAdShowListener::CompletionState;
    // An indeterminate outcome overrides how the card ended; otherwise watched true gives
    // Completed and false gives Skipped.
    State state = indeterminate ? State::Unknown : watched ? State::Completed : State::Skipped;
    Tell(weak, &Impl::showListeners, ticket, placement + " complete " + VideoAdShowListener::StateName(state),
         [placement, state](VideoAdShowListener& l) { l.OnVideoShowComplete(placement, state); }, true);
  };
  // Passing false for `last` keeps the listener held, so that the completion that follows can
  // still find it.
  auto clicked = [weak, ticket, placement] {
    Tell(weak, &Impl::showListeners, ticket, placement + " click",
         [placement](VideoAdShowListener& l) { l.OnVideoShowClick(placement); }, false);
  };
  Ref<AdPlaceholder> card = AdPlaceholder::Open(placement, impl_->watchSeconds, ended, clicked);
  Tell(weak, &Impl::showListeners, ticket, placement + " start",
       [placement](VideoAdShowListener& l) { l.OnVideoShowStart(placement); }, false);
  if (outcome == AdScript::Show::Player) return;
  // Scripted endings wait for a later Tick, which puts them behind the start call posted above. By
  // then the card may be gone or already ended, hence the check.
  impl_->timeline.After(0, [card, outcome] {
    AdPlaceholder* p = card.get();
    if (!p || p->ended()) return;
    if (outcome == AdScript::Show::CloseEarly) {
      p->Close();
      return;
    }
    // Click comes before Watch so that the click is reported ahead of the completion.
    // Indeterminate also ends through Watch, and `ended` turns its state into Unknown.
    if (outcome == AdScript::Show::ClickThenComplete) p->Click();
    p->Watch();
  });
}

void StandInVideoAdService::ScriptInit(AdScript::InitStep step) { impl_->init = step; }

void StandInVideoAdService::ScriptLoad(const std::string& placement, AdScript::LoadStep step) {
  impl_->loadScript[placement].push_back(step);
}

void StandInVideoAdService::SetDefaultLoad(AdScript::LoadStep step) { impl_->defaultLoad = step; }

// Each entry serves one show that passes the checks; after that the default applies again.
void StandInVideoAdService::ScriptShow(const std::string& placement, AdScript::Show outcome) {
  impl_->showScript[placement].push_back(outcome);
}

void StandInVideoAdService::SetDefaultShow(AdScript::Show outcome) { impl_->defaultShow = outcome; }

// Read when a card opens, so one already on screen keeps its length.
void StandInVideoAdService::SetWatchSeconds(float seconds) { impl_->watchSeconds = seconds; }

bool StandInVideoAdService::IsLoaded(const std::string& placement) const { return impl_->loaded.count(placement) > 0; }

// Lists every call in order, refused ones included, as a live reference that later loads extend.
const std::vector<std::string>& StandInVideoAdService::Loads() const { return impl_->loads; }

const std::vector<std::string>& StandInVideoAdService::Shows() const { return impl_->shows; }

std::optional<AdMetaData> StandInVideoAdService::metaData(const std::string& category) const {
  auto it = impl_->metaData.find(category);
  if (it == impl_->metaData.end()) return std::nullopt;
  return it->second;
}

const std::string& StandInVideoAdService::accountId() const { return impl_->accountId; }

bool StandInVideoAdService::testMode() const { return impl_->testMode; }

int StandInVideoAdService::initializeCalls() const { return impl_->initializeCalls; }

int StandInVideoAdService::ListenersHeld() const {
  return static_cast<int>(impl_->initListeners.size() + impl_->loadListeners.size() + impl_->showListeners.size());
}

std::vector<std::string> StandInVideoAdService::Delivered() const { return impl_->timeline.Delivered(); }

void StandInVideoAdService::ClearDelivered() { impl_->timeline.ClearDelivered(); }

// Must be called regularly: without it no delayed initialisation, load or scripted ending takes
// place.
void StandInVideoAdService::Tick() { impl_->timeline.Tick(); }

}  // namespace engine
