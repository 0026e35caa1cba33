#include "engine/ads/AdPlaceholder.h"

#include <cmath>
#include <vector>

#include "engine/ads/AdPart.h"
#include "engine/ads/AdPartDrawer.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Every card opened, in opening order, so that the question "is a card up?", asked several times
// a frame, is not a scan of every object. A card that has gone reads empty and is dropped.
std::vector<Ref<AdPlaceholder>>& Cards() {
  // The list is made on first use and outlives any one world, which is why it holds Refs and not
  // plain pointers.
  static std::vector<Ref<AdPlaceholder>> cards;
  return cards;
}

// Makes one drawable piece; its rectangle, colours and font size stay at their defaults until
// Layout sets them.
GameObject* MakePart(const char* name, Transform* parent, AdPart::Role role) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<AdPart>()->role = role;
  return go;
}

}  // namespace

// Returns null when there is no world; in that case neither callback is kept or called.
AdPlaceholder* AdPlaceholder::Open(const std::string& name, float seconds, std::function<void(bool)> ended,
                                   std::function<void()> clicked) {
  if (!World::Current()) return nullptr;
  // The result is not needed: asking for the system makes sure the drawer exists before there are
  // parts to draw.
  World::Get().GetSystem<AdPartDrawer>();
  GameObject* root = GameObject::Create("Advertisement");
  // The card must outlast a scene change, or its ended callback could be lost with the old scene.
  Object::DontDestroyOnLoad(root);
  MakePart("Card", root->transform(), AdPart::Role::Panel);
  Transform* card = root->transform()->Find("Card");
  MakePart("Title", card, AdPart::Role::Label)->GetComponent<AdPart>()->text = "Advertisement";
  MakePart("Name", card, AdPart::Role::Label)->GetComponent<AdPart>()->text = name;
  MakePart("Countdown", card, AdPart::Role::Label);
  MakePart("Close", card, AdPart::Role::Button)->GetComponent<AdPart>()->text = "Close";
  MakePart("Watch", card, AdPart::Role::Button)->GetComponent<AdPart>()->text = "Watch";
  // The root is itself a part. The drawer starts from it and draws a part before its children, so
  // the backdrop ends up beneath the card.
  root->AddComponent<AdPart>()->role = AdPart::Role::Backdrop;
  auto* p = root->AddComponent<AdPlaceholder>();
  Cards().emplace_back(p);
  p->name_ = name;
  // A negative time counts as zero, and such a card ends in its first Update through the same path
  // as a countdown that has run out.
  p->secondsLeft_ = std::max(0.0f, seconds);
  p->endedCall_ = std::move(ended);
  p->clickedCall_ = std::move(clicked);
  // Laid out at once, so the parts have rectangles before the first Update.
  p->Layout();
  // No widget or room handler behind the card may hear a touch, its dimmed backdrop included.
  World::Get().GetSystem<UiSystem>().AddCover(root);
  return p;
}

AdPlaceholder* AdPlaceholder::Showing() {
  if (!World::Current()) return nullptr;
  auto& cards = Cards();
  // Empty Refs are removed first because the loop below dereferences each one. Of several open
  // cards, the one opened earliest is returned.
  std::erase_if(cards, [](const Ref<AdPlaceholder>& card) { return !card; });
  for (const Ref<AdPlaceholder>& card : cards)
    if (card->gameObject()->activeInHierarchy() && !card->ended_) return card.get();
  return nullptr;
}

// An empty path means the root's own part. A path that finds nothing, or an object without an
// AdPart, gives null, so callers test the result.
AdPart* AdPlaceholder::Part(const char* path) const {
  if (!*path) return gameObject()->GetComponent<AdPart>();
  Transform* t = transform()->Find(path);
  return t ? t->gameObject()->GetComponent<AdPart>() : nullptr;
}

