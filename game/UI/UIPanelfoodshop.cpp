/*
 * Runs the food shop: a category list (panel1), and a frame (panel2) whose pages the arrows browse
 * in a ring. Start copies the unlock levels, prices and names, indexed from 0 by category and then
 * item, whereas button names and current_tag count from 1. OpenPanel2Childer sets current_tag,
 * which then decides the table row a purchase uses. Purchases leave flying copies in food_list,
 * and closing the shop clears them and refreshes the kitchen bar. Panels that slide out are hidden
 * by named routines, which have to be stopped when the same panel comes back early.
 */
#include "UI/UIPanelfoodshop.h"

#include <string_view>

#include "GameController/SceneStatusController.h"
#include "GameManager/AudioManager.h"
#include "GameManager/FoodId.h"
#include "GameManager/GameSaveManager.h"
#include "UI/FoodPanel.h"
#include "UI/PanelSceneKitchen.h"
#include "UI/UIPanelEarnMoney.h"
#include "Utilities/TextNumber.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/i18n/UILocalize.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/TweenPosition.h"
#include "engine/ui/widgets/UIButton.h"
#include "engine/ui/widgets/UISprite.h"

using engine::GameObject;
using engine::Log;
using engine::Ref;
using engine::Vector3;

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// A button's number from its object's name ("1".."n"); 0 when the name is no number.
int NumberOf(const GameObject* button) {
  if (!button) return 0;
  int n = 0;
  return TextNumber::TryParseInt(button->name, n) ? n : 0;
}

// The kitchen bar refreshes its carousel for one bought item, when the room has the bar.
void RefreshKitchenBar() {
  if (PanelSceneKitchen* bar = PanelSceneKitchen::instance.get()) bar->IsChangedValue();
}

template <class T>
bool InTable(const std::vector<std::vector<T>>& table, int c, int i) {
  // The category test has to come before table[c] is read. Rows may differ in length, so the item
  // is checked against its own row.
  return c >= 0 && c < static_cast<int>(table.size()) && i >= 0 && i < static_cast<int>(table[c].size());
}

const Vector3 kOrigin{0, 0, 0};

// Moves `go` from `from` to `to` over `seconds` with its position tween (added when missing).
void PlayMove(GameObject& go, Vector3 from, Vector3 to, float seconds) {
  // One tween is reused for each object, so a new move replaces an unfinished one.
  // OpenPanel2Childer also reads its last from and to back to replay a slide.
  auto* tween = go.GetComponent<engine::TweenPosition>();
  if (!tween) tween = go.AddComponent<engine::TweenPosition>();
  tween->from = from;
  tween->to = to;
  tween->duration = seconds;
  // A reused tween may still stand at the end of its last move; the reset makes the new one play
  // in full.
  tween->ResetToBeginning();
  tween->PlayForward();
}

}  // namespace

// ---- lifecycle ----

void UIPanelfoodshop::Awake() {
  CoveringPanel::Awake();
  SceneLinks::foodShopCoin.Set(this);
}

void UIPanelfoodshop::Start() {
  SetActive(panel1, false);
  SetActive(panel2, false);
  // Tag 0 matches no page, so each page that is set gets hidden, and the title falls back to the
  // first category's term.
  OpenPanel2Childer(0, 0, kNone);
  // The tables are read once per process, when the save manager starts.
  if (GameSaveManager* save = GameSaveManager::Instance()) save->Init();
  // Lock marks and purchases read these members, not the save manager's tables. While they are
  // empty, InTable turns down each item with a warning.
  unlock_value = GameSaveManager::food_unlock_level;
  price_value = GameSaveManager::food_price;
  name_value = GameSaveManager::food_name;
}

void UIPanelfoodshop::OnDestroy() {
  CoveringPanel::OnDestroy();
  SceneLinks::foodShopCoin.Clear(this);
}

// ---- display ----

void UIPanelfoodshop::ChangeCurrentCoin(int coin) {
  if (coin_label) coin_label->SetText(std::to_string(coin));
}

// ---- opening and closing ----

void UIPanelfoodshop::OnShow() {
  if (_game_obj) {
    // A hide of the list begun by OpenPanel2 may still be pending; left running, it would switch
    // off the list being opened here.
    StopRoutine("CheckValueReduce panel1");
    SetActive(panel1, true);
    // Equal ends centre the list at once, since OpenPanel2 may have left it at -kSlideX.
    Slide(panel1, kOrigin, kOrigin);
    ChangeItemLock();
  }
  CoveringPanel::OnShow();
}

