/*
 * Settles loads, shows and initialisation from scripted steps on one shared timeline. A call takes
 * its step at once, After waits out the latency, and Deliver then hands over the labelled
 * callback, so a result passes through two stages. Banners, advertisements and queued steps hold
 * weak pointers to Impl and look it up again at each stage, which lets handles outlive the service
 * quietly. Tick drives both the timeline and the banner strips, so nothing settles or appears
 * without it.
 */
#include "engine/ads/StandInAdService.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/ads/AdPart.h"
#include "engine/ads/AdPartDrawer.h"
#include "engine/ads/AdPlaceholder.h"
#include "engine/ads/AdStandInSystem.h"
#include "engine/ads/StandInTimeline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceOptions.h"
#include "engine/device/Screen.h"

namespace engine {

// Declared ahead because Impl lists banners, while the banner class itself needs Impl complete.
class StandInBanner;

struct StandInAdService::Impl {
  StandInTimeline timeline;
  RequestConfiguration configuration;
  int initializeCalls = 0;
  AdScript::InitStep init;
  AdScript::LoadStep defaultLoad;
  AdScript::Show defaultShow = AdScript::Show::Player;
  std::map<std::string, std::deque<AdScript::LoadStep>> loads;
  std::map<std::string, std::deque<AdScript::Show>> shows;
  float interstitialSeconds = 5, rewardedSeconds = 10;
  std::vector<Request> requests;
  std::vector<std::weak_ptr<StandInBanner>> banners;

  // Takes the unit's oldest scripted step, or the default once its queue is empty. With one Error
  // scripted, the first load fails and the second follows the default.
  AdScript::LoadStep NextLoad(const std::string& unit) {
    auto& q = loads[unit];
    if (q.empty()) return defaultLoad;
    AdScript::LoadStep s = q.front();
    q.pop_front();
    return s;
  }
  AdScript::Show NextShow(const std::string& unit) {
    auto& q = shows[unit];
    if (q.empty()) return defaultShow;
    AdScript::Show s = q.front();
    q.pop_front();
    return s;
  }
};

namespace {

// Pixels per density-independent unit: 320 dots per inch gives 2.
float Density() { return Screen::dpi() / 160.0f; }

}  // namespace

// ---- banners ----

class StandInBanner : public BannerView, public std::enable_shared_from_this<StandInBanner> {
 public:
  StandInBanner(std::weak_ptr<StandInAdService::Impl> service, std::string unit, AdSize size, Position position)
      : service_(std::move(service)), unit_(std::move(unit)), size_(size), position_(position) {}
  ~StandInBanner() override { RemoveStrip(); }

  // The scripted step is taken here, not when the latency ends, so steps queued later leave a
  // pending load alone. The banner must be owned by a shared_ptr, as shared_from_this requires.
  void Load(const AdRequest&) override {
    auto s = service_.lock();
    if (!s || destroyed_) return;
    s->requests.push_back({"banner", unit_});
    AdScript::LoadStep step = s->NextLoad(unit_);
    std::weak_ptr<StandInBanner> self = shared_from_this();
    s->timeline.After(step.latency, [self, step] {
      auto b = self.lock();
      if (!b || b->destroyed_) return;
      auto s = b->service_.lock();
      if (!s) return;
      std::string where = b->position_ == Position::Top ? "top" : "bottom";
      if (step.outcome == AdScript::Load::Ad) {
        // Set before the callback is delivered, so the strip can appear ahead of onLoaded. A later
        // failed load doesn't clear it, and the earlier advertisement stays up.
        b->loaded_ = true;
        s->timeline.Deliver("banner " + where + " loaded", [self] {
          auto b = self.lock();
          if (b && !b->destroyed_ && b->onLoaded) b->onLoaded();
        });
      } else {
        // A banner has no empty result: a step scripted as Nothing also lands here and is reported
        // as a failure.
        AdError error{3, step.message};
        s->timeline.Deliver("banner " + where + " load failed", [self, error] {
          auto b = self.lock();
          if (b && !b->destroyed_ && b->onLoadFailed) b->onLoadFailed(error);
        });
      }
    });
  }
  void Show() override { wanted_ = true; }
  void Hide() override { wanted_ = false; }
  // The strip goes at once. Load results still on their way check destroyed_ at both stages and
  // are dropped.
  void Destroy() override {
    destroyed_ = true;
    RemoveStrip();
  }
  // Known from the requested size alone, even before a load: 50 units at 320 dots per inch gives
  // 100 pixels.
  float GetHeightInPixels() const override { return std::round(size_.height * Density()); }
  Position position() const override { return position_; }