void AdPlaceholder::Layout() {
  ScreenSize screen = World::Get().platform().Screen();
  // The smaller ratio wins: 1080 × 1920 gives min(2.25, 2.4) = 2.25, and 1920 × 1080 gives min(4,
  // 1.35) = 1.35, so the height limits the landscape card.
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  // Layout units of a 480-wide portrait screen, kept whole on a landscape one.
  const float u = std::min(w / 480.0f, h / 800.0f);
  // Rectangles arrive already in pixels, while font and radius arrive in layout units and are
  // scaled here. A missing part is skipped.
  auto set = [&](const char* path, Rect r, Color fill, Color text, float font, bool bold, float radius) {
    if (AdPart* part = Part(path)) {
      part->rect = r;
      part->fill = fill;
      part->textColor = text;
      part->fontSize = font * u;
      part->bold = bold;
      part->cornerRadius = radius * u;
    }
  };
  const Color chocolate = Color::Hex(0x4A3428), white = Color::white;
  // On 1080 × 1920 the card is 900 × 1170 pixels with its lower left corner at (90, 375).
  Rect card{(w - 400 * u) / 2, (h - 520 * u) / 2, 400 * u, 520 * u};
  set("", {0, 0, w, h}, Color(0, 0, 0, 0.75f), white, 20, false, 0);
  set("Card", card, Color::Hex(0xFFF6E5), chocolate, 20, false, 16);
  set("Card/Title", {card.x, card.yMax() - 90 * u, card.width, 60 * u}, Color::clear, chocolate, 32, true, 0);
  set("Card/Name", {card.x, card.yMax() - 140 * u, card.width, 40 * u}, Color::clear, chocolate, 20, false, 0);
  set("Card/Countdown", {card.x, card.y + 200 * u, card.width, 120 * u}, Color::Hex(0x54A0FF), white, 48, true, 60);
  set("Card/Close", {card.x + 20 * u, card.y + 30 * u, 170 * u, 64 * u}, Color::Hex(0xEE5253), white, 24, true, 12);
  set("Card/Watch", {card.xMax() - 190 * u, card.y + 30 * u, 170 * u, 64 * u}, Color::Hex(0x2ECC71), white, 24,
      true, 12);
  if (AdPart* countdown = Part("Card/Countdown")) {
    // The countdown sits in a circle in the middle of its row.
    Rect& r = countdown->rect;
    // The row set above spans the card's width; cut to 120 × 120 units, its corner radius of 60
    // makes it a full circle.
    r = {card.x + (card.width - 120 * u) / 2, r.y, 120 * u, 120 * u};
    // Rounded up, so 4.2 seconds left reads 5, and the last fraction of a second still reads 1 and
    // not 0.
    countdown->text = std::to_string(static_cast<int>(std::ceil(secondsLeft_)));
  }
}

// A click on the card leaves it open, so the callback can run more than once before the end.
void AdPlaceholder::Click() {
  if (ended_) return;
  if (clickedCall_) clickedCall_();
}

void AdPlaceholder::End(bool watched) {
  if (ended_) return;
  // Marked before anything else, so a callback that ends the card again gets no second report, and
  // Showing stops counting it whether or not its object has gone yet.
  ended_ = true;
  // The callback is moved to a local and run last, so it no longer depends on this object and may
  // open another card.
  auto call = std::move(endedCall_);
  endedCall_ = nullptr;
  Destroy(gameObject());
  if (call) call(watched);
}

void AdPlaceholder::Update() {
  if (ended_) return;
  // Taps: a press and a release on the same button (or on the card) count.
  for (const Touch& t : Input::touches()) {
    // Other fingers are ignored, so a second touch cannot disturb the press being followed.
    if (t.fingerId != 0) continue;
    // The codes are 0 for the close button, 1 for the watch button, 2 for the rest of the card and
    // -1 for outside it. The buttons lie inside the card, so they are tested before it.
    int under = -1;
    if (AdPart* close = Part("Card/Close"); close && close->rect.Contains(t.position)) under = 0;
    else if (AdPart* watch = Part("Card/Watch"); watch && watch->rect.Contains(t.position)) under = 1;
    else if (AdPart* card = Part("Card"); card && card->rect.Contains(t.position)) under = 2;
    if (t.phase == TouchPhase::Began) pressed_ = under;
    if (t.phase == TouchPhase::Ended) {
      // A press on "Close" released on "Watch" gives 0 against 1 and does nothing. A press and
      // release both outside match as -1, but no branch takes that value.
      int was = pressed_;
      pressed_ = -1;
      if (was == under) {
        // Leaves Update at once, so the countdown and layout below do not run for a card that was
        // just closed.
        if (under == 0) return Close();
        if (under == 1) return Watch();
        if (under == 2) Click();
      }
    }
    if (t.phase == TouchPhase::Canceled) pressed_ = -1;
  }
  // Unscaled time keeps the countdown going while the game's own time is paused or slowed.
  secondsLeft_ -= Time::unscaledDeltaTime();
  // Running out takes the same route as pressing the watch button.
  if (secondsLeft_ <= 0) {
    secondsLeft_ = 0;
    Watch();
    return;
  }
  // Repeated each frame to refresh the countdown's number and to follow a change of screen size or
  // orientation.
  Layout();
}

}  // namespace engine