void UIPanelfoodshop::OnHide() {
  if (_game_obj) {
    SetActive(panel1, false);
    SetActive(panel2, false);
  }
  // A copy stands for one bought item and IsChangedValue refreshes for one item, so the bar is
  // called once per copy, newest first.
  while (!food_list.empty()) {
    GameObject::Destroy(food_list.back());
    food_list.pop_back();
    RefreshKitchenBar();
  }
  CoveringPanel::OnHide();
}

// Goes back one step: from a page to the list, or from the list out of the shop. While the list is
// still sliding away both panels are active, and as the list is tested first, the shop closes.
void UIPanelfoodshop::ClosePanel() {
  AudioManager::Click();
  if (panel1 && panel1->activeSelf()) {
    Hide();
  } else if (panel2 && panel2->activeSelf()) {
    StopRoutine("CheckValueReduce panel1");
    // The list has no backing of its own: the page it leaves would show through it and take its
    // taps. The page keeps its state for the next category opened.
    SetActive(panel2, false);
    SetActive(panel1, true);
    Slide(panel1, {-kSlideX, 0, 0}, kOrigin);
  }
}

void UIPanelfoodshop::More() {
  AudioManager::Click();
  Hide();
  UIPanelEarnMoney::Show();
}

// ---- lock marks ----

void UIPanelfoodshop::ChangeItemLock() {
  // Category 1 carries no lock marks.
  for (int tag = 2; tag <= kCategories; ++tag)
    if (GameObject* page = panel2Childer[tag - 1].get()) CheckItemIsLock(page, tag);
}

// Buttons are matched to table items by their place in _buttton, while PanelBuyFood goes by the
// button's name. The order of that list therefore has to agree with the numbers in the names.
void UIPanelfoodshop::CheckItemIsLock(GameObject* page, int tag) {
  engine::Transform* foodObject = page ? page->transform()->Find("Food") : nullptr;
  FoodPanel* food = foodObject ? foodObject->gameObject()->GetComponent<FoodPanel>() : nullptr;
  if (!food) {
    Log::Warning("[foodshop] the page of category " + std::to_string(tag) + " has no \"Food\" with its buttons");
    return;
  }
  const int c = tag - 1;
  // Without a save manager the player counts as level 1.
  const int level = GameSaveManager::Instance() ? GameSaveManager::Instance()->getCurrentLevel() : 1;
  for (int i = 0; i < static_cast<int>(food->_buttton.size()); ++i) {
    GameObject* button = food->_buttton[i].get();
    if (!button) continue;
    if (!InTable(unlock_value, c, i) || !InTable(name_value, c, i)) {
      Log::Warning("[foodshop] item " + std::to_string(i + 1) + " of category " + std::to_string(tag) +
                   " is not in the food table");
      continue;
    }
    const int unlock = unlock_value[c][i];
    engine::Transform* lock = button->transform()->Find("Lock");
    if (engine::Transform* label = lock ? lock->Find("Label") : nullptr)
      if (auto* text = label->gameObject()->GetComponent<engine::UILabel>()) text->SetText(std::to_string(unlock));
    // The unlock level itself is enough: an item with 5 opens at level 5. PanelBuyFood applies the
    // same limit.
    const bool unlocked = level >= unlock;
    if (auto* sprite = button->GetComponent<engine::UISprite>()) sprite->SetAtlas(unlocked ? atlas1 : atlas2);
    if (lock) lock->gameObject()->SetActive(!unlocked);
    if (auto* press = button->GetComponent<engine::UIButton>()) press->SetNormalSprite(name_value[c][i]);
  }
}

// ---- categories and pages ----

void UIPanelfoodshop::OpenPanel2(GameObject* button) {
  AudioManager::Click();
  const int tag = NumberOf(button);
  if (tag < 1 || tag > kCategories) {
    Log::Warning("[foodshop] a category button is named \"" + (button ? button->name : std::string()) +
                 "\", not 1 to 8");
    return;
  }
  SetActive(panel2, true);
  // No last page and no direction: the chosen page stands still in its place while the list slides
  // off it.
  OpenPanel2Childer(0, tag, kNone);
  Slide(panel1, kOrigin, {-kSlideX, 0, 0});
  ReduceLater(panel1, "CheckValueReduce panel1");
}