  bool Visible() const { return loaded_ && wanted_ && !destroyed_; }

  // Keeps the strip object in step with the banner.
  void SyncStrip() {
    if (!Visible()) {
      RemoveStrip();
      return;
    }
    if (!strip_) {
      GameObject* go = GameObject::Create(position_ == Position::Top ? "Banner Top" : "Banner Bottom");
      Object::DontDestroyOnLoad(go);
      // The result is unused; the call makes sure the system that draws the parts exists.
      World::Get().GetSystem<AdPartDrawer>();
      AdPart* part = go->AddComponent<AdPart>();
      part->role = AdPart::Role::Strip;
      part->fill = Color::Hex(0x54A0FF);
      part->textColor = Color::white;
      part->text = "Advertisement: " + unit_;
      part->bold = true;
      strip_ = part;
    }
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    float px = GetHeightInPixels();
    // Fixed widths are scaled and capped at the screen. 320 units at density 2 is 640 pixels,
    // which on a 1080-pixel screen leaves x at 220.
    if (size_.width != AdSize::FullWidth) w = std::min(w, std::round(size_.width * Density()));
    float x = (static_cast<float>(Screen::width()) - w) / 2;
    // y counts up from the bottom edge, so a top strip starts at the screen height less its own.
    strip_->rect = position_ == Position::Top ? Rect{x, h - px, w, px} : Rect{x, 0, w, px};
    strip_->fontSize = std::max(10.0f, px * 0.32f);
  }

 private:
  void RemoveStrip() {
    // A banner handle may outlive its world, and this also runs from the destructor, so the world
    // is checked before Destroy is called. An object already being destroyed is left alone.
    if (AdPart* part = strip_.get(); part && World::Current() && !part->gameObject()->IsDestroying())
      Object::Destroy(part->gameObject());
    strip_ = nullptr;
  }

  std::weak_ptr<StandInAdService::Impl> service_;
  std::string unit_;
  AdSize size_;
  Position position_;
  bool loaded_ = false, wanted_ = true, destroyed_ = false;
  Ref<AdPart> strip_;
};

// ---- interstitials and rewarded advertisements ----

// The show logic both kinds share; Base is InterstitialAd or RewardedAd.
template <class Base>
class StandInFullScreen : public Base, public std::enable_shared_from_this<StandInFullScreen<Base>> {
 public:
  StandInFullScreen(std::weak_ptr<StandInAdService::Impl> service, std::string unit, const char* kind)
      : service_(std::move(service)), unit_(std::move(unit)), kind_(kind) {}

  bool CanShow() const override { return !shown_ && !destroyed_; }
  // Sets the flag and nothing more: a card already on screen stays until it ends, with its later
  // events dropped in Post.
  void Destroy() override { destroyed_ = true; }

 protected:
  using Self = StandInFullScreen<Base>;
  using Member = std::function<void(Self&)>;

  // destroyed_ is tested on delivery rather than here, so an event already queued is still dropped
  // if Destroy comes first. The weak pointer means a queued event doesn't keep the advertisement
  // alive.
  void Post(const std::string& event, Member call) {
    auto s = service_.lock();
    if (!s) return;
    std::weak_ptr<Self> self = this->shared_from_this();
    s->timeline.Deliver(kind_ + " " + event, [self, call] {
      auto ad = self.lock();
      if (ad && !ad->destroyed_) call(*ad);
    });
  }

  void Begin(std::function<void(const AdReward&)> onReward) {
    auto s = service_.lock();
    if (!s) return;
    auto fail = [this](const std::string& message) {
      AdError error{1, message};
      Post("failed to show", [error](Self& ad) {
        if (ad.onFailedToShow) ad.onFailedToShow(error);
      });
    };
    if (!CanShow()) return fail(destroyed_ ? "The ad was destroyed." : "The ad has already been shown.");
    // Spent before the remaining checks: a show refused because of another card, or scripted to
    // fail, also uses up the advertisement. The test for another card comes before NextShow, so
    // that refusal leaves the unit's scripted step in its queue.
    shown_ = true;
    if (AdPlaceholder::Showing()) return fail("Another advertisement is showing.");
    AdScript::Show outcome = s->NextShow(unit_);
    if (outcome == AdScript::Show::FailToShow) return fail("The ad failed to show.");

    // A non-empty onReward is what marks the show as rewarded and picks the longer or shorter
    // watch time.
    bool rewarded = static_cast<bool>(onReward);
    bool closeFirst = outcome == AdScript::Show::CloseBeforeReward;
    std::weak_ptr<Self> self = this->shared_from_this();
    // Runs once when the card closes. Watched to the end posts reward then closed, or closed then
    // reward under CloseBeforeReward; closed early posts closed alone. If the caller has let go of
    // the advertisement by then, nothing is posted.
    auto ended = [self, onReward, closeFirst](bool watched) {
      auto ad = self.lock();
      if (!ad) return;
      auto reward = [ad, onReward] {
        AdReward r{"Reward", 1};
        ad->Post("reward", [onReward, r](Self&) { onReward(r); });
      };
      auto closed = [ad] {
        ad->Post("closed", [](Self& a) {
          if (a.onClosed) a.onClosed();
        });
      };
      bool grants = watched && onReward;
      if (grants && !closeFirst) reward();
      closed();
      if (grants && closeFirst) reward();
    };
    auto clicked = [self] {
      if (auto ad = self.lock())
        ad->Post("clicked", [](Self& a) {
          if (a.onClicked) a.onClicked();
        });
    };
    float seconds = rewarded ? s->rewardedSeconds : s->interstitialSeconds;
    Ref<AdPlaceholder> card = AdPlaceholder::Open(unit_, seconds, ended, clicked);
    Post("opened", [](Self& a) {
      if (a.onOpened) a.onOpened();
    });
    Post("impression", [](Self& a) {
      if (a.onImpression) a.onImpression();
    });
    Post("paid", [](Self& a) {
      if (a.onPaid) a.onPaid(AdValue{"USD", 1000});
    });
    if (outcome == AdScript::Show::Player) return;
    // Goes through the timeline even with no delay, so opened, impression and paid are queued
    // ahead of whatever the ending posts.
    s->timeline.After(0, [card, outcome] {
      AdPlaceholder* p = card.get();
      // The player may have used a button before this step runs, so a card that is gone or has
      // ended is left as it is.
      if (!p || p->ended()) return;
      switch (outcome) {
        case AdScript::Show::CloseEarly: p->Close(); break;
        case AdScript::Show::ClickThenComplete:
          p->Click();
          p->Watch();
          break;
        // Complete, CloseBeforeReward and Indeterminate all end as watched; the reward order was
        // already fixed in the ended callback.
        default: p->Watch(); break;
      }
    });
  }