// Shows page `tag`. With a direction, the new page slides in and page `lasttag` leaves the
// opposite way: kFromLeft from 3 to 2 moves page 2 from -kSlideX to 0 and page 3 from 0 to
// kSlideX, after which page 3 is hidden. A `lasttag` that matches no page, such as 0, makes the
// old page vanish at once. Page 1 is the exception, as its frame panel2_1 moves in its stead.
void UIPanelfoodshop::OpenPanel2Childer(int lasttag, int tag, int direction) {
  current_tag = tag;
  const float in = direction == kFromLeft ? -kSlideX : kSlideX;  // where a new page comes from
  if (tag == 1) {
    SetActive(panel2_1, true);
    if (panel2_1) {
      // Without a direction the frame replays the slide it last made (none before the first).
      const auto* last = panel2_1->GetComponent<engine::TweenPosition>();
      const Vector3 here = panel2_1->transform()->localPosition();
      if (direction != kNone)
        PlayMove(*panel2_1, {in, 0, 0}, kOrigin, kSlideSeconds);
      else
        PlayMove(*panel2_1, last ? last->from : here, last ? last->to : here, kSlideSeconds);
    }
  } else {
    SetActive(panel2_2, true);
  }

  for (int i = 0; i < kCategories; ++i) {
    const Ref<GameObject>& page = panel2Childer[i];
    if (!page) continue;
    const std::string reduce = "CheckValueReduce page " + std::to_string(i + 1);
    if (i == tag - 1) {
      // The page may still be due to be hidden after sliding out, as when right and then left are
      // pressed within kSlideSeconds. Without the stop it would disappear again after its return.
      StopRoutine(reduce);
      page->SetActive(true);
      if (i > 0 && direction != kNone)
        Slide(page, {in, 0, 0}, kOrigin);
      else
        Slide(page, kOrigin, kOrigin);  // the first page sits still in its sliding frame
    } else if (lasttag != 0 && i == lasttag - 1 && direction != kNone) {
      Slide(page, kOrigin, {-in, 0, 0});
      ReduceLater(page, reduce);
    } else {
      page->SetActive(false);
    }
  }

  const std::string& term = Food_name[tag >= 1 && tag <= kCategories ? tag - 1 : 0];
  if (down_lable) {
    if (auto* localize = down_lable->gameObject()->GetComponent<engine::UILocalize>())
      localize->SetTerm(term);
    else
      down_lable->SetText(term);
  }

  // Category 8 has its own bonus texts, 2 to 7 share one set, and 1 leaves the labels as they
  // were.
  if (tag == 8)
    SetBonus({"+40%", "+50%", "+70%"}, {"12", "15", "20"});
  else if (tag != 1)
    SetBonus({"+15%", "+25%", "+35%"}, {"3", "5", "7"});
}

void UIPanelfoodshop::LeftPanel2() {
  AudioManager::Click();
  const int old = current_tag;
  if (old >= 2)
    OpenPanel2Childer(old, old - 1, kFromLeft);
  else
    OpenPanel2Childer(kCategories + 1, kCategories, kFromLeft);  // no page 9: the old one goes at once
}

void UIPanelfoodshop::RightPanel2() {
  AudioManager::Click();
  const int old = current_tag;
  // The last category wraps to the first. Passing 0 as the last page hides the old one at once
  // instead of sliding it out.
  if (old < kCategories)
    OpenPanel2Childer(old, old + 1, kFromRight);
  else
    OpenPanel2Childer(0, 1, kFromRight);
}

// ---- purchase ----

void UIPanelfoodshop::PanelBuyFood(GameObject* button) {
  AudioManager::Click();
  // With category 3 on view, the button named "2" gives c = 2 and i = 1. A name that is no number
  // gives i = -1, which InTable rejects.
  const int c = current_tag - 1, i = NumberOf(button) - 1;
  if (!InTable(unlock_value, c, i) || !InTable(price_value, c, i) || !InTable(name_value, c, i)) {
    Log::Warning("[foodshop] no food " + std::to_string(i + 1) + " in category " + std::to_string(current_tag));
    return;
  }
  GameSaveManager* save = GameSaveManager::Instance();
  SceneStatusController* status = SceneStatusController::GetSingleton();
  if (!save || !status) {
    Log::Error("[foodshop] nothing is bought without the save manager and the progress controller");
    return;
  }
  // Too low a level or too few coins ends the purchase with no more than the click; nothing has
  // been changed by then.
  if (save->getCurrentLevel() < unlock_value[c][i]) return;
  const int price = price_value[c][i];
  if (save->getCurrentCoin() < price) return;
  {
    // The coins and the food they buy are saved together.
    engine::Prefs::Batch batch;
    save->AddCurrentFood(FoodId{c, i}.ToString(), 1);
    status->ChangeCurrentCoin(-price);
  }
  FoodMoveShopingCar(button, i);
}

// Makes the copy that flies to the cart, after the purchase has been saved. Category 1 clones the
// template food_clone and sets its sprite from the name table; the others clone the pressed button
// itself.
void UIPanelfoodshop::FoodMoveShopingCar(GameObject* button, int i) {
  const int c = current_tag - 1;
  const GameObject* source = c == 0 ? food_clone.get() : button;
  if (!source || !button) return;
  // The copies fly in the cart's space, so that its place is where they land.
  engine::Transform* space = shop_car && shop_car->transform()->parent() ? shop_car->transform()->parent()
                                                                          : source->transform()->parent();
  GameObject* copy = GameObject::Instantiate(source, space);
  copy->SetActive(true);
  copy->transform()->SetLocalScale({1, 1, 1});
  auto* sprite = copy->GetComponent<engine::UISprite>();
  if (sprite) sprite->SetDepth(16);
  food_list.emplace_back(copy);
  // The clone may carry a working button, which must not take presses while it flies or lies in
  // the cart.
  if (auto* press = copy->GetComponent<engine::UIButton>()) press->SetEnabled(false);

  Vector3 from = button->transform()->localPosition();
  if (c == 0) {
    engine::Transform* parent = button->transform()->parent();
    engine::Transform* grandparent = parent ? parent->parent() : nullptr;
    // Category 1 starts from the position of the button's grandparent plus a fixed offset: a
    // grandparent at (10, 0, 0) gives (-190, 90, 0).
    from = (grandparent ? grandparent->localPosition() : kOrigin) + Vector3{-200, 90, 0};
    if (sprite && InTable(name_value, c, i)) sprite->SetSpriteName(name_value[c][i]);
  }
  const Vector3 cart = shop_car ? shop_car->transform()->localPosition() : kOrigin;
  // The random part spreads the landing places so that repeated purchases don't all cover one
  // another. With the cart at x = 100, a copy lands between 40 and about 120.
  const Vector3 to = cart + Vector3{static_cast<float>(engine::Random::Range(-60, 20)), 30, 0};
  PlayMove(*copy, from, to, kSlideSeconds);
}

// ---- helpers ----

engine::Routine UIPanelfoodshop::CheckValueReduce(float seconds, Ref<GameObject> target) {
  co_await engine::WaitForSeconds{seconds};
  if (target) target->SetActive(false);
}

// Stopping the old routine first leaves one pending hide per name, timed from the latest slide.
// The names must match those passed to StopRoutine elsewhere in this class.
void UIPanelfoodshop::ReduceLater(const Ref<GameObject>& target, const std::string& name) {
  StopRoutine(name);
  StartRoutine(name, CheckValueReduce(kSlideSeconds, target));
}

// A slide over kSlideSeconds; from == to places the object there at once and stops any slide.
void UIPanelfoodshop::Slide(const Ref<GameObject>& target, Vector3 from, Vector3 to) {
  if (!target) return;
  if (from == to) {
    // An unfinished tween left enabled would go on moving the object away from the position set
    // below.
    if (auto* tween = target->GetComponent<engine::TweenPosition>()) tween->SetEnabled(false);
    target->transform()->SetLocalPosition(to);
    return;
  }
  PlayMove(*target, from, to, kSlideSeconds);
}

// Texts and labels are paired by position, and the array references accept exactly three of each
// at compile time. A label that is not set is passed over.
void UIPanelfoodshop::SetBonus(const char* const (&values)[3], const char* const (&prices)[3]) {
  const Ref<engine::UILabel>* labels[] = {&addvalue1, &addvalue2, &addvalue3};
  const Ref<engine::UILabel>* numbers[] = {&addvalueprice1, &addvalueprice2, &addvalueprice3};
  for (int k = 0; k < 3; ++k) {
    if (*labels[k]) (*labels[k])->SetText(values[k]);
    if (*numbers[k]) (*numbers[k])->SetText(prices[k]);
  }
}