  std::weak_ptr<StandInAdService::Impl> service_;
  std::string unit_;
  std::string kind_;
  bool shown_ = false, destroyed_ = false;
};

class StandInInterstitial : public StandInFullScreen<InterstitialAd> {
 public:
  using StandInFullScreen::StandInFullScreen;
  void Show() override { Begin({}); }
};

class StandInRewarded : public StandInFullScreen<RewardedAd> {
 public:
  using StandInFullScreen::StandInFullScreen;
  void Show(std::function<void(const AdReward&)> onReward) override {
    // An empty callback would make Begin treat this as an interstitial, with the wrong watch time
    // and no reward event, so a do-nothing one takes its place.
    if (!onReward) onReward = [](const AdReward&) {};
    Begin(std::move(onReward));
  }
};

namespace {

template <class Ad, class Made>
void LoadFullScreen(const std::shared_ptr<StandInAdService::Impl>& s, const char* kind, const std::string& unitId,
                    AdService::LoadCallback<Ad> callback) {
  s->requests.push_back({kind, unitId});
  AdScript::LoadStep step = s->NextLoad(unitId);
  std::weak_ptr<StandInAdService::Impl> weak = s;
  s->timeline.After(step.latency, [weak, kind = std::string(kind), unitId, step, callback] {
    auto s = weak.lock();
    if (!s) return;
    // Both stay empty for a step scripted as Nothing, and the callback still runs.
    std::shared_ptr<Ad> ad;
    std::optional<AdError> error;
    std::string label = kind + " loaded";
    if (step.outcome == AdScript::Load::Ad) ad = std::make_shared<Made>(weak, unitId, kind.c_str());
    else if (step.outcome == AdScript::Load::Error) {
      error = AdError{3, step.message};
      label = kind + " load failed";
    } else {
      label = kind + " load gave nothing";
    }
    // The queued delivery owns the new advertisement until the callback has run; a callback that
    // keeps no copy lets it go.
    s->timeline.Deliver(label, [callback, ad, error] {
      if (callback) callback(ad, error);
    });
  });
}

}  // namespace

// ---- the service ----

StandInAdService::StandInAdService() : impl_(std::make_shared<Impl>()) {
  // Options are read once, at construction. They change the defaults, so steps scripted for a unit
  // still come first, and SetDefaultLoad or ScriptInit can replace them.
  const DeviceOptions& o = DeviceOptions::Current();
  if (o.adsFail) impl_->defaultLoad = {AdScript::Load::Error, 1.0, "The stand-in was told to fail every load"};
  if (o.adsSilent) impl_->init.outcome = AdScript::Init::Silent;
}

StandInAdService::~StandInAdService() = default;

StandInAdService& StandInAdService::Get() { return World::Get().GetSystem<AdStandInSystem>().first(); }

void StandInAdService::SetRequestConfiguration(const RequestConfiguration& configuration) {
  // Stored for configuration() to report; loads don't consult it.
  impl_->configuration = configuration;
}

void StandInAdService::Initialize(std::function<void()> onComplete) {
  // Counted even when the script is Silent and no completion follows. Repeated calls each get
  // their own completion.
  ++impl_->initializeCalls;
  AdScript::InitStep step = impl_->init;
  if (step.outcome == AdScript::Init::Silent) return;
  std::weak_ptr<Impl> weak = impl_;
  // The first service's initialisation reports completion even when adapters fail.
  impl_->timeline.After(step.latency, [weak, onComplete] {
    if (auto s = weak.lock())
      s->timeline.Deliver("initialised", [onComplete] {
        if (onComplete) onComplete();
      });
  });
}

// A 1080 by 2400 screen at 480 dots per inch is 360 by 800 units: 360 × 50 / 320 rounds to 56,
// under the cap of 120. Turned sideways, 800 units of width give 125, clamped to 90, then capped
// to 54 by the 360 units of height.
AdSize StandInAdService::AnchoredAdaptiveBannerSize(int width) const {
  float density = Density();
  int screenW = static_cast<int>(std::round(Screen::width() / density));
  int screenH = static_cast<int>(std::round(Screen::height() / density));
  int w = width == AdSize::FullWidth || width <= 0 ? screenW : width;
  // 50 units on a phone, growing with the width up to 90, and never over 15 % of the height.
  int h = std::clamp(static_cast<int>(std::round(w * 50.0 / 320.0)), 50, 90);
  // The floor of 50 wins on short screens: at 300 units, 15 % is 45 but the cap stays at 50.
  h = std::min(h, std::max(50, static_cast<int>(screenH * 0.15)));
  // FullWidth is passed back unresolved, so the strip keeps spanning the screen when its width
  // changes.
  return {width == AdSize::FullWidth ? AdSize::FullWidth : w, h};
}

std::shared_ptr<BannerView> StandInAdService::CreateBanner(const std::string& unitId, AdSize size,
                                                           BannerView::Position position) {
  auto banner = std::make_shared<StandInBanner>(impl_, unitId, size, position);
  // The caller owns the banner. This list holds it weakly, and dropping the last handle removes
  // the strip.
  impl_->banners.push_back(banner);
  return banner;
}

void StandInAdService::LoadInterstitial(const std::string& unitId, const AdRequest&,
                                        LoadCallback<InterstitialAd> callback) {
  LoadFullScreen<InterstitialAd, StandInInterstitial>(impl_, "interstitial", unitId, std::move(callback));
}

void StandInAdService::LoadRewarded(const std::string& unitId, const AdRequest&, LoadCallback<RewardedAd> callback) {
  LoadFullScreen<RewardedAd, StandInRewarded>(impl_, "rewarded", unitId, std::move(callback));
}

void StandInAdService::ScriptInit(AdScript::InitStep step) {
  // This service has no failed initialisation, so Fail becomes Complete and keeps its latency.
  if (step.outcome == AdScript::Init::Fail) step.outcome = AdScript::Init::Complete;
  impl_->init = step;
}

void StandInAdService::ScriptLoad(const std::string& unitId, AdScript::LoadStep step) {
  impl_->loads[unitId].push_back(step);
}

void StandInAdService::SetDefaultLoad(AdScript::LoadStep step) { impl_->defaultLoad = step; }

void StandInAdService::ScriptShow(const std::string& unitId, AdScript::Show outcome) {
  impl_->shows[unitId].push_back(outcome);
}

void StandInAdService::SetDefaultShow(AdScript::Show outcome) { impl_->defaultShow = outcome; }

// Read when a show begins; a card already open keeps its countdown.
void StandInAdService::SetWatchSeconds(float interstitial, float rewarded) {
  impl_->interstitialSeconds = interstitial;
  impl_->rewardedSeconds = rewarded;
}

void StandInAdService::SetCallbackThread(bool on) { impl_->timeline.SetCallbackThread(on); }

// Refers to the live log, which later loads extend; copy it before holding on to elements.
const std::vector<StandInAdService::Request>& StandInAdService::Requests() const { return impl_->requests; }

const RequestConfiguration& StandInAdService::configuration() const { return impl_->configuration; }

int StandInAdService::initializeCalls() const { return impl_->initializeCalls; }

// In creation order, judged by each banner's state rather than its strip, so a banner can be
// listed before Tick has made its strip.
std::vector<BannerView::Position> StandInAdService::VisibleBanners() const {
  std::vector<BannerView::Position> out;
  for (auto& w : impl_->banners)
    if (auto b = w.lock(); b && b->Visible()) out.push_back(b->position());
  return out;
}

std::vector<std::string> StandInAdService::Delivered() const { return impl_->timeline.Delivered(); }

void StandInAdService::ClearDelivered() { impl_->timeline.ClearDelivered(); }

int StandInAdService::CallbacksPostedFromOtherThreads() const { return impl_->timeline.PostedFromOtherThreads(); }

void StandInAdService::Tick() {
  // The timeline goes first, so a banner that loads in this tick gets its strip in the same frame.
  // Syncing every frame also lets strips follow screen changes.
  impl_->timeline.Tick();
  auto& banners = impl_->banners;
  banners.erase(std::remove_if(banners.begin(), banners.end(), [](auto& w) { return w.expired(); }), banners.end());
  for (auto& w : banners)
    if (auto b = w.lock()) b->SyncStrip();
}

}  // namespace engine
